#pragma once
// A 16-bit picture in memory for drawing tests, its rows padded past the width so that
// anything that ignores the pitch shows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "tests/platform/rect_io.h"

struct Canvas {
  Canvas(int width, int height, uint16_t fill = 0)
      : width(width), height(height), pitchPixels(width + 5),
        pixels(static_cast<size_t>(pitchPixels) * height + 5, kGuard) {
    for (int y = 0; y < height; ++y) {
      std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(y) * pitchPixels, width, fill);
    }
  }
  pf::PixelTarget Target() {
    return pf::PixelTarget{pixels.data(), pitchPixels * 2, width, height};
  }
  uint16_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * pitchPixels + x]; }
  uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * pitchPixels + x]; }
  // True when the padding past each row is untouched.
  bool PaddingIntact() const {
    for (int y = 0; y < height; ++y) {
      for (int x = width; x < pitchPixels; ++x) {
        if (pixels[static_cast<size_t>(y) * pitchPixels + x] != kGuard) return false;
      }
    }
    return true;
  }
  int Count(uint16_t value) const {
    int n = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) n += At(x, y) == value;
    }
    return n;
  }
  // Bounding box of the pixels that are not `background` (left, top, right, bottom
  // exclusive); all zero when there are none.
  pf::Rect Bounds(uint16_t background = 0) const {
    pf::Rect r{width, height, 0, 0};
    bool any = false;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (At(x, y) == background) continue;
        any = true;
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
    }
    return any ? r : pf::Rect{};
  }

  static constexpr uint16_t kGuard = 0x5A5A;
  int width, height, pitchPixels;
  std::vector<uint16_t> pixels;
};
