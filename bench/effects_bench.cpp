// The software pixel effects on an open 800 x 480 screen: translucent and additive copies of
// explosion-sized pictures and the rotation of a 59 x 59 blade; of the blend, colour, zoom and
// warp blits the ones with float or box work per pixel, and the full-screen tunnel.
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
  for (auto _ : state)
    benchmark::DoNotOptimize(gvDraw::BlitHalf(100, 100, object, 0, 0, side, side));
  state.SetItemsProcessed(state.iterations() * side * side);
  gvDraw::ReleaseObject(object);
}

void Add(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const int object = Picture(side);
  for (auto _ : state)
    benchmark::DoNotOptimize(gvDraw::BlitAdd(100, 100, object, 0, 0, side, side));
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

void Alpha(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const int object = Picture(side);
  for (auto _ : state)
    benchmark::DoNotOptimize(gvDraw::BlitAlpha(100, 100, 0.3f, object, 0, 0, side, side));
  state.SetItemsProcessed(state.iterations() * side * side);
  gvDraw::ReleaseObject(object);
}

void AlphaGradient(benchmark::State& state) {
  const int object = Picture(160);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        gvDraw::BlitAlphaGradient(100, 100, 0.2f, 0.5f, 0.8f, 0, 0, 4, object, 0, 0, 160, 160));
  state.SetItemsProcessed(state.iterations() * 160 * 160);
  gvDraw::ReleaseObject(object);
}

// Box blur of a 60 x 60 picture by the box side n.
void Blur(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int object = Picture(60);
  for (auto _ : state)
    benchmark::DoNotOptimize(gvDraw::BlitBlur(100, 100, n, object, 0, 0, 60, 60));
  state.SetItemsProcessed(state.iterations() * 60 * 60);
  gvDraw::ReleaseObject(object);
}

// A perspective plane over a 320 x 240 rectangle.
void Plane(benchmark::State& state) {
  const int object = Picture(59);
  int angle = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(gvDraw::BlitPlane(100, 100, 420, 340, angle, 0.5f, 0.01f, 0.5f, 0.01f,
                                               1.0f, 0.8f, 0.6f, object, 0, 0, 59, 59));
    angle = (angle + 7) % 360;
  }
  state.SetItemsProcessed(state.iterations() * 320 * 240);
  gvDraw::ReleaseObject(object);
}

// The tunnel at its largest table, 640 x 480, drawn from a 256 x 256 texture.
void Warp(benchmark::State& state) {
  const int object = Picture(256);
  gvDraw::MakeWarp(256, 256, 640, 480, -1, -1, -1, 0, 0, 0);
  int offset = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(gvDraw::DrawWarp(80, 0, offset, offset * 2, object));
    ++offset;
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
  gvDraw::ReleaseObject(object);
}

BENCHMARK(Half)->Arg(60)->Arg(160);
BENCHMARK(Add)->Arg(60)->Arg(160);
BENCHMARK(Rotate);
BENCHMARK(Alpha)->Arg(60)->Arg(160);
BENCHMARK(AlphaGradient);
BENCHMARK(Blur)->Arg(3)->Arg(15)->Arg(45);
BENCHMARK(Plane);
BENCHMARK(Warp);

}  // namespace

BENCHMARK_MAIN();
