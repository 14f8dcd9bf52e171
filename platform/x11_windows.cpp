#include "platform/x11_windows.h"

#include "platform/clock.h"
#include "platform/x11_errors.h"
#include "platform/x11_internal.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>

#include <errno.h>
#include <poll.h>
#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

namespace pf {

using x11::AddGameWindow;
using x11::AnyWindowDestroyed;
using x11::BeginHandling;
using x11::ForgetGameWindow;
using x11::IdSet;
using x11::IsDestroyedWindow;
using x11::IsGameWindow;
using x11::ManagerRuns;
using x11::NoteKeysEvent;
using x11::NoteKeysSign;
using x11::OnX11;
using x11::XIdOf;

namespace {

// The window manager's end, as SDL's connection is told of it: XFixes reports the owner of the
// screen's manager selection (WM_Sn) closing its connection or losing its window. A manager that
// frames windows and keeps no save-set (weston's, for XWayland) takes the game's window with it
// when it ends, within the same handling of its end by the server, before XWayland ends too.
// gManagerDisplay is the connection watched (null: none yet), gFixesEvents the first event code
// of XFixes there (-1: the server lacks it), gManagerEnded whether the last owner's end was
// reported and no new owner, nor another manager's frame, has come since. gFramedWindows holds the
// game's windows that a manager put into a frame of its own: only those can go with its end (one
// that keeps a save-set hands them back to the root first). Written on the game's thread only.
Display* gManagerDisplay = nullptr;
bool gXWayland = false;  // the server of gManagerDisplay is XWayland
int gFixesEvents = -1;
Atom gManagerSelection = None;
Window gManagerRoot = None;
std::atomic<bool> gManagerEnded{false};
IdSet gFramedWindows;

// Whether a window manager began, or may have begun, to manage the screen or a game window since
// XManagedAnew last said so: it wrote a game window's WM_STATE, named its own window or listed
// what it carries out on the root, framed a game window, or took the manager selection.
std::atomic<bool> gManagedAnew{false};

// Notes what the keys' record says an event may have set going. Calls no Xlib function.
void NoteManagerSigns(const keys::Signals& signals) {
  if (signals.managerStarted) gManagedAnew.store(true);
}

// Notes a game window reparented: into a frame, or back to the root. A frame is a window
// manager's, one that runs now: a manager whose end was reported is no longer the last word
// (twm and fluxbox, which take no WM_Sn, adopt a window as they start). A window handed back to
// the root lost its manager (it ended or crashed) or left it: keys it had went with that, to no
// window.
// Called with Xlib's queue locked (XCheckIfEvent): it calls no Xlib function, and leaves every
// event where it is.
Bool NoteReparent(Display*, XEvent* event, XPointer) {
  if (event->type != ReparentNotify || !IsGameWindow(event->xreparent.window)) return False;
  const unsigned long id = event->xreparent.window;
  keys::Event reparented;
  reparented.kind = keys::Kind::Reparented;
  reparented.on = keys::On::Game;
  reparented.gone = event->xreparent.parent == gManagerRoot;
  if (reparented.gone) {
    gFramedWindows.Forget(id);
  } else {
    gFramedWindows.Add(id);
    gManagerEnded.store(false);
  }
  NoteManagerSigns(NoteKeysSign(reparented));
  return False;
}

// Notes a game window reparented and an event of the manager selection; passes over every other.
// Called with Xlib's queue locked too (see XWindowManagerEndedWith).
Bool NoteReparentOrManagerSelection(Display* display, XEvent* event, XPointer) {
  NoteReparent(display, event, nullptr);
  if (gFixesEvents < 0 || event->type != gFixesEvents + XFixesSelectionNotify) return False;
  const auto* notice = reinterpret_cast<const XFixesSelectionNotifyEvent*>(event);
  if (notice->selection != gManagerSelection) return False;
  const bool ended = notice->subtype != XFixesSetSelectionOwnerNotify || notice->owner == None;
  gManagerEnded.store(ended);
  keys::Event owner;
  owner.kind = keys::Kind::ManagerOwner;
  owner.gone = ended;
  NoteManagerSigns(NoteKeysSign(owner));
  return False;
}

// Whether the server is XWayland. XWayland 23.1 and later offer an X extension named XWAYLAND,
// the sign its developers name as the reliable one: asked first. Such a server may name its
// outputs as the compositor does. An older one (Debian 12's 22.1.9) lacks the extension and
// names each of its outputs XWAYLANDn (RandR), as no other X server does. Asked at the start,
// while the outputs are there: weston takes them away as it ends, after its window manager. A
// server with neither is not XWayland; the errors of an output gone meanwhile are caught.
bool IsXWayland(Display* display) {
  int opcode = 0, events = 0, errors = 0;
  if (XQueryExtension(display, "XWAYLAND", &opcode, &events, &errors)) return true;
  if (!XRRQueryExtension(display, &events, &errors)) return false;
  bool xwayland = false;
  CatchXErrors(display, [&] {
    XRRScreenResources* screen = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    if (!screen) return;
    for (int i = 0; i < screen->noutput && !xwayland; ++i) {
      XRROutputInfo* output = XRRGetOutputInfo(display, screen, screen->outputs[i]);
      if (!output) continue;
      xwayland = output->name && std::strncmp(output->name, "XWAYLAND", 8) == 0;
      XRRFreeOutputInfo(output);
    }
    XRRFreeScreenResources(screen);
  });
  return xwayland;
}

// Asks, once for each of SDL's connections, to be told when the screen's window manager ends.
void WatchWindowManager(Display* display) {
  if (display == gManagerDisplay) return;
  gManagerDisplay = display;
  gFixesEvents = -1;
  gManagerRoot = DefaultRootWindow(display);
  gManagerEnded.store(false);
  gFramedWindows.Clear();
  gXWayland = IsXWayland(display);
  int events = 0, errors = 0, major = 0, minor = 0;
  // XFixes answers no other request before its version has been asked for.
  if (!XFixesQueryExtension(display, &events, &errors) ||
      !XFixesQueryVersion(display, &major, &minor))
    return;
  char name[32];
  std::snprintf(name, sizeof name, "WM_S%d", DefaultScreen(display));
  gManagerSelection = XInternAtom(display, name, False);
  gFixesEvents = events;
  // The root's properties and focus too, with what SDL asked of it: a window manager that keeps
  // the desktop conventions and takes no WM_Sn (fluxbox) is seen starting as it names its own
  // window, and the root's focus-ins tell keys that went from a game window to no window.
  XWindowAttributes root{};
  if (XGetWindowAttributes(display, DefaultRootWindow(display), &root))
    XSelectInput(display, DefaultRootWindow(display),
                 root.your_event_mask | PropertyChangeMask | FocusChangeMask);
  XFixesSelectSelectionInput(display, DefaultRootWindow(display), gManagerSelection,
                             XFixesSetSelectionOwnerNotifyMask |
                                 XFixesSelectionWindowDestroyNotifyMask |
                                 XFixesSelectionClientCloseNotifyMask);
}

}  // namespace

void NoteGameWindow(SDL_Window* window) {
  const unsigned long id = XIdOf(window);
  if (id == 0 || IsGameWindow(id)) return;
  SDL_SysWMinfo info;
  if (OnX11(window, &info)) WatchWindowManager(info.info.x11.display);
  AddGameWindow(id);
}

namespace {

// SDL's event filter, on the thread that pumps SDL's events (the game's): it takes every X event
// SDL reads, as a window-system event, and lets none of those into SDL's queue. SDL tells the
// game nothing of what is noted here: the keys' events and what a window manager writes
// (NoteKeysEvent), a game window reparented or unmapped, the manager selection, and a game window
// that another client destroyed (BeginHandling, which also counts SDL's requests from now on as its
// handling of the event's window).
int NoteXEvent(void*, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  const SDL_SysWMmsg* message = event->syswm.msg;
  if (!message || message->subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& x = message->msg.x11.event;
  NoteManagerSigns(NoteKeysEvent(x, gManagerRoot));
  XEvent copy = x;
  NoteReparentOrManagerSelection(x.xany.display, &copy, nullptr);
  // SDL takes the ReparentNotify that follows a shown window's UnmapNotify out of the queue
  // unseen, with the MapNotify after it: it is looked at here first (without the lock, which
  // the error handler takes should the look read an error).
  if (x.type == UnmapNotify && IsGameWindow(x.xunmap.window))
    XCheckIfEvent(x.xany.display, &copy, NoteReparent, nullptr);
  BeginHandling(x);
  return 0;
}

}  // namespace

void WatchXEvents() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  SDL_SetEventFilter(NoteXEvent, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool XManagedAnew(SDL_Window* window) {
  // The flag first: at nearly every pass nothing was noted, and SDL is not asked.
  return gManagedAnew.load() && XIdOf(window) != 0 && gManagedAnew.exchange(false);
}

bool XWindowDestroyed(SDL_Window* window) {
  return AnyWindowDestroyed() && IsDestroyedWindow(XIdOf(window));
}

bool XWindowGoneNow(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  XWindowAttributes attributes{};
  if (CatchXErrors(display, [&] { XGetWindowAttributes(display, xwindow, &attributes); }) == 0)
    return false;
  x11::MarkDestroyed(xwindow);
  return true;
}

namespace {

// Notes a MapNotify of the window whose id `window` points to; leaves every event where it is.
// Called with Xlib's queue locked (XCheckIfEvent): it calls no Xlib function.
Bool NoteMapOf(Display*, XEvent* event, XPointer window) {
  auto* seen = reinterpret_cast<std::pair<Window, bool>*>(window);
  if (event->type == MapNotify && event->xmap.window == seen->first) seen->second = true;
  return False;
}

}  // namespace

bool XMapNoticeQueued(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
  std::pair<Window, bool> seen{info.info.x11.window, false};
  XEvent unused;
  XCheckIfEvent(info.info.x11.display, &unused, NoteMapOf, reinterpret_cast<XPointer>(&seen));
  return seen.second;
}

bool XWindowManagerEndedWith(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
  Display* display = info.info.x11.display;
  XSync(display, False);
  // The round trip read what came before its answer; SDL's filter sees it only at its next
  // pump. Each event waiting is looked at here, and left where it is.
  XEvent unused;
  XCheckIfEvent(display, &unused, NoteReparentOrManagerSelection, nullptr);
  if (!gFramedWindows.Has(info.info.x11.window)) return false;
  // A manager that took no WM_Sn had its end reported nowhere: where it framed the window, and
  // no manager runs after the round trip, its end destroyed the frame. The server let go of the
  // root it redirected in the same handling of its end.
  return gManagerEnded.load() || !ManagerRuns(display);
}

bool XServerEndsWithItsManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  return OnX11(window, &info) && info.info.x11.display == gManagerDisplay && gXWayland;
}

bool XWaitForDisplayEnd(SDL_Window* window, int millis, int wake) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return true;
  Display* display = info.info.x11.display;
  timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long waited = (now.tv_sec - start.tv_sec) * 1000LL +
                             (now.tv_nsec - start.tv_nsec) / 1000000;
    if (waited >= millis) return true;
    pollfd watched[2] = {{ConnectionNumber(display), POLLIN | POLLRDHUP, 0}, {wake, POLLIN, 0}};
    const int ready = poll(watched, wake >= 0 ? 2 : 1, static_cast<int>(millis - waited));
    if (ready < 0 && errno == EINTR) return false;
    // A wait that cannot be made (a descriptor that is not open) is over, rather than spun.
    if (ready < 0 || ((watched[0].revents | watched[1].revents) & POLLNVAL)) return true;
    if (wake >= 0 && (watched[1].revents & POLLIN)) return false;
    const pollfd& p = watched[0];
    // The server's end: the round trip meets the broken connection, whose handler ends the
    // program. Anything else the server sent is read into the queue, for SDL.
    if (p.revents & (POLLHUP | POLLRDHUP | POLLERR)) XSync(display, False);
    if (p.revents & POLLIN) XEventsQueued(display, QueuedAfterReading);
  }
}

void DestroyGameWindow(SDL_Window* window) {
  if (!window) return;
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) {
    SDL_DestroyWindow(window);
    return;
  }
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  // SDL hides a window it takes for shown before it destroys it, and then waits for the
  // server's UnmapNotify with no limit. For a window that another client destroyed that never
  // comes: the one the destroy made may have been read already, and a property change read after
  // it makes SDL take the window for shown again (its state can no longer be read). So an
  // UnmapNotify of the window is put at the head of the connection's queue: SDL's wait takes it
  // at once. Where SDL waits for nothing (the window was not shown) it stays in the queue, and
  // SDL's next look at its events passes over it, as over every event of a window it no longer
  // has.
  XEvent unmap{};
  unmap.xunmap.type = UnmapNotify;
  unmap.xunmap.send_event = True;
  unmap.xunmap.display = display;
  unmap.xunmap.event = xwindow;
  unmap.xunmap.window = xwindow;
  XPutBackEvent(display, &unmap);
  // The window stays the game's until the server has answered every request of the destroy:
  // where another client destroyed it a moment before, their errors say only that.
  {
    XRequestsFor requests(window);
    SDL_DestroyWindow(window);
    XSync(display, False);
  }
  ForgetGameWindow(xwindow);
  gFramedWindows.Forget(xwindow);
}

XMapWait XMapWithin(SDL_Window* window, int boundMillis, const std::function<bool()>& stop) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return XMapWait::NotX11;
  if (stop()) return XMapWait::Stopped;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  constexpr int64_t kAskAgainMillis = 1000;
  const int64_t start = MonotonicMillis();
  int64_t asked = start;
  XMapRaised(display, xwindow);
  for (;;) {
    // Read on SDL's connection, whose events (the map's among them) stay queued for SDL.
    XWindowAttributes attributes{};
    if (CatchXErrors(display, [&] { XGetWindowAttributes(display, xwindow, &attributes); })) {
      x11::MarkDestroyed(xwindow);
      return XMapWait::Gone;
    }
    if (attributes.map_state != IsUnmapped) return XMapWait::Mapped;
    if (stop()) return XMapWait::Stopped;
    const int64_t now = MonotonicMillis();
    if (now - start >= boundMillis) return XMapWait::NotShown;
    if (now - asked >= kAskAgainMillis) {
      XMapRaised(display, xwindow);
      XFlush(display);
      asked = now;
    }
    const timespec pause{0, 20 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
}

void XShowMapped(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) {
    SDL_ShowWindow(window);
    return;
  }
  CatchXErrors(info.info.x11.display, [&] { SDL_ShowWindow(window); });
}

}  // namespace pf
