// The software pixel effects on an open 800 x 480 screen: translucent and additive copies of
// explosion-sized pictures and the rotation of a 59 x 59 blade.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/draw/draw.h"
#include "engine/system/globals.h"
#include "engine/system/system.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {

// Opens the screen once, headless, and makes a picture of the given side.
int Picture(int side) {
  static bool open = false;
  if (!open) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pf::SetHeadless(true);
    pf::WindowConfig config;
    config.title = "bench";
    gMainWindow = pf::CreateMainWindow(config, nullptr);
    gFullScreen = 0;
    open = gvDraw::Screen(800, 480, 2) == 1;
  }
  const int object = gvDraw::CreateObject(side, side, 1);
  uint16_t* pixels = nullptr;
  int pitch = 0;
  pf::Surface* s = draw_internal::ObjectSurface(object);
  if (pf::LockSurface(s, &pixels, &pitch) == pf::kSurfaceOk) {
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch)[x] =
            (x + y) % 4 == 0 ? 0 : static_cast<uint16_t>(x * 97 + y * 13);
    pf::UnlockSurface(s);
  }
  return object;
}

void Half(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const int object = Picture(side);
  for (auto _ : state) benchmark::DoNotOptimize(gvDraw::BlitHalf(100, 100, object, 0, 0, side, side));
  state.SetItemsProcessed(state.iterations() * side * side);
  gvDraw::ReleaseObject(object);
}

void Add(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const int object = Picture(side);
  for (auto _ : state) benchmark::DoNotOptimize(gvDraw::BlitAdd(100, 100, object, 0, 0, side, side));
  state.SetItemsProcessed(state.iterations() * side * side);
  gvDraw::ReleaseObject(object);
}

void Rotate(benchmark::State& state) {
  const int object = Picture(59);
  int angle = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(gvDraw::BlitRotate(100, 100, 159, 159, angle, object, 0, 0, 59, 59));
    angle = (angle + 7) % 360;
  }
  state.SetItemsProcessed(state.iterations() * 59 * 59);
  gvDraw::ReleaseObject(object);
}

BENCHMARK(Half)->Arg(60)->Arg(160);
BENCHMARK(Add)->Arg(60)->Arg(160);
BENCHMARK(Rotate);

}  // namespace

BENCHMARK_MAIN();
