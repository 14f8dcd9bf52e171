// The yardstick for the game's own cost: the least an SDL program showing the game's picture
// can do. One 800 x 480 window, one RGB565 streaming texture updated from memory and
// presented every frame, 60 frames a second on a fixed schedule (a late frame is caught up).
// Ends on Esc, on closing the window, or after the number of seconds given as its argument.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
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
  const double seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  constexpr int kWidth = 800, kHeight = 480;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565,
                                                      SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                                  : nullptr;
  if (!texture) return 1;
  std::vector<uint16_t> pixels(static_cast<size_t>(kWidth) * kHeight);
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
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        pixels[static_cast<size_t>(y) * kWidth + x] =
            static_cast<uint16_t>((x + y + frame) & 0xFFFF);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 2);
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
