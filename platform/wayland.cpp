#include "platform/wayland.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <wayland-client-core.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/display_lost.h"

namespace pf {
namespace {

std::string gName = "wayland-0";
std::atomic<wl_display*> gDisplay{nullptr};

// Called by SDL for every event it queues, on the thread that queues it: a quit event that
// follows a broken connection comes from SDL's event pump, on the game's thread. The library
// keeps the connection's error from the moment a read or a write on it failed (the compositor
// closed its end, a protocol error), before SDL sends the quit; a player's quit finds none.
int OnSdlEvent(void*, SDL_Event* event) {
  if (event->type != SDL_QUIT) return 1;
  wl_display* display = gDisplay.load();
  if (display && wl_display_get_error(display) != 0)
    EndForLostDisplay(LostDisplay::Wayland, gName.c_str());
  return 1;
}

}  // namespace

void NoteWaylandDisplayName() {
  gDisplay.store(nullptr);  // a connection of SDL's made before has ended with its video system
  const char* socket = std::getenv("WAYLAND_SOCKET");
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if (socket && *socket) gName = std::string("inherited socket ") + socket;
  else if (display && *display) gName = display;
  else gName = "wayland-0";
}

void WatchWaylandDisplay(SDL_Window* window) {
  if (!window) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND ||
      !info.info.wl.display)
    return;
  gDisplay.store(info.info.wl.display);
  static const bool watching = (SDL_AddEventWatch(OnSdlEvent, nullptr), true);
  (void)watching;
}

}  // namespace pf
