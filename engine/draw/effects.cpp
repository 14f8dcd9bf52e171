// Software pixel effects: the picture drawn half translucent, added light, and turned by
// whole degrees, each reading and writing the 16-bit pixels of the locked surfaces itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/draw/draw.h"

namespace {

// The part of the back buffer an effect may write: the clip rectangle within the surface.
struct Bounds {
  int left, top, right, bottom;
};

Bounds Writable(pf::Surface* back) {
  return Bounds{std::max(gClipLeft, 0), std::max(gClipTop, 0),
                std::min(gClipRight, pf::SurfaceWidth(back)),
                std::min(gClipBottom, pf::SurfaceHeight(back))};
}

// The object's surface when the source rectangle lies inside its picture.
pf::Surface* Source(EngineObjectId object, int l, int t, int r, int b) {
  pf::Surface* s = draw_internal::ObjectSurface(object);
  if (!s) return nullptr;
  if (l < 0 || t < 0 || l > r || t > b || r > pf::SurfaceWidth(s) || b > pf::SurfaceHeight(s))
    return nullptr;
  return s;
}

uint16_t* RowOf(uint16_t* pixels, int pitch, int y) {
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

// The picture frame shared by the effects that place a source rectangle at (x, y): clips it,
// locks both surfaces and calls pixel(source, destination) for every visible pixel pair.
template <typename PixelFn>
int PictureEffect(int x, int y, EngineObjectId object, int l, int t, int r, int b, PixelFn pixel) {
  pf::Surface* back = draw_internal::ScreenReady() ? gBackBuffer : nullptr;
  pf::Surface* source = Source(object, l, t, r, b);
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
  for (int64_t row = 0; row < h; ++row) {
    const uint16_t* s = RowOf(locks.sourcePixels, locks.sourcePitch, static_cast<int>(T + row)) + L;
    uint16_t* d = RowOf(locks.backPixels, locks.backPitch, static_cast<int>(Y + row)) + X;
    for (int64_t c = 0; c < w; ++c) pixel(s[c], d[c]);
  }
  locks.Give();
  return 1;
}

}  // namespace

int gvDraw::BlitHalf(int x, int y, EngineObjectId object, int l, int t, int r, int b) {
  const uint16_t half = static_cast<uint16_t>(gHalfMask);
  return PictureEffect(x, y, object, l, t, r, b, [half](uint16_t s, uint16_t& d) {
    if (s == 0) return;
    d = static_cast<uint16_t>(((s >> 1) & half) + ((d >> 1) & half));
  });
}

int gvDraw::BlitAdd(int x, int y, EngineObjectId object, int l, int t, int r, int b) {
  return PictureEffect(x, y, object, l, t, r, b, [](uint16_t s, uint16_t& d) {
    if (s == 0) return;
    const uint8_t* sc = gPixelRgb[s];
    const uint8_t* dc = gPixelRgb[d];
    d = static_cast<uint16_t>(gAddTable[0][0][sc[0]][dc[0]] | gAddTable[1][0][sc[1]][dc[1]] |
                              gAddTable[2][0][sc[2]][dc[2]]);
  });
}

int gvDraw::BlitRotate(int left, int top, int right, int bottom, int angle, EngineObjectId object,
                       int sl, int st, int sr, int sb) {
  pf::Surface* back = draw_internal::ScreenReady() ? gBackBuffer : nullptr;
  pf::Surface* source = Source(object, sl, st, sr, sb);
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
  const int a = (angle % 360 + 360) % 360;
  const int64_t hw = W >> 1, hh = H >> 1;
  const int64_t offX = (W - sw) >> 1, offY = (H - sh) >> 1;
  const int64_t C = gSineTable[a + 90], S = gSineTable[a];
  for (int64_t j = r0; j < ch; ++j) {
    uint16_t* d = RowOf(locks.backPixels, locks.backPitch, static_cast<int>(top + j));
    for (int64_t i = c0; i < cw; ++i) {
      const int64_t U = 360 * hw + (i - hw) * C - (j - hh) * S;
      const int64_t V = 360 * hh + (i - hw) * S + (j - hh) * C;
      const int64_t sx = U / 360 - offX, sy = V / 360 - offY;
      if (sx < 0 || sx >= sw || sy < 0 || sy >= sh) continue;
      const uint16_t p = RowOf(locks.sourcePixels, locks.sourcePitch, static_cast<int>(st + sy))[sl + sx];
      if (p != 0) d[left + i] = p;
    }
  }
  locks.Give();
  return 1;
}
