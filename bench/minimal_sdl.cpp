// The yardstick for the game's own cost: the least an SDL program showing the game's picture
// can do. One 800 x 480 window, one RGB565 streaming texture updated from memory and
// presented every frame, 60 frames a second on a fixed schedule (a late frame is caught up).
// With --full-screen, as the least full-screen program: an 800 x 600 picture on a window over
// the whole desktop, scaled by SDL's default renderer to fit (a logical size, linear filter).
// Ends on Esc, on closing the window, or after the number of seconds given as its argument.
//
//   bench_minimal_sdl [SECONDS] [--full-screen]
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

int64_t Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 0.0;
  bool fullScreen = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--full-screen") == 0) fullScreen = true;
    else seconds = std::atof(argv[i]);
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const int width = 800, height = fullScreen ? 600 : 480;
  if (fullScreen) SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Without a window manager the X server keeps a window at the size it was made with: the
  // full-screen window is made over the whole screen, so that it covers it either way.
  SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
  if (fullScreen && SDL_GetDisplayBounds(0, &area) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("minimal", area.x, area.y, area.w, area.h,
                       fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS : 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (renderer && fullScreen) SDL_RenderSetLogicalSize(renderer, width, height);
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565,
                                                      SDL_TEXTUREACCESS_STREAMING, width, height)
                                  : nullptr;
  if (!texture) return 1;
  std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
  constexpr int64_t kPeriod = 1000000000 / 60;
  const int64_t start = Now();
  int64_t due = start;
  bool running = true;
  for (int frame = 0; running; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE))
        running = false;
    }
    // A band that moves every frame, so every frame's picture differs.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels[static_cast<size_t>(y) * width + x] =
            static_cast<uint16_t>((x + y + frame) & 0xFFFF);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 2);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (seconds > 0 && Now() - start > static_cast<int64_t>(seconds * 1e9)) running = false;
    due += kPeriod;
    if (Now() - due > kPeriod) due = Now();  // far behind: start the schedule again
    const timespec until{static_cast<time_t>(due / 1000000000),
                         static_cast<long>(due % 1000000000)};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
