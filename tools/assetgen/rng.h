// Deterministic random numbers and tileable noise for the generator: the same seed gives the
// same pictures, sounds and music on every run and every machine.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace assetgen {

// SplitMix64: small, fast and fully specified.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  explicit Rng(std::string_view name) : state_(Hash(name)) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  int Int(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool Chance(double p) { return Uniform() < p; }

  static std::uint64_t Hash(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : s) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
    return h;
  }

 private:
  std::uint64_t state_;
};

// Integer lattice hash in [0, 1).
inline double LatticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0;
}

inline int WrapIndex(int i, int period) {
  if (period <= 0) return i;
  int m = i % period;
  return m < 0 ? m + period : m;
}

// Value noise in [0, 1) on a lattice of unit cells, repeating every periodX by periodY cells
// (a period of 0 means no repeat).
inline double ValueNoise(double x, double y, int periodX, int periodY, std::uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  double tx = x - fx, ty = y - fy;
  tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
  ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
  const int x0 = WrapIndex(ix, periodX), x1 = WrapIndex(ix + 1, periodX);
  const int y0 = WrapIndex(iy, periodY), y1 = WrapIndex(iy + 1, periodY);
  const double a = LatticeValue(x0, y0, seed), b = LatticeValue(x1, y0, seed);
  const double c = LatticeValue(x0, y1, seed), d = LatticeValue(x1, y1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Fractal sum of value noise over octaves; x and y are in pixels, cell is the size of the
// coarsest lattice cell in pixels, and tileW/tileH (0: none) the pixel period to repeat at.
// tileW and tileH must be multiples of cell. Result roughly in [0, 1].
inline double Fbm(double x, double y, double cell, int octaves, std::uint32_t seed, int tileW = 0,
                  int tileH = 0) {
  double sum = 0, amp = 0.5, norm = 0;
  double scale = 1.0 / cell;
  int px = tileW > 0 ? static_cast<int>(std::lround(tileW / cell)) : 0;
  int py = tileH > 0 ? static_cast<int>(std::lround(tileH / cell)) : 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp *
           ValueNoise(x * scale, y * scale, px, py, seed + 101u * static_cast<std::uint32_t>(o));
    norm += amp;
    amp *= 0.5;
    scale *= 2;
    px *= 2;
    py *= 2;
  }
  return sum / norm;
}

}  // namespace assetgen
