// The colour-keyed copy of a square sprite onto a larger surface, for four kinds of sprite:
//  - solid: every pixel opaque;
//  - disc: an opaque disc filling the square, transparent in the corners;
//  - scattered: a third of the pixels transparent, spread over the whole square;
//  - real: the stage-1 boss picture of the generated art, scaled to the square.
// Each against SDL's keyed blit with and without run-length encoding and memcpy of the same
// rows, all on the same pixels, in one process; KeyedBlitRatios times ours, SDL's encoded
// blit and memcpy (between our very surfaces) in alternation and reports the ratios.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/window.h"

namespace {

constexpr int kDestinationSide = 1024;

enum Pattern { kSolid = 0, kDisc = 1, kScattered = 2, kReal = 3 };

// The stage-1 boss picture in RGB565 (black is transparent), once.
const SDL_Surface* RealPicture() {
  static SDL_Surface* picture = [] {
    const std::string path = std::string(SHOOTER_BINARY_DIR) + "/IMAGE/BOSS1.BMP";
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) return static_cast<SDL_Surface*>(nullptr);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
    SDL_FreeSurface(loaded);
    return converted;
  }();
  return picture;
}

// The sprite's pixels, side x side, row after row; empty when the real picture is missing.
std::vector<uint16_t> Sprite(Pattern pattern, int side) {
  std::vector<uint16_t> pixels(static_cast<size_t>(side) * side);
  const SDL_Surface* real = pattern == kReal ? RealPicture() : nullptr;
  if (pattern == kReal && !real) return {};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      uint16_t v = 0;
      const uint16_t colour = static_cast<uint16_t>(0x8000 | (x * 31 + y * 17));
      if (pattern == kSolid) {
        v = colour;
      } else if (pattern == kDisc) {
        const int dx = 2 * x + 1 - side, dy = 2 * y + 1 - side;
        v = dx * dx + dy * dy <= side * side ? colour : 0;
      } else if (pattern == kScattered) {
        v = (x * 7 + y * 3) % 3 == 0 ? 0 : colour;
      } else {
        const int sx = x * real->w / side, sy = y * real->h / side;
        v = reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(real->pixels) +
                                              sy * real->pitch)[sx];
      }
      pixels[static_cast<size_t>(y) * side + x] = v;
    }
  }
  return pixels;
}

// Our surfaces: the sprite with colour key 0 and a destination to copy it onto.
struct Ours {
  pf::Display* display;
  pf::Surface* source;
  pf::Surface* destination;
  int side;
  Ours(const std::vector<uint16_t>& sprite, int side) : side(side) {
    pf::SetHeadless(true);
    display = pf::OpenDisplay();
    source = pf::CreateSurface(display, side, side, pf::SurfaceMemory::System);
    destination =
        pf::CreateSurface(display, kDestinationSide, kDestinationSide, pf::SurfaceMemory::System);
    uint16_t* pixels = nullptr;
    int pitch = 0;
    pf::LockSurface(source, &pixels, &pitch);
    for (int y = 0; y < side; ++y)
      std::memcpy(reinterpret_cast<uint8_t*>(pixels) + y * pitch,
                  &sprite[static_cast<size_t>(y) * side], static_cast<size_t>(side) * 2);
    pf::UnlockSurface(source);
    pf::SetColorKey(source, 0);
  }
  ~Ours() {
    pf::ReleaseSurface(source);
    pf::ReleaseSurface(destination);
    pf::CloseDisplay(display);
  }
  void Blit(int x) { pf::BltFast(destination, x, 3, source, pf::Rect{0, 0, side, side}, true); }
};

// The same with SDL's surfaces and keyed blit, run-length encoded or not.
struct Sdl {
  SDL_Surface* source;
  SDL_Surface* destination;
  int side;
  Sdl(const std::vector<uint16_t>& sprite, int side, bool rle) : side(side) {
    source = SDL_CreateRGBSurfaceWithFormat(0, side, side, 16, SDL_PIXELFORMAT_RGB565);
    destination = SDL_CreateRGBSurfaceWithFormat(0, kDestinationSide, kDestinationSide, 16,
                                                 SDL_PIXELFORMAT_RGB565);
    for (int y = 0; y < side; ++y)
      std::memcpy(static_cast<uint8_t*>(source->pixels) + y * source->pitch,
                  &sprite[static_cast<size_t>(y) * side], static_cast<size_t>(side) * 2);
    SDL_SetColorKey(source, SDL_TRUE, 0);
    SDL_SetSurfaceRLE(source, rle ? 1 : 0);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  }
  ~Sdl() {
    SDL_FreeSurface(source);
    SDL_FreeSurface(destination);
  }
  void Blit(int x) {
    SDL_Rect from{0, 0, side, side};
    SDL_Rect to{x, 3, side, side};
    SDL_BlitSurface(source, &from, destination, &to);
  }
};

// memcpy of every row of the square, whatever its pixels.
struct Rows {
  std::vector<uint16_t> source;
  std::vector<uint16_t> destination;
  int side;
  Rows(const std::vector<uint16_t>& sprite, int side)
      : source(sprite), destination(static_cast<size_t>(kDestinationSide) * kDestinationSide),
        side(side) {}
  void Blit(int x) {
    for (int y = 0; y < side; ++y)
      std::memcpy(&destination[static_cast<size_t>(y + 3) * kDestinationSide + x],
                  &source[static_cast<size_t>(y) * side], static_cast<size_t>(side) * 2);
  }
};

// memcpy of every row of the square between the very pixels of our surfaces: the same
// addresses, so the comparison is not swayed by where each one's memory happens to lie (a
// store and a later load 4 KiB apart hold each other up).
struct RowsOfOurs {
  const uint8_t* source;
  int sourcePitch;
  uint8_t* destination;
  int destinationPitch;
  int side;
  explicit RowsOfOurs(Ours& ours) : side(ours.side) {
    uint16_t* pixels = nullptr;
    pf::LockSurface(ours.source, &pixels, &sourcePitch);
    source = reinterpret_cast<const uint8_t*>(pixels);
    pf::UnlockSurface(ours.source);
    pf::LockSurface(ours.destination, &pixels, &destinationPitch);
    destination = reinterpret_cast<uint8_t*>(pixels);
    pf::UnlockSurface(ours.destination);
  }
  void Blit(int x) {
    for (int y = 0; y < side; ++y)
      std::memcpy(destination + (y + 3) * destinationPitch + x * 2, source + y * sourcePitch,
                  static_cast<size_t>(side) * 2);
  }
};

template <typename Copy, typename... Extra>
void Run(benchmark::State& state, bool anyPattern, Extra... extra) {
  const int side = static_cast<int>(state.range(0));
  const std::vector<uint16_t> sprite =
      Sprite(anyPattern ? kSolid : static_cast<Pattern>(state.range(1)), side);
  if (sprite.empty()) {
    state.SkipWithError("no generated art in the build folder");
    return;
  }
  Copy copy(sprite, side, extra...);
  int x = 0;
  for (auto _ : state) {
    copy.Blit(x);
    x = (x + 1) & 7;  // every alignment of the destination
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}

void OurKeyedBlit(benchmark::State& state) { Run<Ours>(state, false); }
void SdlRleKeyedBlit(benchmark::State& state) { Run<Sdl>(state, false, true); }
void SdlPlainKeyedBlit(benchmark::State& state) { Run<Sdl>(state, false, false); }
void MemcpyRows(benchmark::State& state) { Run<Rows>(state, true); }

// The three side by side: each round times a batch of our copies, of SDL's run-length
// encoded copies and of row memcpys in turn, so a busy machine slows all three alike. The
// counters are the best batch of each, per copy, and our time as a multiple of theirs.
void KeyedBlitRatios(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::vector<uint16_t> sprite = Sprite(static_cast<Pattern>(state.range(1)), side);
  if (sprite.empty()) {
    state.SkipWithError("no generated art in the build folder");
    return;
  }
  Ours ours(sprite, side);
  Sdl rle(sprite, side, true);
  RowsOfOurs rows(ours);
  const int batch = std::max(8, 262144 / (side * side));
  double best[3] = {1e30, 1e30, 1e30};
  auto time = [batch](auto& copy) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) {
      copy.Blit(i & 7);
      benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
               .count() /
           batch;
  };
  for (auto _ : state) {
    best[0] = std::min(best[0], time(ours));
    best[1] = std::min(best[1], time(rle));
    best[2] = std::min(best[2], time(rows));
  }
  state.counters["ours_ns"] = best[0];
  state.counters["sdl_rle_ns"] = best[1];
  state.counters["memcpy_ns"] = best[2];
  state.counters["ours_per_rle"] = best[0] / best[1];
  state.counters["ours_per_memcpy"] = best[0] / best[2];
}

// Arguments: the side in pixels, then the pattern (0 solid, 1 disc, 2 scattered, 3 real).
void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"side", "pattern"});
  for (int pattern : {kSolid, kDisc, kScattered, kReal})
    for (int side : {16, 32, 64, 128, 256}) b->Args({side, pattern});
}

BENCHMARK(OurKeyedBlit)->Apply(Sizes);
BENCHMARK(SdlRleKeyedBlit)->Apply(Sizes);
BENCHMARK(SdlPlainKeyedBlit)->Apply(Sizes);
BENCHMARK(MemcpyRows)->ArgNames({"side"})->Arg(16)->Arg(32)->Arg(64)->Arg(128)->Arg(256);
BENCHMARK(KeyedBlitRatios)->Apply(Sizes)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
