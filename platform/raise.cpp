#include "platform/raise.h"

#include <SDL.h>

#include <string>

#include "platform/instance_lock.h"
#include "platform/wayland.h"
#include "platform/x11.h"

namespace pf {
namespace {

// The times, from the request, by which the window must be back on the screen (a minimised
// one is mapped again by the window manager, some time after it is asked) and then the active
// one. Nothing waits for them: the game draws on meanwhile, so they can be long enough for a
// window manager on a busy machine, and yet the answer reaches the copy that asked well within
// the six seconds it waits.
constexpr uint32_t kBackOnScreenMillis = 3000;
constexpr uint32_t kActiveMillis = 4500;
// How often the window is looked at (about once a frame: each look asks the X server a few
// round trips, which a busy server answers slowly), and how many looks at least come before a
// wait is given up: a game that got little time from a busy machine has looked too rarely to
// tell.
constexpr uint32_t kLookMillis = 40;
constexpr int kLeastLooks = 10;

// How long after the window was given the keyboard it is watched (at least kLeastLooks looks):
// a window manager that moves the focus on a crossing of the pointer does so as soon as it reads
// that event, which the raise or the box's end made.
constexpr uint32_t kKeepMillis = 3000;

enum class Stage { Idle, BackOnScreen, Active };

struct Raise {
  Stage stage = Stage::Idle;
  uint32_t window = 0;    // SDL's id of the window being brought to the front
  uint32_t asked = 0;     // when the request came (SDL_GetTicks)
  uint32_t lastLook = 0;  // when the window was last looked at
  int looks = 0;          // looks in this stage
  bool x11 = false;
};

Raise gRaise;

// The watch over a window's keyboard focus after it was given (KeepFocus).
struct Keep {
  uint32_t window = 0;  // SDL's id of the window watched; 0 while none is
  uint32_t since = 0;   // when it was given the focus
  uint32_t lastLook = 0;
  int looks = 0;
};

Keep gKeep;

// One look at the watched window's focus, at most every kLookMillis: it takes the focus back
// where no window has it and the pointer is on the window, or where the window manager holds
// it for nobody (XKeepFocus); with the pointer elsewhere it looks again at the next pass. The
// watch ends once its time is over, when another client's window got the focus (the player or
// the desktop gave it there: it is not taken back), or when the window changes (a box opened: it
// has the focus now; once it closes the game's window is given the focus, and watched, anew).
void WatchFocus(SDL_Window* window) {
  if (!gKeep.window) return;
  if (!window || SDL_GetWindowID(window) != gKeep.window) {
    gKeep.window = 0;
    return;
  }
  const uint32_t now = SDL_GetTicks();
  if (now - gKeep.lastLook < kLookMillis) return;
  gKeep.lastLook = now;
  ++gKeep.looks;
  const bool over = gKeep.looks >= kLeastLooks && now - gKeep.since >= kKeepMillis;
  if (XKeepFocus(window) == XFocusNow::Elsewhere || over) gKeep.window = 0;
}

void Answer(RaiseAnswer answer) {
  gRaise.stage = Stage::Idle;
  AnswerRaiseRequest(answer);
}

void Enter(Stage stage) {
  gRaise.stage = stage;
  gRaise.looks = 0;
}

// Raises the window on the screen and gives it the keyboard; then waits for it to be active.
void TakeFront(SDL_Window* window) {
  if (gRaise.x11) {
    if (!XTakeFront(window)) return Answer(RaiseAnswer::NoWindow);
    KeepFocus(window);
  } else {
    SDL_RaiseWindow(window);
  }
  Enter(Stage::Active);
}

// Starts bringing the window to the front, within the time of a request that came at `asked`.
void Begin(SDL_Window* window, uint32_t asked) {
  gRaise.window = window ? SDL_GetWindowID(window) : 0;
  gRaise.asked = asked;
  gRaise.lastLook = SDL_GetTicks();
  if (!window || (SDL_GetWindowFlags(window) & (SDL_WINDOW_SHOWN | SDL_WINDOW_MINIMIZED)) == 0)
    return Answer(RaiseAnswer::NoWindow);
  std::string display;
  unsigned long id = 0;
  gRaise.x11 = X11WindowOf(window, &display, &id);
  if (!gRaise.x11) {
    // Elsewhere (Wayland) SDL's restore asks the compositor and does not wait.
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
    return TakeFront(window);
  }
  if (XWindowViewable(window)) return TakeFront(window);
  XAskToShow(window);
  Enter(Stage::BackOnScreen);
}

// Whether the window has the keyboard on Wayland without X: SDL's word, which it has from the
// compositor's events. Its focus is as of its last read of them, and a look often comes before
// the pass's own read, a frame or (on a busy machine) much longer after the last one. All the
// events that came since are read first (SDL's pump alone may hand out only those the last
// frame's drawing read, see ReadWaylandEvents), so that the keyboard another window has just
// taken from ours is not counted as ours. They stay in SDL's queue for the game or the box.
bool WaylandHasKeyboard(SDL_Window* window) {
  SDL_PumpEvents();
  ReadWaylandEvents(window);
  return SDL_GetKeyboardFocus() == window;
}

// One look at the window: whether the stage's wait is over, and what comes next.
void Look(SDL_Window* window, uint32_t now) {
  ++gRaise.looks;
  const bool late = gRaise.looks >= kLeastLooks;
  if (gRaise.stage == Stage::BackOnScreen) {
    if (XWindowViewable(window)) return TakeFront(window);
    if (late && now - gRaise.asked >= kBackOnScreenMillis) Answer(RaiseAnswer::NoWindow);
    return;
  }
  // On X11 the window manager's word; elsewhere SDL's: the keyboard is the window's only once
  // the compositor gave it.
  if (gRaise.x11 ? XWindowActive(window) : WaylandHasKeyboard(window))
    return Answer(RaiseAnswer::Raised);
  if (late && now - gRaise.asked >= kActiveMillis) Answer(RaiseAnswer::KeptBehind);
}

}  // namespace

void KeepFocus(SDL_Window* window) {
  std::string display;
  unsigned long id = 0;
  if (!X11WindowOf(window, &display, &id)) return;
  gKeep = Keep{SDL_GetWindowID(window), SDL_GetTicks(), SDL_GetTicks(), 0};
}

void AnswerFrontRequests(SDL_Window* window) {
  // A window manager that begins to manage the window (one started after it was mapped), or
  // one that starts, ends or crashes, may leave the keys with nobody: they are watched as after
  // a raise.
  if (window && XKeysMayHaveMoved(window)) KeepFocus(window);
  WatchFocus(window);
  if (TakeRaiseRequest()) {
    // A request while one is under way asks for the same: it is carried out anew, and both
    // copies that asked are answered within the first one's time.
    Begin(window, gRaise.stage == Stage::Idle ? SDL_GetTicks() : gRaise.asked);
    return;
  }
  if (gRaise.stage == Stage::Idle) return;
  if (!window || SDL_GetWindowID(window) != gRaise.window) return Begin(window, gRaise.asked);
  const uint32_t now = SDL_GetTicks();
  if (now - gRaise.lastLook < kLookMillis) return;
  gRaise.lastLook = now;
  Look(window, now);
}

}  // namespace pf
