// The full-screen scaling on the processor (the present where there is no graphics card)
// against memcpy of the same output, at the screen sizes the full-screen tests use.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "platform/scale.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

struct Case {
  std::vector<uint16_t> picture;
  std::vector<uint32_t> output, copy;
  pf::PictureFit fit;
};

Case MakeCase(int screenW, int screenH) {
  Case c;
  c.picture.resize(static_cast<size_t>(kWidth) * kHeight);
  std::mt19937 random(3);
  for (uint16_t& p : c.picture) p = static_cast<uint16_t>(random());
  c.fit = pf::FitPicture(screenW, screenH, kWidth, kHeight);
  c.output.resize(static_cast<size_t>(c.fit.width) * c.fit.height);
  c.copy.resize(c.output.size());
  return c;
}

void Scale(benchmark::State& state) {
  Case c = MakeCase(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  pf::PictureScaler scaler;
  scaler.Prepare(kWidth, kHeight, c.fit.width, c.fit.height, c.fit.factor);
  for (auto _ : state) {
    scaler.Scale(c.picture.data(), kWidth * 2, c.output.data(), c.fit.width * 4, {});
    benchmark::DoNotOptimize(c.output.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * c.output.size() * 4);
}

// The yardstick: copying the scaled picture once, as large as the output.
void MemcpyOutput(benchmark::State& state) {
  Case c = MakeCase(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    std::memcpy(c.copy.data(), c.output.data(), c.output.size() * 4);
    benchmark::DoNotOptimize(c.copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * c.output.size() * 4);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({800, 600})->Args({1024, 768})->Args({1280, 720})->Args({1366, 768});
  b->Args({1920, 1080})->Args({640, 480})->Args({768, 1024});
}

BENCHMARK(Scale)->Apply(Sizes);
BENCHMARK(MemcpyOutput)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
