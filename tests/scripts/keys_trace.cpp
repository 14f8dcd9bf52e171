// Stands in for the game's window under a window manager and writes, one line each, the events
// the game's X code sees there, for the keys traces (tests/platform/keys_traces/README.md).
//
//   keys_trace wide|std
//     makes a top-level window as SDL makes the game's: titled "Stellar Vanguard", WM_CLASS
//     shooter_wide or shooter_std, WM_HINTS input True, WM_PROTOCOLS WM_DELETE_WINDOW and
//     _NET_WM_PING (pings are answered), _NET_WM_PID. wide is 800 x 480 where the manager places
//     it; std is 800 x 600 at (0, 0) and asks for full screen (_NET_WM_STATE_FULLSCREEN before
//     its map, and the request to the root after it). Once the window is first mapped, it puts
//     the keys on it (XSetInputFocus), as the game does at its start.
//     It selects what the game selects: focus and property events on the root, and XFixes
//     events of the WM_S<screen> selection; focus, structure and property events on its window.
//     For each event it writes an "ev" line with what the server says right after it was read.
//     A line "now" on stdin writes the "now" line, "mark TEXT" a comment line "# TEXT", and
//     "state TEXT" one with what the server says now ("# TEXT: focus=..."), each after the
//     events the server sent before it; "quit" or the end of stdin ends the program.
//
// The format of the lines is in tests/platform/keys_traces/README.md.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

Display* gDisplay = nullptr;
Window gRoot = 0, gGame = 0;
int gFixesEvents = 0;
Atom gWmState, gActive, gCheck, gSupported, gSelection, gProtocols, gPing, gDelete, gNetState,
    gFullScreen;

// Errors of requests about windows that went away are expected: the role says "gone".
int IgnoreError(Display*, XErrorEvent*) { return 0; }

bool Exists(Window w) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(gDisplay, w, &attributes) != 0;
}

Window Parent(Window w) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(gDisplay, w, &root, &parent, &children, &count)) return 0;
  if (children) XFree(children);
  return parent;
}

std::vector<Window> Children(Window w) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  std::vector<Window> list;
  if (!XQueryTree(gDisplay, w, &root, &parent, &children, &count)) return list;
  list.assign(children, children + count);
  if (children) XFree(children);
  return list;
}

// The child of the root that holds the window (the window itself where it is one); 0 if gone.
Window TopLevel(Window w) {
  while (w != 0 && w != gRoot) {
    const Window parent = Parent(w);
    if (parent == gRoot) return w;
    w = parent;
  }
  return 0;
}

// The window's one-window property of the given name, or 0 (also where it is missing).
Window WindowProperty(Window w, Atom name, bool* present = nullptr) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window value = 0;
  if (present) *present = false;
  if (XGetWindowProperty(gDisplay, w, name, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1) {
    value = static_cast<Window>(reinterpret_cast<unsigned long*>(data)[0]);
    if (present) *present = true;
  }
  if (data) XFree(data);
  return value;
}

bool HasProperty(Window w, Atom name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const bool has = XGetWindowProperty(gDisplay, w, name, 0, 0, False, AnyPropertyType, &type,
                                      &format, &count, &after, &data) == Success &&
                   type != None;
  if (data) XFree(data);
  return has;
}

// Whether the window or one of its descendants, down to the given depth, passes the test.
template <typename Test>
bool WithinDepth(Window w, int depth, Test test) {
  if (test(w)) return true;
  if (depth == 0) return false;
  for (Window child : Children(w))
    if (WithinDepth(child, depth - 1, test)) return true;
  return false;
}

bool IsUsersWindow(Window w) {
  XClassHint hint{};
  if (!XGetClassHint(gDisplay, w, &hint)) return false;
  const bool user = hint.res_class && std::strcmp(hint.res_class, "Xmessage") == 0;
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return user;
}

// The window a manager that keeps the desktop conventions names on the root (the window's own
// _NET_SUPPORTING_WM_CHECK names itself), else 0.
Window ManagersCheckWindow() {
  const Window check = WindowProperty(gRoot, gCheck);
  if (check == 0 || WindowProperty(check, gCheck) != check) return 0;
  return check;
}

// The bits of a window's id that tell its client: those outside the resource mask of the
// connection setup, which Xlib keeps in the Display's fourth private field (resource_mask in
// Xlibint.h, whose macros do not build in C++).
unsigned long ClientOf(Window w) {
  return w & ~static_cast<unsigned long>(reinterpret_cast<_XPrivDisplay>(gDisplay)->private4);
}

// The manager's check window and the selection's owner, as last seen (at each sample): a manager
// that ends gives both up before its last windows go, which are still its own.
Window gLastCheck = 0, gLastOwner = None;

void NoteManager() {
  if (const Window check = ManagersCheckWindow()) gLastCheck = check;
  if (const Window owner = XGetSelectionOwner(gDisplay, gSelection)) gLastOwner = owner;
}

std::string Role(Window w) {
  if (w == None) return "none";
  if (w == PointerRoot) return "pointer-root";
  if (w == gRoot) return "root";
  if (w == gGame) return "game";
  if (!Exists(w)) return "gone";
  for (Window up = Parent(gGame); up != 0 && up != gRoot; up = Parent(up))
    if (up == w) return "game-frame";
  const Window top = TopLevel(w);
  if (top != 0 && WithinDepth(top, 3, IsUsersWindow)) return "user";
  const bool managers = (gLastCheck != 0 && ClientOf(w) == ClientOf(gLastCheck)) ||
                        (gLastOwner != None && ClientOf(w) == ClientOf(gLastOwner));
  if (managers && !WithinDepth(w, 3, [](Window v) { return HasProperty(v, gWmState); }))
    return "manager";
  return "other";
}

// What the server says now: "focus=... named=... wm=...".
std::string Sample() {
  NoteManager();
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(gDisplay, &focus, &revert);
  std::string named = "absent";
  if (ManagersCheckWindow() != 0) {
    bool present = false;
    const Window active = WindowProperty(gRoot, gActive, &present);
    if (present) named = Role(active);
  }
  XWindowAttributes root{};
  XGetWindowAttributes(gDisplay, gRoot, &root);
  const int wm = (root.all_event_masks & SubstructureRedirectMask) ? 1 : 0;
  return "focus=" + Role(focus) + " named=" + named + " wm=" + std::to_string(wm);
}

bool Intersect(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

// Whether the root's child under the pointer is the game's top-level, or the game's window
// covers its screen and no shown InputOutput window overlaps it from above.
bool Pointed() {
  Window root = 0, child = 0;
  int rx = 0, ry = 0, wx = 0, wy = 0;
  unsigned mask = 0;
  const Window top = TopLevel(gGame);
  if (top == 0) return false;
  if (XQueryPointer(gDisplay, gRoot, &root, &child, &rx, &ry, &wx, &wy, &mask) && child == top)
    return true;
  XWindowAttributes game{}, screen{};
  Window unused = 0;
  int gx = 0, gy = 0;
  if (!XGetWindowAttributes(gDisplay, gGame, &game) ||
      !XGetWindowAttributes(gDisplay, gRoot, &screen) ||
      !XTranslateCoordinates(gDisplay, gGame, gRoot, 0, 0, &gx, &gy, &unused))
    return false;
  if (gx > 0 || gy > 0 || gx + game.width < screen.width || gy + game.height < screen.height)
    return false;
  bool above = false;
  for (Window w : Children(gRoot)) {  // bottom to top
    if (w == top) {
      above = true;
      continue;
    }
    XWindowAttributes a{};
    if (!above || !XGetWindowAttributes(gDisplay, w, &a)) continue;
    if (a.c_class == InputOutput && a.map_state == IsViewable &&
        Intersect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width, gx, gy,
                  game.width, game.height))
      return false;
  }
  return true;
}

std::string NowLine() {
  XWindowAttributes game{};
  const bool viewable = XGetWindowAttributes(gDisplay, gGame, &game) &&
                        game.map_state == IsViewable;
  return "now " + Sample() + " viewable=" + (viewable ? "1" : "0") +
         " pointed=" + (Pointed() ? "1" : "0");
}

const char* WindowName(Window w) { return w == gGame ? "game" : "root"; }

const char* Mode(int mode) {
  switch (mode) {
    case NotifyNormal: return "normal";
    case NotifyGrab: return "grab";
    case NotifyUngrab: return "ungrab";
    case NotifyWhileGrabbed: return "while-grabbed";
  }
  return "?";
}

const char* Detail(int detail) {
  switch (detail) {
    case NotifyAncestor: return "ancestor";
    case NotifyVirtual: return "virtual";
    case NotifyInferior: return "inferior";
    case NotifyNonlinear: return "nonlinear";
    case NotifyNonlinearVirtual: return "nonlinear-virtual";
    case NotifyPointer: return "pointer";
    case NotifyPointerRoot: return "pointer-root";
    case NotifyDetailNone: return "none";
  }
  return "?";
}

// The event's part of an "ev" line, or "" for an event the traces leave out.
std::string Describe(const XEvent& x) {
  switch (x.type) {
    case FocusIn:
    case FocusOut:
      return std::string(x.type == FocusIn ? "focus-in " : "focus-out ") +
             WindowName(x.xfocus.window) + " " + Mode(x.xfocus.mode) + " " +
             Detail(x.xfocus.detail);
    case PropertyNotify: {
      const Atom a = x.xproperty.atom;
      const bool kept = x.xproperty.window == gGame
                            ? a == gWmState
                            : (a == gActive || a == gCheck || a == gSupported);
      if (!kept) return "";
      char* name = XGetAtomName(gDisplay, a);
      std::string line = std::string("property ") + WindowName(x.xproperty.window) + " " + name +
                         (x.xproperty.state == PropertyDelete ? " deleted" : " new");
      XFree(name);
      return line;
    }
    case ReparentNotify:
      if (x.xreparent.window != gGame) return "";
      return std::string("reparent game ") + (x.xreparent.parent == gRoot ? "root" : "frame");
    case UnmapNotify: return x.xunmap.window == gGame ? "unmap game" : "";
    case MapNotify: return x.xmap.window == gGame ? "map game" : "";
  }
  if (x.type == gFixesEvents + XFixesSelectionNotify) {
    const auto& s = reinterpret_cast<const XFixesSelectionNotifyEvent&>(x);
    if (s.selection != gSelection) return "";
    return s.subtype == XFixesSetSelectionOwnerNotify && s.owner != None ? "selection owner"
                                                                         : "selection gone";
  }
  return "";
}

void AnswerPing(const XEvent& x) {
  if (x.type != ClientMessage || x.xclient.message_type != gProtocols ||
      static_cast<Atom>(x.xclient.data.l[0]) != gPing)
    return;
  XEvent reply = x;
  reply.xclient.window = gRoot;
  XSendEvent(gDisplay, gRoot, False, SubstructureNotifyMask | SubstructureRedirectMask, &reply);
}

void AskFullScreen() {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = gGame;
  e.xclient.message_type = gNetState;
  e.xclient.format = 32;
  e.xclient.data.l[0] = 1;  // _NET_WM_STATE_ADD
  e.xclient.data.l[1] = static_cast<long>(gFullScreen);
  e.xclient.data.l[3] = 1;  // a normal application
  XSendEvent(gDisplay, gRoot, False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
}

void MakeWindow(bool std_kind, char** argv) {
  const int width = 800, height = std_kind ? 600 : 480;
  // Centred (SDL's position hint for the game's window), std at the corner of its screen.
  const Screen* screen = DefaultScreenOfDisplay(gDisplay);
  const int left = std_kind ? 0 : (WidthOfScreen(screen) - width) / 2,
            top = std_kind ? 0 : (HeightOfScreen(screen) - height) / 2;
  XSetWindowAttributes attributes{};
  attributes.background_pixel = WhitePixel(gDisplay, DefaultScreen(gDisplay));
  attributes.event_mask = FocusChangeMask | StructureNotifyMask | PropertyChangeMask;
  gGame = XCreateWindow(gDisplay, gRoot, left, top, width, height, 0, CopyFromParent, InputOutput,
                        CopyFromParent, CWBackPixel | CWEventMask, &attributes);
  XSizeHints* size = XAllocSizeHints();
  size->flags = PMinSize | PMaxSize | PPosition | USPosition;
  size->x = left;
  size->y = top;
  size->min_width = size->max_width = width;
  size->min_height = size->max_height = height;
  XWMHints* hints = XAllocWMHints();
  hints->flags = InputHint | StateHint;
  hints->input = True;
  hints->initial_state = NormalState;
  XClassHint* kind = XAllocClassHint();
  std::string name = std_kind ? "shooter_std" : "shooter_wide";
  kind->res_name = kind->res_class = name.data();
  XTextProperty title;
  char text[] = "Stellar Vanguard";
  char* list[] = {text};
  XStringListToTextProperty(list, 1, &title);
  XSetWMProperties(gDisplay, gGame, &title, &title, argv, 1, size, hints, kind);
  XFree(title.value);
  XFree(size);
  XFree(hints);
  XFree(kind);
  XChangeProperty(gDisplay, gGame, XInternAtom(gDisplay, "_NET_WM_NAME", False),
                  XInternAtom(gDisplay, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<unsigned char*>(text), sizeof text - 1);
  Atom protocols[] = {gDelete, gPing};
  XSetWMProtocols(gDisplay, gGame, protocols, 2);
  const long pid = getpid();
  XChangeProperty(gDisplay, gGame, XInternAtom(gDisplay, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  if (std_kind)
    XChangeProperty(gDisplay, gGame, gNetState, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&gFullScreen), 1);
}

// Writes a line for each event read so far (and answers pings); the first map of the window
// puts the keys on it.
void ReadEvents(bool std_kind) {
  static bool given = false;
  while (XPending(gDisplay)) {
    XEvent x;
    XNextEvent(gDisplay, &x);
    AnswerPing(x);
    const std::string what = Describe(x);
    if (!what.empty()) std::printf("ev %s | %s\n", what.c_str(), Sample().c_str());
    if (!given && x.type == MapNotify && x.xmap.window == gGame) {
      given = true;
      XSetInputFocus(gDisplay, gGame, RevertToParent, CurrentTime);
      if (std_kind) AskFullScreen();
      XFlush(gDisplay);
      std::printf("# the stand-in put the keys on its window after its first map\n");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || (std::strcmp(argv[1], "wide") != 0 && std::strcmp(argv[1], "std") != 0)) {
    std::fprintf(stderr, "usage: keys_trace wide|std\n");
    return 2;
  }
  const bool std_kind = std::strcmp(argv[1], "std") == 0;
  gDisplay = XOpenDisplay(nullptr);
  if (!gDisplay) {
    std::fprintf(stderr, "keys_trace: no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreError);
  gRoot = DefaultRootWindow(gDisplay);
  gWmState = XInternAtom(gDisplay, "WM_STATE", False);
  gActive = XInternAtom(gDisplay, "_NET_ACTIVE_WINDOW", False);
  gCheck = XInternAtom(gDisplay, "_NET_SUPPORTING_WM_CHECK", False);
  gSupported = XInternAtom(gDisplay, "_NET_SUPPORTED", False);
  gProtocols = XInternAtom(gDisplay, "WM_PROTOCOLS", False);
  gPing = XInternAtom(gDisplay, "_NET_WM_PING", False);
  gDelete = XInternAtom(gDisplay, "WM_DELETE_WINDOW", False);
  gNetState = XInternAtom(gDisplay, "_NET_WM_STATE", False);
  gFullScreen = XInternAtom(gDisplay, "_NET_WM_STATE_FULLSCREEN", False);
  char selection[32];
  std::snprintf(selection, sizeof selection, "WM_S%d", DefaultScreen(gDisplay));
  gSelection = XInternAtom(gDisplay, selection, False);
  int errors = 0, major = 0, minor = 0;
  if (!XFixesQueryExtension(gDisplay, &gFixesEvents, &errors) ||
      !XFixesQueryVersion(gDisplay, &major, &minor)) {
    std::fprintf(stderr, "keys_trace: no XFixes\n");
    return 1;
  }
  XSelectInput(gDisplay, gRoot, PropertyChangeMask | FocusChangeMask);
  XFixesSelectSelectionInput(gDisplay, gRoot, gSelection,
                             XFixesSetSelectionOwnerNotifyMask |
                                 XFixesSelectionWindowDestroyNotifyMask |
                                 XFixesSelectionClientCloseNotifyMask);
  MakeWindow(std_kind, argv);
  XMapWindow(gDisplay, gGame);
  XFlush(gDisplay);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  std::string input;

  for (;;) {
    ReadEvents(std_kind);
    pollfd fds[2] = {{ConnectionNumber(gDisplay), POLLIN, 0}, {0, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents) {
      char buffer[256];
      const ssize_t n = read(0, buffer, sizeof buffer);
      if (n <= 0) break;
      input.append(buffer, static_cast<size_t>(n));
      size_t end;
      bool quit = false;
      while ((end = input.find('\n')) != std::string::npos) {
        const std::string line = input.substr(0, end);
        input.erase(0, end + 1);
        if (line == "now") {
          // What the server sent before the command is written first.
          XSync(gDisplay, False);
          ReadEvents(std_kind);
          std::printf("%s\n", NowLine().c_str());
        }
        // "mark TEXT": a comment line at this point of the trace, after the events before it;
        // "state TEXT" adds what the server says now.
        const bool state = line.rfind("state ", 0) == 0;
        if (line.rfind("mark ", 0) == 0 || state) {
          XSync(gDisplay, False);
          ReadEvents(std_kind);
          std::printf("# %s%s\n", line.substr(state ? 6 : 5).c_str(),
                      state ? (": " + Sample()).c_str() : "");
        }
        if (line == "quit") quit = true;
      }
      if (quit) break;
    }
    if (fds[0].revents & (POLLERR | POLLHUP)) break;
  }
  XCloseDisplay(gDisplay);
  return 0;
}
