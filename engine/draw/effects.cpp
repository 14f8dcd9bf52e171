// Software pixel effects: the picture drawn half translucent, added light, and turned by
// whole degrees, each reading and writing the 16-bit pixels of the locked surfaces itself.
#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/draw/picture_frame.h"

using draw_internal::Bounds;
using draw_internal::Locks;
using draw_internal::PictureEffect;
using draw_internal::RowOf;
using draw_internal::Source;
using draw_internal::Writable;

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
