/*
 * Asks SDL for a window's native handles and hands out Wayland's two.
 */
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/wayland_picture.h"

namespace pf {

bool WaylandSurfaceOf(SDL_Window* window, wl_display** display, wl_surface** surface) {
  SDL_SysWMinfo info;
  // SDL checks this version before filling the rest, so it is set first.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND)
    return false;
  *display = info.info.wl.display;
  *surface = info.info.wl.surface;
  return *display && *surface;
}

}  // namespace pf
