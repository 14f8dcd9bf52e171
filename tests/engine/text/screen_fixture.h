#pragma once
// A test with the 800 x 480 screen open, and access to the pixels of the back buffer and of
// the engine objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "platform/gdi.h"
#include "platform/sjis.h"
#include "platform/surface.h"
#include "play/profile.h"
#include "tests/harness/fixture.h"
#include "tests/platform/rect_io.h"

// The wide screen open, with the pixels of its surfaces at hand.
class ScreenTest : public harness::ScreenTest {
 protected:
  // Pixels of a surface, row after row.
  static std::vector<uint16_t> Pixels(pf::Surface* surface) {
    std::vector<uint16_t> out;
    uint16_t* p = nullptr;
    int pitch = 0;
    if (pf::LockSurface(surface, &p, &pitch) != pf::kSurfaceOk) return out;
    const int w = pf::SurfaceWidth(surface), hgt = pf::SurfaceHeight(surface);
    for (int y = 0; y < hgt; ++y) {
      const uint16_t* row =
          reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(p) + y * pitch);
      out.insert(out.end(), row, row + w);
    }
    pf::UnlockSurface(surface);
    return out;
  }
  static uint16_t At(pf::Surface* surface, int x, int y) {
    uint16_t* p = nullptr;
    int pitch = 0;
    if (pf::LockSurface(surface, &p, &pitch) != pf::kSurfaceOk) return 0xDEAD;
    uint16_t v =
        reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(p) + y * pitch)[x];
    pf::UnlockSurface(surface);
    return v;
  }
  static void Set(pf::Surface* surface, int x, int y, uint16_t value) {
    uint16_t* p = nullptr;
    int pitch = 0;
    if (pf::LockSurface(surface, &p, &pitch) != pf::kSurfaceOk) return;
    reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(p) + y * pitch)[x] = value;
    pf::UnlockSurface(surface);
  }
  static pf::Surface* Object(int n) { return gDrawObjects[n].surface; }
  // Bounding box of the pixels that differ from `background` (all zero when none).
  static pf::Rect Bounds(pf::Surface* surface, uint16_t background = 0) {
    const std::vector<uint16_t> px = Pixels(surface);
    const int w = pf::SurfaceWidth(surface), hgt = pf::SurfaceHeight(surface);
    pf::Rect r{w, hgt, 0, 0};
    bool any = false;
    for (int y = 0; y < hgt; ++y) {
      for (int x = 0; x < w; ++x) {
        if (px[static_cast<size_t>(y) * w + x] == background) continue;
        any = true;
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
    }
    return any ? r : pf::Rect{};
  }
  static int Count(pf::Surface* surface, uint16_t value) {
    int n = 0;
    for (uint16_t p : Pixels(surface)) n += p == value;
    return n;
  }
  static std::string Sjis(const char* utf8) { return pf::Utf8ToSjis(utf8); }
};
