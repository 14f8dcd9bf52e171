#pragma once
// The frame every software pixel effect runs in: the visible area clipped like a plain copy,
// both surfaces locked for the one call, and the pixels addressed row by row. The picture
// frame places a source rectangle at (x, y); the rotation frame maps every visible pixel of a
// destination rectangle back into the source through whole-degree table sines.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/draw/draw.h"

namespace draw_internal {

// The part of the back buffer an effect may write: the clip rectangle within the surface.
struct Bounds {
  int left, top, right, bottom;
};

inline Bounds Writable(pf::Surface* back) {
  return Bounds{std::max(gClipLeft, 0), std::max(gClipTop, 0),
                std::min(gClipRight, pf::SurfaceWidth(back)),
                std::min(gClipBottom, pf::SurfaceHeight(back))};
}

// The object's surface when the source rectangle lies inside its picture.
inline pf::Surface* EffectSource(EngineObjectId object, int l, int t, int r, int b) {
  pf::Surface* s = ObjectSurface(object);
  if (!s) return nullptr;
  if (l < 0 || t < 0 || l > r || t > b || r > pf::SurfaceWidth(s) || b > pf::SurfaceHeight(s))
    return nullptr;
  return s;
}

inline uint16_t* RowOf(uint16_t* pixels, int pitch, int64_t y) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                     static_cast<ptrdiff_t>(y) * pitch);
}

// Both surfaces locked for one effect; unlocked again in the order source, back buffer.
struct Locks {
  pf::Surface* source;
  pf::Surface* back;
  uint16_t* sourcePixels = nullptr;
  uint16_t* backPixels = nullptr;
  int sourcePitch = 0, backPitch = 0;
  bool Take() {
    if (pf::LockSurface(source, &sourcePixels, &sourcePitch) != pf::kSurfaceOk) return false;
    if (pf::LockSurface(back, &backPixels, &backPitch) != pf::kSurfaceOk) {
      pf::UnlockSurface(source);
      return false;
    }
    return true;
  }
  void Give() {
    pf::UnlockSurface(source);
    pf::UnlockSurface(back);
  }
};

// The visible area of a picture effect, both surfaces locked: w x h pixels whose source
// begins at (left, top) of the picture and whose destination begins at (x, y) of the back
// buffer. Right and bottom are the source rectangle's as passed in.
struct PictureArea {
  Locks& locks;
  int64_t x, y, left, top, w, h;
  int64_t right, bottom;
  const Bounds clip;
  const uint16_t* Source(int64_t row) const {
    return RowOf(locks.sourcePixels, locks.sourcePitch, top + row) + left;
  }
  uint16_t* Destination(int64_t row) const {
    return RowOf(locks.backPixels, locks.backPitch, y + row) + x;
  }
  uint16_t* BackRow(int64_t backY) const { return RowOf(locks.backPixels, locks.backPitch, backY); }
};

// The picture frame of the effects that place a source rectangle at (x, y): clips it, locks
// both surfaces and hands the visible area to area(PictureArea&). 1 drawn or nothing visible,
// 0 a lock failed.
template <typename AreaFn>
int PictureFrame(int x, int y, EngineObjectId object, int l, int t, int r, int b, AreaFn area) {
  pf::Surface* back = ScreenReady() ? gBackBuffer : nullptr;
  pf::Surface* source = EffectSource(object, l, t, r, b);
  if (!back || !source) return 1;
  const Bounds clip = Writable(back);
  int64_t X = x, Y = y, L = l, T = t;
  int64_t w = int64_t{r} - l, h = int64_t{b} - t;
  if (X + w > clip.right) w = clip.right - X;
  if (Y + h > clip.bottom) h = clip.bottom - Y;
  if (X < clip.left) {
    L += clip.left - X;
    w -= clip.left - X;
    X = clip.left;
  }
  if (Y < clip.top) {
    T += clip.top - Y;
    h -= clip.top - Y;
    Y = clip.top;
  }
  if (w < 0 || h < 0) return 1;
  Locks locks{source, back};
  if (!locks.Take()) return 0;
  PictureArea visible{locks, X, Y, L, T, w, h, r, b, clip};
  area(visible);
  locks.Give();
  return 1;
}

// The picture frame with a rule for each pixel pair: pixel(source, destination).
template <typename PixelFn>
int PictureEffect(int x, int y, EngineObjectId object, int l, int t, int r, int b, PixelFn pixel) {
  return PictureFrame(x, y, object, l, t, r, b, [&pixel](PictureArea& a) {
    for (int64_t row = 0; row < a.h; ++row) {
      const uint16_t* s = a.Source(row);
      uint16_t* d = a.Destination(row);
      for (int64_t c = 0; c < a.w; ++c) pixel(s[c], d[c]);
    }
  });
}

// The start of a rotation mapping: the source rectangle centred in the destination rectangle,
// every row drawn and opaque pixels copied as they are.
struct CentredSource {
  int64_t offX = 0, offY = 0, sw = 1, sh = 1;
  void Begin(int64_t W, int64_t H, int64_t w, int64_t h) {
    offX = (W - w) >> 1;
    offY = (H - h) >> 1;
    sw = w;
    sh = h;
  }
  bool Row(int64_t) { return true; }
  void Put(uint16_t p, uint16_t& d) const { d = p; }
};

// The rotation frame: destination rectangle W x H at (left, top), source sw x sh. The mapping
// map supplies
//   void Begin(int64_t W, int64_t H, int64_t sw, int64_t sh)  before the first row;
//   bool Row(int64_t j)  for each visible row j, false to leave the row out;
//   bool Map(int64_t qU, int64_t qV, int64_t* sx, int64_t* sy)  the source pixel of the
//        destination pixel whose turned coordinates are qU, qV (U / 360, V / 360), false when
//        it has none; a pixel outside the source rectangle is not drawn either;
//   void Put(uint16_t source, uint16_t& destination)  for each opaque source pixel drawn.
template <typename Mapping>
int RotationFrame(int left, int top, int right, int bottom, int angle, EngineObjectId object,
                  int sl, int st, int sr, int sb, Mapping& map) {
  pf::Surface* back = ScreenReady() ? gBackBuffer : nullptr;
  pf::Surface* source = EffectSource(object, sl, st, sr, sb);
  if (!back || !source) return 1;
  const Bounds clip = Writable(back);
  const int64_t W = int64_t{right} - left, H = int64_t{bottom} - top;
  const int64_t sw = int64_t{sr} - sl, sh = int64_t{sb} - st;
  // The visible part of the destination rectangle, without moving it.
  int64_t cw = W, ch = H;
  if (left + W > clip.right) cw = clip.right - int64_t{left};
  if (top + H > clip.bottom) ch = clip.bottom - int64_t{top};
  const int64_t c0 = left < clip.left ? clip.left - int64_t{left} : 0;
  const int64_t r0 = top < clip.top ? clip.top - int64_t{top} : 0;
  if (cw < c0 || ch < r0) return 1;
  Locks locks{source, back};
  if (!locks.Take()) return 0;
  // Angles outside 0 to 359 are taken as the same turn within it.
  const int a = (angle % 360 + 360) % 360;
  const int64_t hw = W >> 1, hh = H >> 1;
  const int64_t C = gSineTable[a + 90], S = gSineTable[a];
  map.Begin(W, H, sw, sh);
  // An empty source rectangle has nothing to sample.
  if (sw <= 0 || sh <= 0) ch = r0;
  for (int64_t j = r0; j < ch; ++j) {
    if (!map.Row(j)) continue;
    uint16_t* d = RowOf(locks.backPixels, locks.backPitch, top + j);
    for (int64_t i = c0; i < cw; ++i) {
      const int64_t U = 360 * hw + (i - hw) * C - (j - hh) * S;
      const int64_t V = 360 * hh + (i - hw) * S + (j - hh) * C;
      int64_t sx = 0, sy = 0;
      if (!map.Map(U / 360, V / 360, &sx, &sy)) continue;
      if (sx < 0 || sx >= sw || sy < 0 || sy >= sh) continue;
      const uint16_t p = RowOf(locks.sourcePixels, locks.sourcePitch, st + sy)[sl + sx];
      if (p != 0) map.Put(p, d[left + i]);
    }
  }
  locks.Give();
  return 1;
}

}  // namespace draw_internal
