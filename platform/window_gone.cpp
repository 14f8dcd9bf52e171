#include "platform/window_gone.h"

#include <SDL.h>
#include <errno.h>

#include <cstdint>
#include <cstdio>

#include "platform/instance_lock.h"
#include "platform/signal_wake.h"
#include "platform/system.h"
#include "platform/x11.h"

namespace pf {
namespace {

// A window destroyed by another client: where the display is ending, the display's own line and
// code are the truth. A server that ends destroys our windows as it closes its clients, and answers
// nothing after: the round trip made at once meets its end. So does XWayland's compositor as it
// ends (weston): its window manager's end destroys the windows it framed, and the compositor's end,
// which ends XWayland, comes after. That order is certain, not the time between: the manager's end
// is reported with the destroy (see XWindowManagerEndedWith), and then the game waits for the
// display's end. A display that outlives its manager that long (kDisplayEndWaitMillis) is taken as
// staying. Any other X server stays when a window manager that framed the window without a save-set
// ends: the window went with it, and the game ends at once, saying so.
constexpr int kDisplayEndWaitMillis = 30000;
bool gDestroyedTold = false;  // the window's destroy was told

// Waits up to kDisplayEndWaitMillis for the display's end, which ends the program there. A
// close asked meanwhile (SIGTERM, SIGINT) ends the wait at once; a second copy's request to come
// to the front is answered at once: this copy has no window left.
void WaitForDisplayEnd(SDL_Window* window) {
  const uint64_t until = SDL_GetTicks64() + kDisplayEndWaitMillis;
  for (;;) {
    // Emptied before the flags are read: a signal after this wakes the wait below at once.
    DrainSignalWakes();
    if (TakeRaiseRequest()) AnswerRaiseRequest(RaiseAnswer::NoWindow);
    const uint64_t now = SDL_GetTicks64();
    if (CloseRequestPending() || now >= until) return;
    if (XWaitForDisplayEnd(window, static_cast<int>(until - now), SignalWakeDescriptor())) return;
  }
}

}  // namespace

bool TellWindowDestroyed(SDL_Window* window) {
  if (gDestroyedTold || !XWindowDestroyed(window)) return false;
  gDestroyedTold = true;
  const char* why = "its window was destroyed by another program";
  if (XWindowManagerEndedWith(window)) {
    if (XServerEndsWithItsManager(window)) {
      WaitForDisplayEnd(window);
    } else {
      why = "its window manager ended and took the game's window with it";
    }
  }
  std::fprintf(stderr, "%s: %s; the game ends\n", program_invocation_short_name, why);
  return true;
}

void ForgetWindowDestroyedTold() { gDestroyedTold = false; }

// Whether a window that another program destroyed while the game waited for its first map had
// been mapped before: the map came while the game looked elsewhere (a window manager mapped it,
// and the player may have seen it, a moment before it went). The round trip of the look that
// met the destroy read every event that came before it: the server's word of the map waits in
// the connection's queue, or SDL read it already and its word that the window was shown waits in
// SDL's. SDL's events are not pumped here: the window's state can no longer be read, and SDL
// would take a change of its properties (the full screen asked for before the map) for its
// showing. Where it was shown the destroy is told at the game's first pass, as during play.
bool ShownBeforeItWasDestroyed(SDL_Window* window) {
  if (XMapNoticeQueued(window)) return true;
  SDL_Event events[256];
  const int count = SDL_PeepEvents(events, 256, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  const uint32_t id = SDL_GetWindowID(window);
  for (int i = 0; i < count; ++i)
    if (events[i].window.windowID == id && events[i].window.event == SDL_WINDOWEVENT_SHOWN)
      return true;
  return false;
}

}  // namespace pf
