// Shows a picture through the platform's present in the windowed program's window and reads
// the window back from the X server: exit 0 when every pixel shows exactly the RGB565 colour
// presented there (the picture holds every one of the 65536 colours).
//
//   picture_probe
//     for each of two windows made in turn, prints "renderer NAME" (SDL's renderer the present
//     uses, "none" when the platform's own present puts the picture into the window itself) and
//     "refresh HZ" (the display's refresh rate, 0 for none); then "picture exact" or how many
//     pixels differ.
//   picture_probe access-errors-elsewhere
//     the same with a handler of its own over the platform's X error handler all the while, as
//     SDL sets one for a moment around its own shared-memory requests: it keeps BadAccess
//     errors (a refused segment) to itself and passes on the rest. Prints "access errors
//     elsewhere N" at the end.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/window.h"

namespace {

constexpr int kWidth = 800, kHeight = 480;

uint16_t PatternAt(int x, int y) {
  const int i = y * kWidth + x;
  return static_cast<uint16_t>(i * 7 + (i >> 16));
}

std::atomic<int> gAccessErrors{0};
XErrorHandler gPlatformHandler = nullptr;

int KeepAccessErrors(Display* display, XErrorEvent* error) {
  if (error->error_code == BadAccess) {
    ++gAccessErrors;
    return 0;
  }
  return gPlatformHandler(display, error);
}

intptr_t IgnoreMessages(pf::WindowHandle, uint32_t, uintptr_t, intptr_t) { return 0; }

void Pause(long ms) {
  const timespec t{ms / 1000, (ms % 1000) * 1000000};
  nanosleep(&t, nullptr);
}

SDL_Window* TheWindow() {
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// One window: made, shown the picture, read back. Returns 0 when exact, 1 when not, 2 when it
// cannot be checked.
int CheckOneWindow() {
  pf::WindowConfig config;
  config.title = "picture probe";
  if (!pf::CreateMainWindow(config, IgnoreMessages)) return 2;
  std::vector<uint16_t> picture(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) picture[static_cast<size_t>(y) * kWidth + x] = PatternAt(x, y);
  // Presented for a while, so the window is mapped and shows it when it is read back.
  for (int k = 0; k < 60; ++k) {
    pf::Message message;
    while (pf::PeekMessage(&message, true)) {
    }
    pf::PresentPixels(picture.data(), kWidth * 2, kWidth, kHeight);
    Pause(16);
  }
  SDL_Window* window = TheWindow();
  if (!window) {
    std::printf("no window\n");
    return 2;
  }
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  SDL_RendererInfo info{};
  if (renderer && SDL_GetRendererInfo(renderer, &info) != 0) {
    std::printf("unknown renderer\n");
    return 2;
  }
  std::printf("renderer %s\n", renderer ? info.name : "none");
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0)
    std::printf("refresh %d\n", mode.refresh_rate);
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) {
    std::printf("not an X11 window\n");
    return 2;
  }
  XImage* image =
      XGetImage(wm.info.x11.display, wm.info.x11.window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  if (!image) {
    std::printf("cannot read the window\n");
    return 2;
  }
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // 8-bit channels back to 5, 6 and 5 bits: every widening of the 16-bit colour keeps
      // its top bits.
      const unsigned long p = XGetPixel(image, x, y);
      const auto shown = static_cast<uint16_t>((((p & image->red_mask) >> 16) >> 3) << 11 |
                                               (((p & image->green_mask) >> 8) >> 2) << 5 |
                                               ((p & image->blue_mask) >> 3));
      if (shown != PatternAt(x, y) && ++wrong <= 5)
        std::printf("(%d, %d) shows %04x, not %04x\n", x, y, shown, PatternAt(x, y));
    }
  }
  XDestroyImage(image);
  pf::DestroyMainWindow();
  if (wrong) {
    std::printf("picture: %d pixels differ\n", wrong);
    return 1;
  }
  std::printf("picture exact\n");
  return 0;
}

}  // namespace

// The window is made twice: one made again later presents the same way.
int main(int argc, char** argv) {
  const bool elsewhere = argc > 1 && std::strcmp(argv[1], "access-errors-elsewhere") == 0;
  if (elsewhere) {
    std::string reason;
    if (!pf::DisplayReachable(&reason)) return 2;  // the platform's handler is set
    gPlatformHandler = XSetErrorHandler(KeepAccessErrors);
  }
  for (int round = 0; round < 2; ++round) {
    const int result = CheckOneWindow();
    if (result != 0) return result;
  }
  if (elsewhere) std::printf("access errors elsewhere %d\n", gAccessErrors.load());
  return 0;
}
