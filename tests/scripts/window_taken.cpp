// Put before SDL (LD_PRELOAD) by xvfb_window_taken.sh: another program destroys a window of the
// game's at the very moment the game destroys it itself, and SDL meets it as it meets a window
// that another program destroyed a while before. That is how SDL comes to wait with no end:
// - the server's word of the window's unmapping was read already (it is taken out of the
//   game's queue here, as SDL's event pump takes it), and a property change read after it made
//   SDL take the window for shown again (its state can no longer be read);
// - SDL asks whether the window is mapped, and where the window is gone reads a structure the
//   failed request left unwritten: whatever its stack held (here: mapped, every time);
// - so it unmaps the window, and waits for its UnmapNotify, which never comes.
// Acts on every SDL_DestroyWindow of a window that still exists, when TAKE_WINDOW_LOG names a
// file: it writes the X window's id there, one line each.
// With TAKE_WINDOW_AT_MAP set as well it acts once, earlier: on the first window the game maps,
// the moment the game would read it as mapped (a window manager has put it on the screen), it
// waits until the window is viewable, destroys it, and only then lets the game look. So the
// game meets a window destroyed once it was on the screen, before it saw the map: as when the
// player closes a window that has just appeared, with the game slow to look (a loaded machine).
// With TAKE_WINDOW_AT_START set instead it destroys the game's first window at one moment of the
// start, before the window is shown, and writes its id in the log:
// - "create": as the X server has made it, before SDL has read anything of it (SDL then reads
//   the attributes of a window that is gone);
// - "made": as SDL_CreateWindow returns it;
// - "sender": as the next X connection the game opens after it (its present's) is open;
// - "map": just before the game asks for it to be mapped.
// Each destroy is a request of a connection of the helper's own, and the game goes on only once
// the server has carried it out: the moment is certain.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<Window> gTaken{None};  // the window destroyed last

// Whether the window is `top` or one of its descendants. Asked over a connection of this
// helper's own, through XCB: a window of the tree may be gone by the time it is asked about
// (openbox's frame of a box that closes), and that error then comes back with the reply here.
// On an Xlib connection it would go to Xlib's error handler, which is the game's own for the
// whole process (and for every thread): the game would write it as its own X error.
bool InTree(xcb_connection_t* connection, xcb_window_t top, xcb_window_t window) {
  if (top == window) return true;
  xcb_generic_error_t* error = nullptr;
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(connection, xcb_query_tree(connection, top), &error);
  std::free(error);
  if (!tree) return false;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  const int count = xcb_query_tree_children_length(tree);
  bool found = false;
  for (int i = 0; i < count && !found; ++i) found = InTree(connection, children[i], window);
  std::free(tree);
  return found;
}

// The root window of the connection's screen.
xcb_window_t RootOf(xcb_connection_t* connection, int screen) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (; it.rem && screen > 0; --screen) xcb_screen_next(&it);
  return it.rem ? it.data->root : XCB_NONE;
}

// Whether the window is on the screen (mapped, and its parents too); false once it is gone.
bool Viewable(xcb_connection_t* connection, xcb_window_t window) {
  xcb_generic_error_t* error = nullptr;
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), &error);
  std::free(error);
  const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attributes);
  return viewable;
}

// Destroys the window over a connection of its own, and returns once the server has done it.
void DestroyNow(const char* displayName, Window window) {
  int screen = 0;
  xcb_connection_t* other = xcb_connect(displayName, &screen);
  if (!xcb_connection_has_error(other))
    std::free(xcb_request_check(other, xcb_destroy_window_checked(other, window)));
  xcb_disconnect(other);
}

// Writes the window's id in the log named by TAKE_WINDOW_LOG.
void Log(const char* log, unsigned long window) {
  if (FILE* file = std::fopen(log, "a")) {
    std::fprintf(file, "0x%lx\n", window);
    std::fclose(file);
  }
}

// With TAKE_WINDOW_AT_MAP: the first window the game maps, until it is taken.
std::atomic<Window> gFirstMapped{None};
std::atomic<bool> gTakenAtMap{false};

// Destroys the window over a connection of its own once it is viewable (looked at every 10 ms,
// for at most a minute); writes its id in the log when it did.
void TakeOnceViewable(const char* displayName, Window window, const char* log) {
  int screen = 0;
  xcb_connection_t* other = xcb_connect(displayName, &screen);
  bool viewable = false;
  for (int looks = 0; !xcb_connection_has_error(other) && looks < 6000; ++looks) {
    if ((viewable = Viewable(other, window))) break;
    const timespec pause{0, 10 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  if (viewable) {
    std::free(xcb_request_check(other, xcb_destroy_window_checked(other, window)));
    Log(log, window);
  }
  xcb_disconnect(other);
}

// The server's own UnmapNotify of the window (not one that a client sent).
Bool ServerUnmapOf(Display*, XEvent* event, XPointer window) {
  return event->type == UnmapNotify && !event->xunmap.send_event &&
         event->xunmap.window == *reinterpret_cast<Window*>(window);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_DestroyWindow(SDL_Window* window) {
  using Destroy = void (*)(SDL_Window*);
  static const Destroy destroy = Next<Destroy>("SDL_DestroyWindow");
  const char* log = std::getenv("TAKE_WINDOW_LOG");
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (log && window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    Display* display = info.info.x11.display;
    Window xwindow = info.info.x11.window;
    int screen = 0;
    xcb_connection_t* other = xcb_connect(DisplayString(display), &screen);
    if (!xcb_connection_has_error(other) && InTree(other, RootOf(other, screen), xwindow)) {
      // Checked: its answer (an error too) comes back here, once the server has done it.
      std::free(xcb_request_check(other, xcb_destroy_window_checked(other, xwindow)));
      XSync(display, False);  // the events the destroy made are in the game's queue now
      XEvent taken;
      while (XCheckIfEvent(display, &taken, ServerUnmapOf, reinterpret_cast<XPointer>(&xwindow))) {
      }
      gTaken.store(xwindow);
      Log(log, xwindow);
    }
    xcb_disconnect(other);
  }
  destroy(window);
}

extern "C" Status XGetWindowAttributes(Display* display, Window window,
                                       XWindowAttributes* attributes) {
  using Get = Status (*)(Display*, Window, XWindowAttributes*);
  static const Get get = Next<Get>("XGetWindowAttributes");
  Status status = get(display, window, attributes);
  const char* log = std::getenv("TAKE_WINDOW_LOG");
  if (status && attributes->map_state != IsUnmapped && log && std::getenv("TAKE_WINDOW_AT_MAP") &&
      window != None && window == gFirstMapped.load() && !gTakenAtMap.exchange(true)) {
    TakeOnceViewable(DisplayString(display), window, log);
    status = get(display, window, attributes);
  }
  if (!status && window != None && window == gTaken.load()) attributes->map_state = IsViewable;
  return status;
}

// With TAKE_WINDOW_AT_START: the game's first window (the first made on a root window), and
// whether it was taken already.
std::atomic<Window> gFirstMade{None};
std::atomic<bool> gTakenAtStart{false};

// Takes the first window at the start's moment `moment`, where TAKE_WINDOW_AT_START names it.
void TakeAtStart(Display* display, const char* moment) {
  const char* at = std::getenv("TAKE_WINDOW_AT_START");
  const char* log = std::getenv("TAKE_WINDOW_LOG");
  const Window window = gFirstMade.load();
  if (!at || !log || std::strcmp(at, moment) != 0 || window == None || gTakenAtStart.exchange(true))
    return;
  DestroyNow(DisplayString(display), window);
  Log(log, window);
}

extern "C" int XMapRaised(Display* display, Window window) {
  using Map = int (*)(Display*, Window);
  static const Map map = Next<Map>("XMapRaised");
  Window none = None;
  gFirstMapped.compare_exchange_strong(none, window);
  if (window == gFirstMade.load()) TakeAtStart(display, "map");
  return map(display, window);
}

extern "C" Window XCreateWindow(Display* display, Window parent, int x, int y, unsigned width,
                                unsigned height, unsigned border, int depth, unsigned kind,
                                Visual* visual, unsigned long mask,
                                XSetWindowAttributes* attributes) {
  using Create = Window (*)(Display*, Window, int, int, unsigned, unsigned, unsigned, int, unsigned,
                            Visual*, unsigned long, XSetWindowAttributes*);
  static const Create create = Next<Create>("XCreateWindow");
  const Window window =
      create(display, parent, x, y, width, height, border, depth, kind, visual, mask, attributes);
  Window none = None;
  if (window != None && kind != InputOnly && parent == DefaultRootWindow(display) &&
      gFirstMade.compare_exchange_strong(none, window)) {
    XSync(display, False);  // the server has made it before it is destroyed
    TakeAtStart(display, "create");
  }
  return window;
}

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h,
                                        Uint32 flags) {
  using Create = SDL_Window* (*)(const char*, int, int, int, int, Uint32);
  static const Create create = Next<Create>("SDL_CreateWindow");
  SDL_Window* window = create(title, x, y, w, h, flags);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    TakeAtStart(info.info.x11.display, "made");
  return window;
}

extern "C" Display* XOpenDisplay(const char* name) {
  using Open = Display* (*)(const char*);
  static const Open open = Next<Open>("XOpenDisplay");
  Display* display = open(name);
  if (display && gFirstMade.load() != None) TakeAtStart(display, "sender");
  return display;
}
