// Software pixel effects: the picture drawn half translucent, added light, and turned by
// whole degrees, each reading and writing the 16-bit pixels of the locked surfaces itself.
#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/draw/effect_frame.h"

using draw_internal::CentredSource;
using draw_internal::PictureEffect;
using draw_internal::RotationFrame;

namespace {

// The plain turn: the centred source, drawn where the turned coordinates fall inside it.
struct PlainTurn : CentredSource {
  bool Map(int64_t qU, int64_t qV, int64_t* sx, int64_t* sy) const {
    *sx = qU - offX;
    *sy = qV - offY;
    return true;
  }
};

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
  PlainTurn turn;
  return RotationFrame(left, top, right, bottom, angle, object, sl, st, sr, sb, turn);
}
