#pragma once
// Small pictures with known pixels on an open 800 x 480 screen, for the blend, colour,
// rotation and warp blits.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/draw/draw.h"
#include "platform/surface.h"
#include "tests/harness/fixture.h"

namespace effects_test {

// A 5-6-5 pixel from its field values.
inline uint16_t Rgb(int r, int g, int b) { return static_cast<uint16_t>(r << 11 | g << 5 | b); }

// A 5-6-5 pixel from 5-bit values, as the 5-bit effects write it (green's lowest bit 0).
inline uint16_t Rgb5(int r, int g, int b) { return Rgb(r, g * 2, b); }

using PixelFn = std::function<uint16_t(int x, int y)>;

// A picture object filled by fn; its number.
inline int MakePicture(int width, int height, const PixelFn& fn) {
  const int object = gvDraw::CreateObject(width, height, 1);
  pf::Surface* s = draw_internal::ObjectSurface(object);
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(s, &pixels, &pitch) != pf::kSurfaceOk) return object;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch)[x] = fn(x, y);
  pf::UnlockSurface(s);
  return object;
}

// The whole back buffer, row after row.
inline std::vector<uint16_t> BackCopy() {
  std::vector<uint16_t> out;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(gBackBuffer, &pixels, &pitch) != pf::kSurfaceOk) return out;
  for (int y = 0; y < gScreenHeight; ++y) {
    const auto* row =
        reinterpret_cast<const uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch);
    out.insert(out.end(), row, row + gScreenWidth);
  }
  pf::UnlockSurface(gBackBuffer);
  return out;
}

// A harness with the screen open.
using Screen = harness::ScreenTest;

}  // namespace effects_test
