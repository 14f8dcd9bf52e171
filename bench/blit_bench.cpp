// The colour-keyed copy of a square sprite (a third of its pixels transparent) onto a larger
// surface: our copy, SDL's keyed blit without RLE, and memcpy of the same rows.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/surface.h"
#include "platform/window.h"

namespace {

constexpr int kDestinationSide = 1024;

uint16_t SpritePixel(int x, int y) {
  return (x * 7 + y * 3) % 3 == 0 ? 0 : static_cast<uint16_t>(0x8000 | (x * 31 + y * 17));
}

struct Ours {
  pf::Display* display;
  pf::Surface* source;
  pf::Surface* destination;
  explicit Ours(int side) {
    pf::SetHeadless(true);
    display = pf::OpenDisplay();
    source = pf::CreateSurface(display, side, side, pf::SurfaceMemory::System);
    destination = pf::CreateSurface(display, kDestinationSide, kDestinationSide, pf::SurfaceMemory::System);
    uint16_t* pixels = nullptr;
    int pitch = 0;
    pf::LockSurface(source, &pixels, &pitch);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch)[x] = SpritePixel(x, y);
    pf::UnlockSurface(source);
    pf::SetColorKey(source, 0);
  }
  ~Ours() {
    pf::ReleaseSurface(source);
    pf::ReleaseSurface(destination);
    pf::CloseDisplay(display);
  }
};

void OurKeyedBlit(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Ours ours(side);
  int x = 0;
  for (auto _ : state) {
    pf::BltFast(ours.destination, x, 3, ours.source, pf::Rect{0, 0, side, side}, true);
    x = (x + 1) & 7;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}

void SdlKeyedBlit(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, side, side, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* destination =
      SDL_CreateRGBSurfaceWithFormat(0, kDestinationSide, kDestinationSide, 16, SDL_PIXELFORMAT_RGB565);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(source->pixels) + y * source->pitch)[x] =
          SpritePixel(x, y);
  SDL_SetColorKey(source, SDL_TRUE, 0);
  SDL_SetSurfaceRLE(source, 0);
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  int x = 0;
  for (auto _ : state) {
    SDL_Rect from{0, 0, side, side};
    SDL_Rect to{x, 3, side, side};
    SDL_BlitSurface(source, &from, destination, &to);
    x = (x + 1) & 7;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * side * side);
  SDL_FreeSurface(source);
  SDL_FreeSurface(destination);
}

void MemcpyRows(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  std::vector<uint16_t> source(static_cast<size_t>(side) * side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) source[static_cast<size_t>(y) * side + x] = SpritePixel(x, y);
  std::vector<uint16_t> destination(static_cast<size_t>(kDestinationSide) * kDestinationSide);
  int x = 0;
  for (auto _ : state) {
    for (int y = 0; y < side; ++y)
      std::memcpy(&destination[static_cast<size_t>(y + 3) * kDestinationSide + x],
                  &source[static_cast<size_t>(y) * side], static_cast<size_t>(side) * 2);
    x = (x + 1) & 7;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}

#define SIZES Arg(16)->Arg(32)->Arg(64)->Arg(128)->Arg(640)
BENCHMARK(OurKeyedBlit)->SIZES;
BENCHMARK(SdlKeyedBlit)->SIZES;
BENCHMARK(MemcpyRows)->SIZES;

}  // namespace

BENCHMARK_MAIN();
