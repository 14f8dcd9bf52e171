// Filters that rework what is already on the back buffer: rising smoke, a soft blur (both
// optionally fading), 2x and 4x magnifiers through the work buffer, a mosaic disc and grain.
// Each works on a rectangle x, y, w, h of the back buffer in place; the rectangle must lie
// inside the back buffer (the smoke also reads the row below it), otherwise nothing changes.
#include <algorithm>
#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/draw/picture_frame.h"
#include "engine/system/random.h"

using draw_internal::RowOf;

namespace {

constexpr int kRandomBytes = static_cast<int>(sizeof gRandomBytes);

// One effect's position in gRandomBytes, kept between calls; past the last entry it jumps to
// a random place among the first thousand.
struct RandomCursor {
  int position = 0;
  int Peek() const { return gRandomBytes[position]; }
  void Advance() {
    if (++position >= kRandomBytes) position = Rand() % 1000;
  }
  int Next() {
    const int q = Peek();
    Advance();
    return q;
  }
};

// The smoke's state: where it reads gRandomBytes and how long the current run of blurred
// pixels is.
struct SmokeState {
  RandomCursor cursor;
  int run = 0;
};

SmokeState gSmokeState, gSmokeFadeState;
RandomCursor gNoiseCursor, gNoiseRGBCursor;

// Which 5-bit channels fall by one after an average (or take the grain).
struct Channels {
  bool r, g, b;
};
constexpr Channels kNone{false, false, false};
constexpr Channels kAll{true, true, true};

Channels Flags(int r, int g, int b) { return Channels{r != 0, g != 0, b != 0}; }

uint16_t From5(int r, int g, int b) {
  return static_cast<uint16_t>(r << gRedShift5 | g << gGreenShift5 | b << gBlueShift5);
}

// The per-channel average of four pixels, rounded down, each chosen channel then lowered by 1
// unless already 0.
uint16_t Average(uint16_t p1, uint16_t p2, uint16_t p3, uint16_t p4, Channels fade) {
  const uint8_t *a = gPixelRgb[p1], *b = gPixelRgb[p2], *c = gPixelRgb[p3], *d = gPixelRgb[p4];
  int ch[3];
  const bool f[3] = {fade.r, fade.g, fade.b};
  for (int i = 0; i < 3; ++i) {
    ch[i] = (a[i] + b[i] + c[i] + d[i]) >> 2;
    if (f[i] && ch[i] > 0) --ch[i];
  }
  return From5(ch[0], ch[1], ch[2]);
}

pf::Surface* BackBuffer() { return draw_internal::ScreenReady() ? gBackBuffer : nullptr; }

// The rectangle, with `below` extra rows under it, lies inside the surface.
bool InsideSurface(const pf::Surface* s, int x, int y, int w, int h, int below) {
  return x >= 0 && y >= 0 && w >= 0 && h >= 0 && int64_t{x} + w <= pf::SurfaceWidth(s) &&
         int64_t{y} + h + below <= pf::SurfaceHeight(s);
}

// The back buffer locked for one filter.
struct BackLock {
  pf::Surface* surface;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  bool Take() { return pf::LockSurface(surface, &pixels, &pitch) == pf::kSurfaceOk; }
  void Give() { pf::UnlockSurface(surface); }
  uint16_t* Row(int64_t y) { return RowOf(pixels, pitch, y); }
};

// Rising smoke: every inner pixel takes the pixel below it, blurred in runs whose lengths come
// from gRandomBytes.
int SmokeRect(SmokeState& state, Channels fade, int x, int y, int w, int h) {
  pf::Surface* back = BackBuffer();
  if (!back) return 0;
  // Narrower or lower than 3 pixels there is nothing inside; otherwise the row under the
  // rectangle is read too.
  const bool inner = w >= 3 && h >= 3;
  if (!InsideSurface(back, x, y, w, h, inner ? 1 : 0)) return 1;
  BackLock lock{back};
  if (!lock.Take()) return 0;
  for (int64_t r = 1; inner && r <= int64_t{h} - 2; ++r) {
    uint16_t* target = lock.Row(y + r) + x;
    const uint16_t* under = lock.Row(y + r + 1) + x;
    const uint16_t* under2 = lock.Row(y + r + 2) + x;
    for (int64_t c = 1; c <= int64_t{w} - 2; ++c) {
      state.run += 1;
      if (state.run < state.cursor.Peek()) {
        target[c] = Average(under[c - 1], under[c + 1], target[c], under2[c], fade);
      } else {
        target[c] = under[c];
        state.run = 0;
        state.cursor.Advance();
      }
    }
  }
  lock.Give();
  return 1;
}

// Four-neighbour blur in place: the left and upper neighbours already hold their new values.
int SoftenRect(Channels fade, int x, int y, int w, int h) {
  pf::Surface* back = BackBuffer();
  if (!back) return 0;
  if (!InsideSurface(back, x, y, w, h, 0)) return 1;
  BackLock lock{back};
  if (!lock.Take()) return 0;
  for (int64_t r = 1; r <= int64_t{h} - 2; ++r) {
    uint16_t* above = lock.Row(y + r - 1) + x;
    uint16_t* row = lock.Row(y + r) + x;
    uint16_t* under = lock.Row(y + r + 1) + x;
    for (int64_t c = 1; c <= int64_t{w} - 2; ++c)
      row[c] = Average(row[c - 1], row[c + 1], above[c], under[c], fade);
  }
  lock.Give();
  return 1;
}

// Magnifies the rectangle by `factor` about its top-left corner through engine object 0. With
// dots, only the upper-left block of half the factor in each magnified pixel is written.
int ZoomRect(int factor, int x, int y, int w, int h, int dots) {
  pf::Surface* back = BackBuffer();
  if (!back) return 0;
  if (!InsideSurface(back, x, y, w, h, 0)) return 1;
  pf::Surface* work = draw_internal::ObjectSurface(0);
  if (!work) return 0;
  // Only as much as the work buffer holds is magnified.
  w = std::min(w, pf::SurfaceWidth(work) / factor);
  h = std::min(h, pf::SurfaceHeight(work) / factor);
  BackLock workLock{work};
  if (!workLock.Take()) return 0;
  BackLock lock{back};
  if (!lock.Take()) {
    workLock.Give();
    return 0;
  }
  const int block = dots != 0 ? factor / 2 : factor;
  for (int r = 0; r < h; ++r) {
    const uint16_t* source = lock.Row(y + r) + x;
    for (int j = 0; j < block; ++j) {
      uint16_t* out = workLock.Row(factor * r + j);
      for (int c = 0; c < w; ++c) std::fill_n(out + factor * c, block, source[c]);
    }
  }
  workLock.Give();
  lock.Give();
  gvDraw::BlitSolid(x, y, 0, 0, 0, factor * w, factor * h);
  return 1;
}

// Grain: each pixel's chosen channels gain the next value of gRandomBytes, shifted up.
int NoiseRect(RandomCursor& cursor, Channels add, int shift, int x, int y, int w, int h) {
  pf::Surface* back = BackBuffer();
  if (!back) return 0;
  if (!InsideSurface(back, x, y, w, h, 0)) return 1;
  BackLock lock{back};
  if (!lock.Take()) return 0;
  for (int64_t r = 0; r < h; ++r) {
    uint16_t* row = lock.Row(y + r) + x;
    for (int64_t c = 0; c < w; ++c) {
      int q = cursor.Next();
      // The grain is a 16-bit value: shifted out of it (or by a negative count) it adds nothing.
      if (shift != 0) q = shift > 0 && shift < 16 ? (q << shift) & 0xFFFF : 0;
      const uint8_t* ch = gPixelRgb[row[c]];
      row[c] = From5(add.r ? std::min(ch[0] + q, 31) : ch[0],
                     add.g ? std::min(ch[1] + q, 31) : ch[1],
                     add.b ? std::min(ch[2] + q, 31) : ch[2]);
    }
  }
  lock.Give();
  return 1;
}

}  // namespace

void draw_internal::ResetFilterState() {
  gSmokeState = SmokeState{};
  gSmokeFadeState = SmokeState{};
  gNoiseCursor = RandomCursor{};
  gNoiseRGBCursor = RandomCursor{};
}

int gvDraw::Smoke(int x, int y, int w, int h) { return SmokeRect(gSmokeState, kNone, x, y, w, h); }

int gvDraw::SmokeFade(int fadeR, int fadeG, int fadeB, int x, int y, int w, int h) {
  return SmokeRect(gSmokeFadeState, Flags(fadeR, fadeG, fadeB), x, y, w, h);
}

int gvDraw::Soften(int x, int y, int w, int h) { return SoftenRect(kNone, x, y, w, h); }

int gvDraw::SoftenFade(int fadeR, int fadeG, int fadeB, int x, int y, int w, int h) {
  return SoftenRect(Flags(fadeR, fadeG, fadeB), x, y, w, h);
}

int gvDraw::Zoom2(int x, int y, int w, int h, int dots) { return ZoomRect(2, x, y, w, h, dots); }

int gvDraw::Zoom4(int x, int y, int w, int h, int dots) { return ZoomRect(4, x, y, w, h, dots); }

int gvDraw::Mosaic(int centreX, int centreY, int radius, int cell) {
  pf::Surface* back = BackBuffer();
  if (!back) return 0;
  if (cell < 1) return 1;  // cells that never step on
  const int64_t W = pf::SurfaceWidth(back), H = pf::SurfaceHeight(back);
  const int64_t cx = centreX, cy = centreY, R = radius;
  // Offsets from the centre, cut so that every cell's upper-left pixel is on the screen.
  const int64_t x0 = cx - R < 0 ? -cx : -R, x1 = cx + R >= W ? W - cx : R;
  const int64_t y0 = cy - R < 0 ? -cy : -R, y1 = cy + R >= H ? H - cy : R;
  BackLock lock{back};
  if (!lock.Take()) return 0;
  const uint64_t r2 = static_cast<uint64_t>(R * R);
  for (int64_t dy = y0; dy < y1; dy += cell) {
    for (int64_t dx = x0; dx < x1; dx += cell) {
      const uint16_t p = lock.Row(cy + dy)[cx + dx];
      for (int64_t j = dy; j < dy + cell && cy + j < H; ++j) {
        uint16_t* row = lock.Row(cy + j);
        for (int64_t i = dx; i < dx + cell && cx + i < W; ++i)
          if (static_cast<uint64_t>(i * i) + static_cast<uint64_t>(j * j) < r2) row[cx + i] = p;
      }
    }
  }
  lock.Give();
  return 1;
}

int gvDraw::Noise(int shift, int x, int y, int w, int h) {
  return NoiseRect(gNoiseCursor, kAll, shift, x, y, w, h);
}

int gvDraw::NoiseRGB(int addR, int addG, int addB, int shift, int x, int y, int w, int h) {
  return NoiseRect(gNoiseRGBCursor, Flags(addR, addG, addB), shift, x, y, w, h);
}
