// Pictures whose pixels do not simply land on their counterparts: mirrored, smeared out to an
// edge of the screen, used as a displacement map for what is already drawn, or sending rays of
// decaying light from every pixel.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/draw/picture_frame.h"

using draw_internal::Bounds;
using draw_internal::Locks;
using draw_internal::PictureArea;
using draw_internal::WithPicture;

namespace {

// Position of the glow in gRandomBytes, shared by all its calls.
int gGlowRandom = 0;

constexpr int kRandomBytes = static_cast<int>(sizeof gRandomBytes);

// A 5-bit channel shifted down; a negative shift leaves it as it is.
int ShiftDown(int channel, int shift) {
  if (shift <= 0) return channel;
  return shift >= 8 ? 0 : channel >> shift;
}

// Adds light to a back-buffer pixel, each 5-bit channel capped at 31.
void Light(uint16_t& p, int r, int g, int b) {
  const uint8_t* c = gPixelRgb[p];
  p = static_cast<uint16_t>(gAddTable[0][0][r][c[0]] | gAddTable[1][0][g][c[1]] |
                            gAddTable[2][0][b][c[2]]);
}

// Source columns (rows) lo to hi inclusive lie inside a picture of the given size.
bool Inside(int64_t lo, int64_t hi, int size) { return lo >= 0 && hi < size; }

}  // namespace

void draw_internal::ResetGlowState() { gGlowRandom = 0; }

int gvDraw::BlitMirror(int x, int y, int type, EngineObjectId object, int l, int t, int r, int b) {
  return WithPicture(x, y, object, l, t, r, b, [&](const PictureArea& a, Locks& locks) {
    if (type < 0 || type > 3) return;
    const bool flipX = type == 1 || type == 3, flipY = type == 2 || type == 3;
    // k and m count from the unclipped position, so a clipped mirror shows the part of the
    // mirror image that falls inside.
    for (int64_t row = 0; row < a.h; ++row) {
      const int64_t m = a.y - y + row;
      const uint16_t* s = locks.SourceRow(flipY ? b - 1 - m : t + m);
      uint16_t* d = locks.BackRow(a.y + row) + a.x;
      for (int64_t c = 0; c < a.w; ++c) {
        const int64_t k = a.x - x + c;
        const uint16_t p = s[flipX ? r - 1 - k : l + k];
        if (p != 0) d[c] = p;
      }
    }
  });
}

int gvDraw::BlitSmear(int x, int y, int direction, int n, EngineObjectId object, int l, int t,
                      int r, int b) {
  pf::Surface* back = draw_internal::ScreenReady() ? gBackBuffer : nullptr;
  pf::Surface* source = draw_internal::ObjectSurface(object);
  if (!back || !source) return 1;
  const int64_t reach = static_cast<uint16_t>(n);
  // Rightwards and downwards the rectangle is first widened towards the screen's edge.
  const int64_t right = direction == 0 ? int64_t{gScreenWidth} - l : r;
  const int64_t bottom = direction == 2 ? int64_t{gScreenHeight} - t : b;
  PictureArea a;
  if (!draw_internal::ClipPicture(draw_internal::Writable(back), x, y, l, t, right, bottom, &a))
    return 1;
  // Every source pixel the direction reads must lie in the picture; column (row) n is read
  // whatever the visible size, so a reach beyond the picture draws nothing.
  const int sw = pf::SurfaceWidth(source), sh = pf::SurfaceHeight(source);
  bool readable = true;
  switch (direction) {
    case 0:
      if (a.w > 0 && a.h > 0)
        readable = Inside(a.left, a.left + std::min(a.w - 1, reach), sw) &&
                   Inside(a.top, a.top + a.h - 1, sh);
      break;
    case 1:
      if (a.h > 0)
        readable = Inside(a.left, a.left + std::max(reach, a.w - 1), sw) &&
                   Inside(a.top, a.top + a.h - 1, sh);
      break;
    case 2:
      if (a.w > 0 && a.h > 0)
        readable = Inside(a.left, a.left + a.w - 1, sw) &&
                   Inside(a.top, a.top + std::min(a.h - 1, reach), sh);
      break;
    case 3:
      if (a.w > 0)
        readable = Inside(a.left, a.left + a.w - 1, sw) &&
                   Inside(a.top, a.top + std::max(reach, a.h - 1), sh);
      break;
    default: break;
  }
  if (!readable) return 1;
  Locks locks{source, back};
  if (!locks.Take()) return 0;
  // Draws the visible area with row r from source row rowOf(r) and column c from source
  // column colOf(c), black pixels skipped.
  auto draw = [&](auto rowOf, auto colOf) {
    for (int64_t row = 0; row < a.h; ++row) {
      const uint16_t* s = locks.SourceRow(a.top + rowOf(row)) + a.left;
      uint16_t* d = locks.BackRow(a.y + row) + a.x;
      for (int64_t c = 0; c < a.w; ++c)
        if (const uint16_t p = s[colOf(c)]; p != 0) d[c] = p;
    }
  };
  auto own = [](int64_t i) { return i; };
  auto upToN = [reach](int64_t i) { return std::max(i, reach); };
  auto beyondN = [reach](int64_t i) { return std::min(i, reach); };
  switch (direction) {
    case 0:  // columns beyond n repeat column n
      draw(own, beyondN);
      break;
    case 1:  // columns up to n repeat column n, and so does everything left of the picture
      draw(own, upToN);
      for (int64_t row = 0; row < a.h; ++row) {
        uint16_t* d = locks.BackRow(a.y + row);
        std::fill(d, d + a.x, locks.SourceRow(a.top + row)[a.left + reach]);
      }
      break;
    case 2:  // rows beyond n repeat row n
      draw(beyondN, own);
      break;
    case 3: {  // rows up to n repeat row n, and so does everything above the picture
      if (a.w == 0) break;
      const uint16_t* edge = locks.SourceRow(a.top + reach) + a.left;
      for (int64_t row = 0; row < a.y; ++row) std::copy(edge, edge + a.w, locks.BackRow(row) + a.x);
      draw(upToN, own);
      break;
    }
    default: break;
  }
  locks.Give();
  return 1;
}

int gvDraw::BlitDisplace(int x, int y, float strength, EngineObjectId object, int l, int t, int r,
                         int b) {
  // How much of the red channel is taken away; kept to a range the pixels can use (a strength
  // that is not a number moves nothing).
  const float cut = 31.0f - 31.0f * strength;
  const int64_t k = std::isnan(cut) ? 31
                                    : static_cast<int64_t>(std::clamp(cut, -65536.0f, 65536.0f));
  return WithPicture(x, y, object, l, t, r, b, [k](const PictureArea& a, Locks& locks) {
    for (int64_t row = 0; row < a.h; ++row) {
      const uint16_t* s = locks.SourceRow(a.top + row) + a.left;
      for (int64_t c = 0; c < a.w; ++c) {
        if (s[c] == 0) continue;
        int64_t d = std::max<int64_t>(gPixelRgb[s[c]][0] - k, 0);
        if (d >= a.h - row) d = 0;
        locks.BackRow(a.y + row)[a.x + c] = locks.BackRow(a.y + row + d)[a.x + c];
      }
    }
  });
}

int gvDraw::BlitGlow(int x, int y, int shiftR, int shiftG, int shiftB, int flags, int drawPicture,
                     EngineObjectId object, int l, int t, int r, int b) {
  return WithPicture(x, y, object, l, t, r, b, [&](const PictureArea& a, Locks& locks) {
    const Bounds clip = draw_internal::Writable(locks.back);
    for (int64_t row = 0; row < a.h; ++row) {
      const uint16_t* s = locks.SourceRow(a.top + row) + a.left;
      const int64_t py = a.y + row;
      for (int64_t c = 0; c < a.w; ++c) {
        const uint16_t p = s[c];
        if (p == 0) continue;
        const int64_t px = a.x + c;
        if (drawPicture != 0) locks.BackRow(py)[px] = p;
        const int q = gRandomBytes[gGlowRandom];
        if (++gGlowRandom >= kRandomBytes) gGlowRandom = 0;
        int R = std::max(ShiftDown(gPixelRgb[p][0], shiftR) - q, 0);
        int G = std::max(ShiftDown(gPixelRgb[p][1], shiftG) - q, 0);
        int B = std::max(ShiftDown(gPixelRgb[p][2], shiftB) - q, 0);
        for (int k = 0; k <= 30; ++k) {
          if (R) --R;
          if (G) --G;
          if (B) --B;
          if (R + G + B == 0) break;
          const bool leftIn = px - k >= clip.left, rightIn = px + k < clip.right;
          auto ray = [&](int64_t rowY, int up, int left, int right) {
            uint16_t* line = locks.BackRow(rowY);
            if (flags & up) Light(line[px], R, G, B);
            if ((flags & left) && leftIn) Light(line[px - k], R, G, B);
            if ((flags & right) && rightIn) Light(line[px + k], R, G, B);
          };
          if (py - (k + 1) >= clip.top) ray(py - (k + 1), 0x40, 0x20, 0x80);
          if (py + k + 1 < clip.bottom) ray(py + k + 1, 0x02, 0x01, 0x04);
          ray(py, 0, 0x08, 0x10);
        }
      }
    }
  });
}
