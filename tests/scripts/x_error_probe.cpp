// Provokes X protocol errors on a real display with the platform's error handler in place, for
// xvfb_x_errors.sh, which reads what was logged. Everything the probe says goes to stderr too
// ("probe: ..."), in order with the handler's lines:
//
//   probe: gone window 0xID       a window id that no longer exists, named by the errors below
//   A: 10 DestroyWindow and 5 MapWindow requests on the gone window (BadWindow twice over)
//   B: an UnmapWindow of the gone window sent but not flushed, then CatchXErrors around a
//      SetInputFocus to a window never mapped (BadMatch): the first error is logged, the
//      second caught. Then a catch on one connection around requests on both, a SetInputFocus
//      as before and a FreePixmap of the gone window's id on the second connection, the two
//      with the same serial: only the first connection's error is caught
//   C: 20 such catches on one connection while another thread makes 20 FreePixmap requests of
//      the gone window's id on a second connection (BadPixmap), at the same time
//   D: FocusWindow on SDL's window once it is unmapped behind SDL's back (false, BadMatch
//      caught), and once it is mapped again (true, the focus is there)
//   E: an UnmapSubwindows of the gone window, logged after all of it
//
// Exit 0 when what the probe checks itself holds (the errors caught and the focus); 1
// otherwise; 2 when it cannot run (no X11 display).
//
// `x_error_probe together [meet]` runs only this, as the first errors of a fresh process: four
// threads, each on a connection of its own, make a failing request at the same moment, so that
// the handler describes four errors at once on four threads. The first description loads
// Xlib's error database, which is not safe on two threads at once; a sanitizer build reports
// the harm when it happens, in some launches. With `meet`, the descriptions are made to meet:
// the first one waits (up to 3 s) for another to begin, and a second one that begins while the
// first runs fails the probe ("probe: two descriptions at once"); without it, only the
// sanitizer's report tells.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include "platform/x11.h"

namespace {

int gFailures = 0;

// A part's mark, after every error line of the parts before it: the handler holds its lines
// for a moment before it writes them.
void Mark(const char* part) {
  pf::WriteHeldXErrors(true);
  std::fprintf(stderr, "probe: %s\n", part);
}

void Check(bool ok, const char* what) {
  std::fprintf(stderr, "probe: %s %s\n", ok ? "ok:" : "FAILED:", what);
  if (!ok) ++gFailures;
}

void Pause(long ms) {
  const timespec t{ms / 1000, (ms % 1000) * 1000000};
  nanosleep(&t, nullptr);
}

// Waits up to 10 s for the window to be (or not be) on the screen.
bool WaitViewable(Display* display, Window window, bool viewable) {
  for (int i = 0; i < 500; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) &&
        (attributes.map_state == IsViewable) == viewable)
      return true;
    Pause(20);
  }
  return false;
}

int FocusOnUnmapped(Display* display, Window unmapped) {
  return pf::CatchXErrors(display,
                          [&] { XSetInputFocus(display, unmapped, RevertToParent, CurrentTime); });
}

std::atomic<bool> gMeet{false};
std::atomic<int> gDescribing{0};
std::atomic<bool> gFirstWaited{false};
std::atomic<bool> gTwoAtOnce{false};

}  // namespace

// The platform's call to describe an error comes here first (this program's own definition is
// the one its code links to); Xlib's is called after. Under `together meet` it sees whether two
// descriptions run at once: the first waits for another to begin, so that they meet for sure
// where nothing keeps them apart.
extern "C" int XGetErrorText(Display* display, int code, char* buffer, int length) {
  using Real = int (*)(Display*, int, char*, int);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "XGetErrorText"));
  if (gMeet.load()) {
    if (++gDescribing > 1) gTwoAtOnce.store(true);
    if (!gFirstWaited.exchange(true)) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (!gTwoAtOnce.load() && std::chrono::steady_clock::now() < until) Pause(1);
    }
    --gDescribing;
  }
  return real ? real(display, code, buffer, length) : 0;
}

namespace {

// Four connections' first errors at one moment, each read and described on its own thread.
int Together(bool meet) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
      SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) {
    std::fprintf(stderr, "probe: no X11 display\n");
    return 2;
  }
  pf::KeepXErrorsQuiet();
  gMeet.store(meet);
  constexpr int kThreads = 4;
  std::vector<Display*> displays;
  for (int i = 0; i < kThreads; ++i) {
    displays.push_back(XOpenDisplay(nullptr));
    if (!displays.back()) {
      std::fprintf(stderr, "probe: cannot open the display %d times\n", kThreads);
      return 2;
    }
  }
  const Window gone =
      XCreateSimpleWindow(displays[0], DefaultRootWindow(displays[0]), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(displays[0], gone);
  XSync(displays[0], False);
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (Display* display : displays) {
    threads.emplace_back([&ready, display, gone] {
      ++ready;
      while (ready.load() < kThreads) {
      }
      XMapWindow(display, gone);
      XSync(display, False);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (Display* display : displays) XCloseDisplay(display);
  pf::WriteHeldXErrors(true);
  if (gTwoAtOnce.load()) std::fprintf(stderr, "probe: two descriptions at once\n");
  std::fprintf(stderr, "probe: together done\n");
  return gTwoAtOnce.load() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "together") == 0)
    return Together(argc >= 3 && std::strcmp(argv[2], "meet") == 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
      SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) {
    std::fprintf(stderr, "probe: no X11 display\n");
    return 2;
  }
  pf::KeepXErrorsQuiet();
  Display* display = XOpenDisplay(nullptr);
  Display* other = XOpenDisplay(nullptr);
  if (!display || !other) {
    std::fprintf(stderr, "probe: cannot open the display twice\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  // Xlib hands out a connection's ids in turn, so this one names nothing from now on.
  const Window gone = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(display, gone);
  XSync(display, False);
  std::fprintf(stderr, "probe: gone window 0x%lx\n", gone);

  Mark("A");
  for (int i = 0; i < 10; ++i) XDestroyWindow(display, gone);
  for (int i = 0; i < 5; ++i) XMapWindow(display, gone);
  XSync(display, False);

  Mark("B");
  const Window unmapped = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
  XUnmapWindow(display, gone);  // sent before the catch, its error read inside it
  Check(FocusOnUnmapped(display, unmapped) == BadMatch,
        "the focus on an unmapped window: BadMatch");
  Check(pf::CatchXErrors(display, [&] { XMapWindow(display, unmapped); }) == 0,
        "a request that succeeds: no error");
  XUnmapWindow(display, unmapped);
  XSync(display, False);
  XSync(other, False);
  while (NextRequest(other) < NextRequest(display)) XNoOp(other);
  while (NextRequest(display) < NextRequest(other)) XNoOp(display);
  const unsigned long serial = NextRequest(display);
  Check(pf::CatchXErrors(display,
                         [&] {
                           XSetInputFocus(display, unmapped, RevertToParent, CurrentTime);
                           XFreePixmap(other, gone);
                           XSync(other, False);
                         }) == BadMatch &&
            LastKnownRequestProcessed(other) > serial,
        "a catch around a failing request on each of two connections: BadMatch");
  pf::WriteHeldXErrors(true);
  std::fprintf(stderr, "probe: both at serial %lu\n", serial);
  XUnmapWindow(display, unmapped);
  XSync(display, False);

  Mark("C");
  std::atomic<int> ready{0};
  std::thread failing([&] {
    ++ready;
    while (ready.load() < 2) {
    }
    for (int i = 0; i < 20; ++i) {
      XFreePixmap(other, gone);
      XSync(other, False);
    }
  });
  ++ready;
  while (ready.load() < 2) {
  }
  int caught = 0;
  for (int i = 0; i < 20; ++i) caught += FocusOnUnmapped(display, unmapped) == BadMatch;
  failing.join();
  Check(caught == 20, "20 catches beside another thread's errors: BadMatch each time");

  Mark("D");
  SDL_Window* window = SDL_CreateWindow("x error probe", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    std::fprintf(stderr, "probe: no SDL window on X11\n");
    return 2;
  }
  const Window shown = info.info.x11.window;
  // With no window manager SDL's show gives its window the focus itself: a SetInputFocus on
  // SDL's connection, sent but maybe not yet handled. A loaded server handled it after the
  // unmap below, from the other connection, once in a while: a BadMatch outside any catch, of
  // SDL's making. A round trip on SDL's connection has it handled while the window is shown.
  XSync(info.info.x11.display, False);
  Check(WaitViewable(display, shown, true), "SDL's window is on the screen");
  // Unmapped by another connection: SDL, whose events are not read, still counts it shown.
  XUnmapWindow(display, shown);
  XSync(display, False);
  Check(WaitViewable(display, shown, false), "SDL's window is off the screen");
  Check((SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0, "SDL still counts it shown");
  Check(!pf::FocusWindow(window), "no focus for the window unmapped behind SDL's back");
  XMapWindow(display, shown);
  XSync(display, False);
  Check(WaitViewable(display, shown, true), "SDL's window is on the screen again");
  Check(pf::FocusWindow(window), "the focus for the window on the screen");
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  Check(focus == shown, "the focus is there");

  Mark("E");
  XUnmapSubwindows(display, gone);
  XSync(display, False);

  SDL_DestroyWindow(window);
  XDestroyWindow(display, unmapped);
  XCloseDisplay(other);
  XCloseDisplay(display);
  pf::WriteHeldXErrors(true);
  std::fprintf(stderr, "probe: done, %d failed\n", gFailures);
  return gFailures == 0 ? 0 : 1;
}
