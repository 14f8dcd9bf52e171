#include "platform/x11_focus.h"

#include "platform/clock.h"
#include "platform/x11_errors.h"
#include "platform/x11_internal.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>  // the connection's resource mask: which bits of an id name its client

#include <atomic>
#include <cstdio>
#include <vector>

namespace pf {

using x11::IsGameWindow;
using x11::ListProperty;
using x11::OnX11;
using x11::XIdOf;

namespace {

// Whether something may have moved the keys from the game's windows since XKeysMayHaveMoved
// last said so: a window manager started.
std::atomic<bool> gKeysMoved{false};
// Whether a window manager may have ended since XKeysMayHaveMoved last looked: the owner of the
// manager selection went, a game window was handed back to the root, or the keys went from a
// game window to the root or PointerRoot, as a manager that ends leaves them. Whether they are
// the game's to take back is then asked (see KeysLastOurs).
std::atomic<bool> gManagerMayHaveEnded{false};
// The game's window that has the keyboard focus (0 for none), as SDL's connection tells it.
std::atomic<unsigned long> gFocused{0};

// Where the keys went as a game window last lost them. The focus-out of the game's window does
// not tell where to: the server is asked as the loss is read (see KeysWentToAnother). Only keys
// that a game window held last, or that went from it to no window, are the game's to take back
// when a window manager starts or ends: keys another client's window had are not.
enum KeysWent : int {
  kKeysNeverHeld,  // no game window has had them yet
  kKeysHeld,       // a game window has them
  kKeysLeaving,    // a game window lost them, to no other client's window
  kKeysToNone,     // the same, and the root's focus-in has told that they went to no window
  kKeysToAnother,  // they went from a game window to another client's
};
std::atomic<int> gKeysWent{kKeysNeverHeld};

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

}  // namespace

namespace x11 {

// A property of 32-bit items (windows, atoms) of the given type; empty where the window has
// none of that type.
std::vector<unsigned long> ListProperty(Display* display, Window window, const char* name,
                                        Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type,
                         &actual, &format, &count, &after, &data) == Success &&
      data && actual == type && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);  // Xlib gives longs
    items.assign(values, values + count);
  }
  if (data) XFree(data);
  return items;
}

bool ManagerRuns(Display* display) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, DefaultRootWindow(display), &attributes) &&
         (attributes.all_event_masks & SubstructureRedirectMask) != 0;
}

}  // namespace x11

namespace {

// The window a property of `owner` names (a WINDOW of 32 bits): its first item, whatever follows
// it (xfwm4 writes _NET_ACTIVE_WINDOW as two, the active window and None), or None when it has
// none. The owner may be gone (a window manager's check window after it ended): that error is
// caught.
Window WindowIn(Display* display, Window owner, const char* name) {
  std::vector<unsigned long> named;
  CatchXErrors(display, [&] { named = ListProperty(display, owner, name, XA_WINDOW); });
  return named.empty() ? None : named[0];
}

// The window of its own that a window manager following the desktop conventions names on the
// root, and which names itself again (one left by a manager that has ended is gone, or names
// nothing); None where no such manager runs. Openbox puts the keys there when it gives them to
// no window.
Window ManagersOwnWindow(Display* display) {
  const Window check = WindowIn(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK");
  return check != None && WindowIn(display, check, "_NET_SUPPORTING_WM_CHECK") == check ? check
                                                                                        : None;
}

}  // namespace

namespace x11 {

// Whether a window manager that follows the desktop conventions runs.
bool ConventionsKept(Display* display) { return ManagersOwnWindow(display) != None; }

}  // namespace x11

using x11::ConventionsKept;

namespace {

// Whether a window manager runs that names the active window in _NET_ACTIVE_WINDOW (one that
// keeps the desktop conventions and has that property on the root), and which one it names
// (None for none) in *named.
bool ActiveNamed(Display* display, Window* named) {
  if (!ConventionsKept(display)) return false;
  const Window root = DefaultRootWindow(display);
  const Atom atom = XInternAtom(display, "_NET_ACTIVE_WINDOW", True);
  int count = 0;
  Atom* properties = XListProperties(display, root, &count);
  bool kept = false;
  for (int i = 0; i < count && !kept; ++i) kept = properties[i] == atom;
  if (properties) XFree(properties);
  if (kept) *named = WindowIn(display, root, "_NET_ACTIVE_WINDOW");
  return kept;
}

// The window with the keyboard focus: PointerRoot, None or a window.
Window FocusNow(Display* display) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return focus;
}

// Whether the keys are where no one can type: PointerRoot, None or the root.
bool NoOnesKeys(Display* display, Window focus) {
  return focus == PointerRoot || focus == None || focus == DefaultRootWindow(display);
}

// The window's top-level: itself, or the frame a window manager put it in (the root's child it
// is in), and its root in *root; None where it is gone (its error is left to the caller's catch).
Window TopLevel(Display* display, Window window, Window* root) {
  Window top = window, parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  for (;;) {
    if (!XQueryTree(display, top, root, &parent, &children, &count)) return None;
    if (children) XFree(children);
    children = nullptr;
    if (parent == *root || parent == None) return top;
    top = parent;
  }
}

// Whether the window, or one inside it (a few levels down), is a client's top-level: one with a
// WM_STATE, as a window manager writes on every window it manages.
bool HoldsClient(Display* display, Window window, int levels) {
  const Atom state = XInternAtom(display, "WM_STATE", False);
  if (!ListProperty(display, window, "WM_STATE", state).empty()) return true;
  Window root = None, parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (levels == 0 || !XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  bool holds = false;
  for (unsigned int i = 0; i < count && !holds; ++i)
    holds = HoldsClient(display, children[i], levels - 1);
  if (children) XFree(children);
  return holds;
}

// Whether a window is the window manager's own and holds no client's window: its toolbar, its
// slit, a menu, not a frame. The manager made it (it is of the same client as the window the
// manager names as its own, `own`; None: no such manager runs, and no window counts), and no
// one types into it: fluxbox's toolbar and slit lie above a window kept from it.
bool ManagersBar(Display* display, Window window, Window own) {
  const XID clientBits = ~display->resource_mask;
  return own != None && (window & clientBits) == (own & clientBits) &&
         !HoldsClient(display, window, 3);
}

// Whether no window of ours, or of any other client, is above the window on the screen where
// it is: its top-level (itself, or the frame a window manager put it in) has no window stacked
// above it that is shown and overlaps it, but for the window manager's own that hold no client
// (see ManagersBar). Windows may come and go meanwhile: the errors of those that are gone are
// caught, and they count as not there.
bool OnTop(Display* display, Window window) {
  const Window own = ManagersOwnWindow(display);
  bool onTop = false;
  CatchXErrors(display, [&] {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    const Window top = TopLevel(display, window, &root);
    XWindowAttributes ours{};
    if (top == None || !XGetWindowAttributes(display, top, &ours) ||
        !XQueryTree(display, root, &root, &parent, &children, &count))
      return;
    onTop = true;
    bool above = false;  // the root's children come from the bottom of the stack up
    for (unsigned int i = 0; i < count && onTop; ++i) {
      if (children[i] == top) above = true;
      XWindowAttributes other{};
      if (!above || children[i] == top || !XGetWindowAttributes(display, children[i], &other) ||
          other.map_state != IsViewable || other.c_class == InputOnly)
        continue;
      onTop = other.x >= ours.x + ours.width + 2 * ours.border_width ||
              ours.x >= other.x + other.width + 2 * other.border_width ||
              other.y >= ours.y + ours.height + 2 * ours.border_width ||
              ours.y >= other.y + other.height + 2 * other.border_width ||
              ManagersBar(display, children[i], own);
    }
    if (children) XFree(children);
  });
  return onTop;
}

// Whether the player points at the window, so that under PointerRoot the keys are meant for it:
// the pointer is on its screen, and the root's child under the pointer is the window's top-level
// (itself or its frame), not the desktop's background nor another window (an override-redirect
// one above it, say). Or the window covers its whole screen: then, with it on top, the pointer
// can be elsewhere only on something unseen (an InputOnly window above it, or, where its own
// top-level's input is cut away, what lies under it). The player sees only the game there, and
// the keys would go to that unseen window or nowhere, so the game counts as pointed at. The
// error of a window gone meanwhile is caught, and then the pointer is not on it.
bool PointedAt(Display* display, Window window) {
  bool pointed = false;
  CatchXErrors(display, [&] {
    Window root = None;
    const Window top = TopLevel(display, window, &root);
    Window child = None, pointerRoot = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XWindowAttributes ours{}, screen{};
    // False where the pointer is on another screen of the display.
    if (top == None ||
        !XQueryPointer(display, root, &pointerRoot, &child, &rootX, &rootY, &x, &y, &mask))
      return;
    if (child == top) {
      pointed = true;
      return;
    }
    if (!XGetWindowAttributes(display, window, &ours) ||
        !XGetWindowAttributes(display, root, &screen) ||
        !XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
      return;
    pointed = x <= 0 && y <= 0 && x + ours.width >= screen.width &&
              y + ours.height >= screen.height;
  });
  return pointed;
}

// Whether the window is the active one: the one the window manager names in
// _NET_ACTIVE_WINDOW where one runs that keeps it (its check window names itself, as a window
// manager's that ended does not), else the one with the input focus. A compositor may give the
// input focus back to another window a moment after ours took it: its word is the one that
// counts.
bool IsActive(Display* display, Window window) {
  Window named = None;
  if (ActiveNamed(display, &named)) return named == window;
  return FocusNow(display) == window;
}

// Gives the keyboard focus to SDL's window on X11; false when it is not on the screen.
bool TakeFocus(const SDL_SysWMinfo& info) {
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  // Only a window on the screen can take the focus: one that has just left it (SDL may not
  // know yet) gives BadMatch, or BadWindow when it is gone, which is expected here.
  return CatchXErrors(display, [&] {
           XSetInputFocus(display, xwindow, RevertToParent, CurrentTime);
         }) == Success;
}

// Whether a window is the window manager's own and holds no client's window (see ManagersBar):
// the manager is the client that names its own window on the root, or that owns the screen's
// manager selection (WM_Sn). Metacity and mutter put the keys on such a window as they end.
bool ManagersOwn(Display* display, Window window) {
  char name[32];
  std::snprintf(name, sizeof name, "WM_S%d", DefaultScreen(display));
  const Window owner = XGetSelectionOwner(display, XInternAtom(display, name, False));
  return ManagersBar(display, window, ManagersOwnWindow(display)) ||
         ManagersBar(display, window, owner);
}

// Whether the keys that the game's window `lost` has just lost went to another client's window,
// one that someone types into. Asked of the server as the loss is read: the focus-out does not
// tell where they went. Not another's: no window, a game window or its frame, the window
// manager's own, or a window gone meanwhile (its error is caught).
bool KeysWentToAnother(Display* display, Window lost) {
  bool another = false;
  CatchXErrors(display, [&] {
    const Window focus = FocusNow(display);
    if (NoOnesKeys(display, focus) || IsGameWindow(focus)) return;
    Window root = None;
    const Window top = TopLevel(display, focus, &root);
    if (top == None || top == TopLevel(display, lost, &root)) return;
    another = !ManagersOwn(display, focus);
  });
  return another;
}

// Whether the game's window was the last to have the keys while the window manager that may
// have ended ran, so that they are the game's to take back. The manager's last word says so
// where it left one: the active window it named on the root stays there after its end. Where
// that window still exists, it alone counts (the game may have read the loss of the keys too
// late to ask where they went: stopped, or on a busy machine). Elsewhere the game's own record
// counts: its window had them, and lost them to no other client's window.
bool KeysLastOurs(Display* display) {
  const Window named = WindowIn(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW");
  if (named != None) {
    XWindowAttributes attributes{};
    if (CatchXErrors(display, [&] { XGetWindowAttributes(display, named, &attributes); }) == 0)
      return IsGameWindow(named);
  }
  const int went = gKeysWent.load();
  return went != kKeysNeverHeld && went != kKeysToAnother;
}

}  // namespace

namespace x11 {

// Notes which game window has the keyboard focus, and where the keys went as one lost them
// (see gKeysWent), from the focus-ins and focus-outs of the server's or a window manager's
// making (not a grab's, nor the notes of the window under the pointer). Keys that went from a
// game window to the root or PointerRoot may have been left there by a window manager that
// ended in order (twm and fluxbox leave them to PointerRoot): whether they are the game's is
// asked at its next pass.
void NoteFocus(const XEvent& event, Window root) {
  if (event.type != FocusIn && event.type != FocusOut) return;
  const XFocusChangeEvent& focus = event.xfocus;
  if (focus.mode != NotifyNormal && focus.mode != NotifyWhileGrabbed) return;
  if (focus.window == root) {
    const bool toNone = focus.type == FocusIn &&
                        (focus.detail == NotifyInferior || focus.detail == NotifyPointerRoot ||
                         focus.detail == NotifyDetailNone);
    // Asked about at once only where they went to the root or PointerRoot, as a window manager
    // that ends in order leaves them; not to None, which a client sets on purpose (the game
    // pauses then, as it is meant to). A manager's start or end may still take them from None.
    const bool leftByAManager = focus.detail != NotifyDetailNone;
    int leaving = kKeysLeaving;
    if (toNone && gKeysWent.compare_exchange_strong(leaving, kKeysToNone) && leftByAManager)
      gManagerMayHaveEnded.store(true);
    return;
  }
  if (focus.detail == NotifyInferior || focus.detail == NotifyPointer ||
      !IsGameWindow(focus.window))
    return;
  if (focus.type == FocusIn) {
    gFocused.store(focus.window);
    gKeysWent.store(kKeysHeld);
    return;
  }
  unsigned long had = focus.window;
  gFocused.compare_exchange_strong(had, 0);
  gKeysWent.store(KeysWentToAnother(focus.display, focus.window) ? kKeysToAnother : kKeysLeaving);
}

void NoteManagerMayHaveEnded() { gManagerMayHaveEnded.store(true); }

// A window manager began, or may have begun, to manage the screen or a game window, which may
// leave the keys with no window: they are watched, unless another client's window had them (the
// player or the desktop gave them there, and a manager's start moves them only for a moment).
void NoteKeysAtManagerStart() {
  if (gKeysWent.load() != kKeysToAnother) gKeysMoved.store(true);
}

}  // namespace x11

bool FocusWindow(SDL_Window* window) {
  if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) == 0) return false;
  SDL_RaiseWindow(window);  // raises it, and asks a window manager to activate it
  SDL_SysWMinfo info;
  return !OnX11(window, &info) || TakeFocus(info);
}

bool XWindowViewable(SDL_Window* window) {
  SDL_SysWMinfo info;
  return OnX11(window, &info) && Viewable(info.info.x11.display, info.info.x11.window);
}

void XAskToShow(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  if (ConventionsKept(display)) {
    // Asks the window manager to make it the active window, which brings a minimised one back.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xwindow;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // asked by the application itself
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }
  // The way out of the iconic state every window manager knows (and, with none, the map
  // itself). No wait for the map: SDL hears of it through its events.
  XMapRaised(display, xwindow);
  XFlush(display);
}

bool XTakeFront(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
  SDL_RaiseWindow(window);  // raises it, and asks a window manager to activate it
  return TakeFocus(info);
}

XFocusNow XKeepFocus(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return XFocusNow::Elsewhere;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  const Window focus = FocusNow(display);
  if (focus == xwindow) return XFocusNow::Ours;
  Window named = None;
  const bool namesActive = ActiveNamed(display, &named);
  if (focus != None && focus == ManagersOwnWindow(display)) {
    // The window manager gave the keys to nobody (see x11_focus.h): they reach no window there,
    // wherever the pointer is.
    if ((namesActive && named != None) || !Viewable(display, xwindow)) return XFocusNow::Waiting;
    SDL_RaiseWindow(window);  // raises it, and asks the window manager to activate it
    return TakeFocus(info) ? XFocusNow::Taken : XFocusNow::Waiting;
  }
  if (!NoOnesKeys(display, focus)) return XFocusNow::Elsewhere;
  // A window manager that names the active window has the last word: one that names another
  // (a compositor whose own window, not an X one, has the keyboard) is not overruled.
  if (namesActive && named != xwindow) return XFocusNow::Waiting;
  // With no window manager (one that crashed left the keys at None or PointerRoot) nobody but
  // the game gives them to a window, as it did at its start: the window need not be pointed at.
  if (!Viewable(display, xwindow) || !OnTop(display, xwindow) ||
      (x11::ManagerRuns(display) && !PointedAt(display, xwindow)))
    return XFocusNow::Waiting;
  return TakeFocus(info) ? XFocusNow::Taken : XFocusNow::Waiting;
}

namespace {

// A window manager's end, from the first sign of it until it is over: a manager hands the windows
// back, and may put the keys on a window of its own, before it lets go of the root and closes its
// connection (metacity lets go of the root first); one may take over meanwhile. So the game asks
// where the keys are only once no manager runs, and they are on no window, or the manager's own
// is gone. Where a manager still runs kManagerEndMillis after the sign, it is a new one (it
// replaced the old one) or the old one stays: it decides where the keys go. Looked at every
// kManagerEndLookMillis meanwhile: each look asks the server. Only the game's thread uses these.
constexpr int64_t kManagerEndMillis = 10000;
constexpr int64_t kManagerEndLookMillis = 40;
int64_t gManagerEndSeen = -1;  // when the first sign came (-1: no end under way)
int64_t gManagerEndLooked = 0;

// Whether a window manager's end is over, and left the keys with no window for the game to take
// back (see KeysLastOurs).
bool KeysLeftByAnEndedManager(Display* display) {
  const int64_t now = MonotonicMillis();
  if (gManagerMayHaveEnded.exchange(false) && gManagerEndSeen < 0) {
    gManagerEndSeen = now;
    gManagerEndLooked = now - kManagerEndLookMillis;
  }
  if (gManagerEndSeen < 0 || now - gManagerEndLooked < kManagerEndLookMillis) return false;
  gManagerEndLooked = now;
  const Window focus = FocusNow(display);
  if (x11::ManagerRuns(display) || !(NoOnesKeys(display, focus) || IsGameWindow(focus))) {
    // A manager's own window that is not gone yet, or another client's: where the keys are not
    // the game's anyway, nothing is waited for.
    if (now - gManagerEndSeen >= kManagerEndMillis || !KeysLastOurs(display)) gManagerEndSeen = -1;
    return false;
  }
  gManagerEndSeen = -1;
  return !IsGameWindow(focus) && KeysLastOurs(display);
}

}  // namespace

bool XKeysMayHaveMoved(SDL_Window* window) {
  SDL_SysWMinfo info;
  // The flags first: at nearly every pass nothing was noted, and SDL is not asked.
  if (!gKeysMoved.load() && !gManagerMayHaveEnded.load() && gManagerEndSeen < 0) return false;
  if (!OnX11(window, &info)) return false;
  const bool started = gKeysMoved.exchange(false);
  return KeysLeftByAnEndedManager(info.info.x11.display) || started;
}

bool XKeysElsewhere(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
  Display* display = info.info.x11.display;
  const Window focus = FocusNow(display);
  if (focus == info.info.x11.window) return false;
  // No window's keys, or the manager's own, are elsewhere still where the game's window lost
  // them to another client's: a manager that adopts that window unmaps it for a moment, and the
  // keys fall to the root until the manager gives them back.
  if (NoOnesKeys(display, focus) || focus == ManagersOwnWindow(display))
    return gKeysWent.load() == kKeysToAnother;
  return true;
}

bool XWindowActive(SDL_Window* window) {
  SDL_SysWMinfo info;
  return OnX11(window, &info) && IsActive(info.info.x11.display, info.info.x11.window);
}

}  // namespace pf
