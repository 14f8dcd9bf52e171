// Software pixel effects: the picture drawn half translucent and its light added, each
// reading and writing the 16-bit pixels of the locked surfaces itself (the turn lives with
// its variants in rotate.cpp).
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
