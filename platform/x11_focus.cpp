#include "platform/x11_focus.h"

#include "platform/clock.h"
#include "platform/keys_record.h"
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
// manager selection went, a game window was handed back to the root, or the keys fell from a
// game window to the root or PointerRoot, as a manager that ends leaves them.
std::atomic<bool> gManagerMayHaveEnded{false};
// Where the keys went (see keys_record.h), fed by every event of the keys that SDL's connection
// reads, and by the game's own gift of them. Only the game's thread uses it: SDL's event filter
// runs there, and so do the watch and the decision.
keys::Record gRecord;
// The window manager's own window, or the owner of the manager selection, as last seen while a
// manager ran (see ManagersOwn). The game's thread only.
Window gManagerSeen = None;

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

// Whether the window, or one inside it (a few levels down), is one that `is` picks.
template <typename Pick>
bool Holds(Display* display, Window window, int levels, const Pick& is) {
  if (is(window)) return true;
  Window root = None, parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (levels == 0 || !XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  bool holds = false;
  for (unsigned int i = 0; i < count && !holds; ++i)
    holds = Holds(display, children[i], levels - 1, is);
  if (children) XFree(children);
  return holds;
}

// Whether the window, or one inside it (a few levels down), is a client's top-level: one with a
// WM_STATE, as a window manager writes on every window it manages.
bool HoldsClient(Display* display, Window window, int levels) {
  const Atom state = XInternAtom(display, "WM_STATE", False);
  return Holds(display, window, levels,
               [&](Window w) { return !ListProperty(display, w, "WM_STATE", state).empty(); });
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
// one above it, say). Or the window covers its whole screen and is on top: then the pointer
// can be elsewhere only on something unseen (an InputOnly window above it, or, where its own
// top-level's input is cut away, what lies under it). The player sees only the game there, and
// the keys would go to that unseen window or nowhere, so the game counts as pointed at. The
// error of a window gone meanwhile is caught, and then the pointer is not on it.
bool PointedAt(Display* display, Window window) {
  bool pointed = false, covers = false;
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
    covers = x <= 0 && y <= 0 && x + ours.width >= screen.width && y + ours.height >= screen.height;
  });
  return pointed || (covers && OnTop(display, window));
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

// The window manager that runs now, as the server tells it: its own window (None for none) and
// the owner of the screen's manager selection, WM_Sn (None for none). Either one, where there, is
// noted as the manager last seen (see ManagersOwn).
struct ManagerNow {
  Window own = None;
  Window owner = None;
};

ManagerNow RememberManager(Display* display) {
  ManagerNow now;
  now.own = ManagersOwnWindow(display);
  char name[32];
  std::snprintf(name, sizeof name, "WM_S%d", DefaultScreen(display));
  now.owner = XGetSelectionOwner(display, XInternAtom(display, name, False));
  if (now.own != None || now.owner != None) gManagerSeen = now.own != None ? now.own : now.owner;
  return now;
}

// Gives the keyboard focus to SDL's window on X11; false when it is not on the screen. A window
// the game gave the keys to is the last of the game's to have them (see gRecord).
bool TakeFocus(const SDL_SysWMinfo& info) {
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  // Only a window on the screen can take the focus: one that has just left it (SDL may not
  // know yet) gives BadMatch, or BadWindow when it is gone, which is expected here.
  const bool given = CatchXErrors(display, [&] {
                       XSetInputFocus(display, xwindow, RevertToParent, CurrentTime);
                     }) == Success;
  if (given) keys::NoteGiven(gRecord);
  return given;
}

// Whether a window is the window manager's own and holds no client's window (see ManagersBar):
// the manager is the client that names its own window on the root, or that owns the screen's
// manager selection (WM_Sn). Metacity and mutter put the keys on such a window as they end.
// A window manager ending may let go of both before it puts the keys on a window of its own
// (metacity lets go of the root and destroys its own window first): a window of the manager
// last seen counts as its own until its end is over (see KeysLeftByAnEndedManager). A window of
// its client that still exists shows it connected: the server gives its ids to no other client.
bool ManagersOwn(Display* display, Window window) {
  const ManagerNow now = RememberManager(display);
  return ManagersBar(display, window, now.own) || ManagersBar(display, window, now.owner) ||
         ManagersBar(display, window, gManagerSeen);
}

// Sorts a window, where the keys are or the one a window manager names active, for the keys'
// rule (keys_record.h). A window gone meanwhile (its error is caught) is no one's.
keys::Where Sort(Display* display, Window window) {
  if (NoOnesKeys(display, window)) return keys::Where::NoOne;
  if (IsGameWindow(window)) return keys::Where::Game;
  keys::Where where = keys::Where::NoOne;
  CatchXErrors(display, [&] {
    Window root = None;
    const Window top = TopLevel(display, window, &root);
    if (top == None) return;
    // A window manager's frame around one of ours holds it.
    if (Holds(display, top, 3, [](Window w) { return IsGameWindow(w); }))
      where = keys::Where::GameFrame;
    else where = ManagersOwn(display, window) ? keys::Where::Managers : keys::Where::Another;
  });
  return where;
}

keys::Mode ModeOf(int mode) {
  switch (mode) {
    case NotifyGrab: return keys::Mode::Grab;
    case NotifyUngrab: return keys::Mode::Ungrab;
    case NotifyWhileGrabbed: return keys::Mode::WhileGrabbed;
    default: return keys::Mode::Normal;
  }
}

keys::Detail DetailOf(int detail) {
  switch (detail) {
    case NotifyAncestor: return keys::Detail::Ancestor;
    case NotifyVirtual: return keys::Detail::Virtual;
    case NotifyInferior: return keys::Detail::Inferior;
    case NotifyNonlinearVirtual: return keys::Detail::NonlinearVirtual;
    case NotifyPointer: return keys::Detail::Pointer;
    case NotifyPointerRoot: return keys::Detail::OfPointerRoot;
    case NotifyDetailNone: return keys::Detail::OfNone;
    default: return keys::Detail::Nonlinear;
  }
}

keys::On OnWindow(Window window, Window root) {
  if (window != None && window == root) return keys::On::Root;
  return IsGameWindow(window) ? keys::On::Game : keys::On::Elsewhere;
}

// The X event in the keys' rule's terms; Kind::Other for every event it passes over. Xlib keeps
// the atoms once it has asked for them: no round trip after the first.
keys::Event KeysEventOf(const XEvent& x, Window root) {
  keys::Event event;
  if (x.type == FocusIn || x.type == FocusOut) {
    event.kind = x.type == FocusIn ? keys::Kind::FocusGained : keys::Kind::FocusLost;
    event.on = OnWindow(x.xfocus.window, root);
    event.mode = ModeOf(x.xfocus.mode);
    event.detail = DetailOf(x.xfocus.detail);
  } else if (x.type == PropertyNotify) {
    event.on = OnWindow(x.xproperty.window, root);
    if (event.on == keys::On::Elsewhere) return event;
    Display* display = x.xany.display;
    const Atom atom = x.xproperty.atom;
    event.kind = keys::Kind::Property;
    event.gone = x.xproperty.state == PropertyDelete;
    if (atom == XInternAtom(display, "WM_STATE", False)) event.name = keys::Name::WmState;
    else if (atom == XInternAtom(display, "_NET_ACTIVE_WINDOW", False))
      event.name = keys::Name::ActiveWindow;
    else if (atom == XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False))
      event.name = keys::Name::SupportingWmCheck;
    else if (atom == XInternAtom(display, "_NET_SUPPORTED", False))
      event.name = keys::Name::Supported;
  }
  return event;
}

void Signal(const keys::Signals& signals) {
  if (signals.managerStarted) gKeysMoved.store(true);
  if (signals.managerMayHaveEnded) gManagerMayHaveEnded.store(true);
}

}  // namespace

namespace x11 {

keys::Signals NoteKeysEvent(const XEvent& x, Window root) {
  const keys::Event event = KeysEventOf(x, root);
  if (event.kind == keys::Kind::Other) return {};
  // The server is asked as the event is read: the event itself does not tell where the keys went.
  keys::Sample sample;
  Display* display = x.xany.display;
  if (keys::NeedsFocus(event)) sample.focus = Sort(display, FocusNow(display));
  if (keys::NeedsNamed(event))
    sample.named = Sort(display, WindowIn(display, root, "_NET_ACTIVE_WINDOW"));
  const keys::Signals signals = keys::Feed(gRecord, event, sample);
  if (signals.managerStarted) RememberManager(display);
  Signal(signals);
  return signals;
}

keys::Signals NoteKeysSign(const keys::Event& event) {
  const keys::Signals signals = keys::Feed(gRecord, event, keys::Sample{});
  Signal(signals);
  return signals;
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

namespace {

// What the server says now about the keys and the window, for the decision (keys::Decide). The
// pointer is asked about only where the decision reads it.
keys::Now KeysNow(Display* display, Window xwindow, bool managerEnding) {
  keys::Now now;
  const Window focus = FocusNow(display);
  now.focus = focus == xwindow ? keys::Where::Game : Sort(display, focus);
  now.managerRuns = x11::ManagerRuns(display);
  Window named = None;
  now.namesActive = ActiveNamed(display, &named);
  now.named = named == xwindow ? keys::Where::Game : Sort(display, named);
  now.viewable = Viewable(display, xwindow);
  now.managerEnding = managerEnding;
  now.pointed = now.focus == keys::Where::NoOne && now.managerRuns && now.viewable &&
                PointedAt(display, xwindow);
  return now;
}

}  // namespace

XFocusNow XKeepFocus(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return XFocusNow::Elsewhere;
  Display* display = info.info.x11.display;
  const keys::Now now = KeysNow(display, info.info.x11.window, false);
  switch (keys::Decide(gRecord, now)) {
    case keys::Choice::Have: return XFocusNow::Ours;
    case keys::Choice::Leave: return XFocusNow::Elsewhere;
    case keys::Choice::Wait: return XFocusNow::Waiting;
    case keys::Choice::Take: break;
  }
  // Keys on the window manager's own window reach no window, wherever the pointer is: the
  // window is raised too, and the window manager asked to activate it.
  if (now.focus == keys::Where::Managers) SDL_RaiseWindow(window);
  return TakeFocus(info) ? XFocusNow::Taken : XFocusNow::Waiting;
}

namespace {

// A window manager's end, from the first sign of it until it is over: a manager hands the windows
// back, and may put the keys on a window of its own, before it lets go of the root and closes its
// connection (metacity lets go of the root first); one may take over meanwhile. So the end is
// followed while a manager runs or the keys are on the manager's own window, for at most
// kManagerEndMillis after the sign. Where a manager still runs then, it is a new one (it
// replaced the old one) or the old one stays: it decides where the keys go. Looked at every
// kManagerEndLookMillis meanwhile: each look asks the server. Only the game's thread uses these.
constexpr int64_t kManagerEndMillis = 10000;
constexpr int64_t kManagerEndLookMillis = 40;
int64_t gManagerEndSeen = -1;  // when the first sign came (-1: no end under way)
int64_t gManagerEndLooked = 0;

// Whether a window manager's end is over and may have left the keys for the game to take back:
// the watch over them (XKeepFocus) then decides.
bool KeysLeftByAnEndedManager(Display* display, Window xwindow) {
  const int64_t now = MonotonicMillis();
  if (gManagerMayHaveEnded.exchange(false) && gManagerEndSeen < 0) {
    gManagerEndSeen = now;
    gManagerEndLooked = now - kManagerEndLookMillis;
  }
  if (gManagerEndSeen < 0 || now - gManagerEndLooked < kManagerEndLookMillis) return false;
  gManagerEndLooked = now;
  const keys::Now keys = KeysNow(display, xwindow, true);
  const keys::Choice choice = keys::Decide(gRecord, keys);
  const bool underWay = keys.managerRuns || keys.focus == keys::Where::Managers;
  if (choice == keys::Choice::Wait && underWay && now - gManagerEndSeen < kManagerEndMillis)
    return false;
  gManagerEndSeen = -1;
  // A manager that is gone is forgotten: its ids may go to a new client.
  if (!keys.managerRuns) gManagerSeen = None;
  return choice == keys::Choice::Take || (choice == keys::Choice::Wait && !underWay);
}

}  // namespace

bool XKeysMayHaveMoved(SDL_Window* window) {
  SDL_SysWMinfo info;
  // The flags first: at nearly every pass nothing was noted, and SDL is not asked.
  if (!gKeysMoved.load() && !gManagerMayHaveEnded.load() && gManagerEndSeen < 0) return false;
  if (!OnX11(window, &info)) return false;
  const bool started = gKeysMoved.exchange(false);
  return KeysLeftByAnEndedManager(info.info.x11.display, info.info.x11.window) || started;
}

bool XKeysElsewhere(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
  Display* display = info.info.x11.display;
  const Window focus = FocusNow(display);
  return focus != info.info.x11.window && keys::KeysAnothers(gRecord, Sort(display, focus));
}

bool XWindowActive(SDL_Window* window) {
  SDL_SysWMinfo info;
  return OnX11(window, &info) && IsActive(info.info.x11.display, info.info.x11.window);
}

}  // namespace pf
