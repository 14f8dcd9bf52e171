#include "platform/video_start.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/wayland.h"
#include "platform/window.h"
#include "platform/x11.h"

namespace pf {
namespace {

// Whether a Wayland display could be reached at all: its library finds one only through an
// inherited socket, an absolute WAYLAND_DISPLAY or an absolute runtime folder.
bool WaylandReachable() {
  const char* socket = std::getenv("WAYLAND_SOCKET");
  const char* display = std::getenv("WAYLAND_DISPLAY");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return (socket && *socket) || (display && display[0] == '/') || (runtime && runtime[0] == '/');
}

// Why the last start of the video system was refused before SDL's (empty: it was not).
std::string gVideoRefused;

}  // namespace

bool InitVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  gVideoRefused.clear();
  NoteWaylandDisplayName();
  // Without a runtime folder (a root shell, su, a container) the Wayland library writes an
  // error line of its own when SDL tries that driver, before the game's one line about the
  // display: SDL then tries every driver but that one, unless the user chose the drivers.
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  const bool userChose = chosen && *chosen;
  bool skipWayland = !userChose && !WaylandReachable();
  // SDL tries X first where there is an X display, unless Wayland is asked for first.
  const char* x11 = std::getenv("DISPLAY");
  const bool waylandFirst = userChose && std::strncmp(chosen, "wayland", 7) == 0;
  const bool waylandLikely = !(x11 && *x11) || waylandFirst;
  // SDL's Wayland start crashes on a compositor without a seat. Where SDL would come to Wayland
  // first (no X display, or Wayland asked for first), the game says so and ends; where X comes
  // first, SDL tries X and every other driver, but not that start.
  if (!skipWayland && WaylandReachable() && (!userChose || std::strstr(chosen, "wayland")) &&
      WaylandSeatMissing(&gVideoRefused)) {
    if (waylandLikely) {
      SDL_SetError("%s", gVideoRefused.c_str());
      return false;
    }
    gVideoRefused.clear();
    skipWayland = true;
  }
  if (skipWayland) {
    // The user's own list, where there is one, wins over an ordinary hint: this one overrides it.
    std::string all = userChose ? chosen : "";
    for (int i = 0; !userChose && i < SDL_GetNumVideoDrivers(); ++i)
      all += std::string(",") + SDL_GetVideoDriver(i);
    std::string drivers;
    for (size_t at = 0; at <= all.size();) {
      const size_t end = std::min(all.find(',', at), all.size());
      const std::string name = all.substr(at, end - at);
      at = end + 1;
      if (!name.empty() && name != "wayland") drivers += (drivers.empty() ? "" : ",") + name;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  }
  // On Wayland SDL draws no title bars itself but through libdecor, whose frames go on sending
  // SDL events for a window after another one (a box) has come and gone, into memory SDL has
  // freed: the program crashes at a click. So the windows go without it; a compositor that
  // decorates windows itself still gives them a title bar. A user's own setting is kept.
  SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
  // SDL's X11 driver opens its connection as the video starts: a server that ends meanwhile
  // must meet our handlers already (Xlib's default writes two lines of its own and exits).
  KeepXErrorsQuiet();
  PrepareCompositorWatch(!skipWayland && waylandLikely);
  bool ok;
  {
    CompositorWait waiting;
    CompositorCrashGuard guard;
    ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  if (skipWayland) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!ok) EndIfCompositorGone();  // a start that failed because the compositor ended
  if (ok) KeepXErrorsQuiet();
  if (ok) WatchXEvents();
  if (ok) XLetSdlAskForBorders();
  if (ok) StartCompositorWatch();
  return ok;
}

namespace {

// Whether the screen holds the picture's colours: a palette of 256 (8 bits a pixel) or fewer
// shows nothing the present draws. When not, says so in *reason.
bool ScreenShowsTheColours(std::string* reason) {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || SDL_BITSPERPIXEL(mode.format) >= 15) return true;
  // SDL describes no palette's pixels (their format is unknown to it): X tells their depth.
  int depth = XScreenDepth();
  if (depth == 0 && mode.format != SDL_PIXELFORMAT_UNKNOWN) depth = SDL_BITSPERPIXEL(mode.format);
  if (depth <= 0 || depth >= 15) return true;
  *reason = "the screen shows " + std::to_string(1 << depth) + " colours (" +
            std::to_string(depth) + " bits a pixel); the game needs thousands (15 bits or more)";
  return false;
}

}  // namespace

bool DisplayReachable(std::string* reason) {
  if (IsHeadless()) return true;
  if (!InitVideo()) {
    *reason = gVideoRefused.empty()
                  ? std::string("the video system did not start: ") + SDL_GetError()
                  : gVideoRefused;
    return false;
  }
  // SDL falls back to drivers that show nothing when no display answers.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0) {
    if (ScreenShowsTheColours(reason)) return true;
    EndXStartQuestions();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (requested && driver && std::strstr(requested, driver)) {
    *reason = std::string("SDL_VIDEODRIVER=") + requested + " shows no window";
  } else if (x11 && *x11) {
    *reason = std::string("cannot open the X display \"") + x11 + "\"";
  } else if (wayland && *wayland) {
    *reason = std::string("cannot open the Wayland display \"") + wayland + "\"";
  } else {
    *reason = "DISPLAY is not set";
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return false;
}

}  // namespace pf
