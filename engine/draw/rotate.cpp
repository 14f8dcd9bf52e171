// Rotation, zoom and warp blits: pixels moved rather than mixed. The turn by whole degrees
// and its variants (tiled, zoomed, zoomed and tiled, and a plane whose zoom changes row by
// row) share one rotation frame; the ripple scatters a picture forward; the warp draws a
// texture through a table of coordinates made once, a tunnel seen from inside.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/draw/draw.h"
#include "engine/draw/picture_frame.h"

using draw_internal::Bounds;
using draw_internal::Locks;
using draw_internal::PictureArea;
using draw_internal::Source;
using draw_internal::WithPicture;
using draw_internal::Writable;

namespace {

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
  // Angles outside 0 to 359 are taken as the same turn within it.
  const int a = (angle % 360 + 360) % 360;
  const int64_t hw = W >> 1, hh = H >> 1;
  const int64_t C = gSineTable[a + 90], S = gSineTable[a];
  map.Begin(W, H, sw, sh);
  // An empty source rectangle has nothing to sample.
  if (sw <= 0 || sh <= 0) ch = r0;
  for (int64_t j = r0; j < ch; ++j) {
    if (!map.Row(j)) continue;
    uint16_t* d = locks.BackRow(top + j);
    for (int64_t i = c0; i < cw; ++i) {
      const int64_t U = 360 * hw + (i - hw) * C - (j - hh) * S;
      const int64_t V = 360 * hh + (i - hw) * S + (j - hh) * C;
      int64_t sx = 0, sy = 0;
      if (!map.Map(U / 360, V / 360, &sx, &sy)) continue;
      if (sx < 0 || sx >= sw || sy < 0 || sy >= sh) continue;
      const uint16_t p = locks.SourceRow(st + sy)[sl + sx];
      if (p != 0) map.Put(p, d[left + i]);
    }
  }
  locks.Give();
  return 1;
}

// The plain turn: the centred source, drawn where the turned coordinates fall inside it.
struct PlainTurn : CentredSource {
  bool Map(int64_t qU, int64_t qV, int64_t* sx, int64_t* sy) const {
    *sx = qU - offX;
    *sy = qV - offY;
    return true;
  }
};

// Room for a 640 x 480 table.
constexpr int kWarpEntries = 307200;
// Table entries are 16-bit, read back as signed values.
constexpr int kWarpTextureLimit = 32767;

struct WarpEntry {
  int16_t u, v;
};

WarpEntry gWarpTable[kWarpEntries];
int gWarpTextureWidth = 0;  // the texture the table was made for
int gWarpTextureHeight = 0;
int gWarpWidth = 0;  // the table's columns and rows
int gWarpHeight = 0;

// Whole numbers far beyond any surface, yet safe to negate and subtract.
constexpr int64_t kWholeLimit = int64_t{1} << 62;

// A float truncated toward zero; false when it is not finite. Finite values beyond the range
// of whole numbers are held at its ends.
bool Whole(double value, int64_t* out) {
  if (!std::isfinite(value)) return false;
  *out = static_cast<int64_t>(
      std::clamp(value, -static_cast<double>(kWholeLimit), static_cast<double>(kWholeLimit)));
  return true;
}

// abs(v) mod n: the tiling mirrors about the picture's origin.
int64_t Tile(int64_t v, int64_t n) { return std::llabs(v) % n; }

// v taken into 0 .. n - 1, as adding or taking n until it lies there.
int64_t Wrap(int64_t v, int64_t n) {
  const int64_t m = v % n;
  return m < 0 ? m + n : m;
}

bool UsableZoom(float zoom) { return std::isfinite(zoom) && zoom != 0.0f; }

// The picture repeated over the whole visible destination.
struct TiledTurn : CentredSource {
  bool Map(int64_t qU, int64_t qV, int64_t* sx, int64_t* sy) const {
    *sx = Tile(qU - offX, sw);
    *sy = Tile(qV - offY, sh);
    return true;
  }
};

// The picture scaled by zoom about the rectangle's centre; zoom 0 has no picture to show.
struct ZoomedTurn {
  float zoom;
  int64_t offX = 0, offY = 0;
  bool drawable = false;
  void Begin(int64_t W, int64_t H, int64_t sw, int64_t sh) {
    int64_t zw = 0, zh = 0;
    drawable = UsableZoom(zoom) && Whole(static_cast<float>(sw) * zoom, &zw) &&
               Whole(static_cast<float>(sh) * zoom, &zh);
    offX = (W - zw) >> 1;
    offY = (H - zh) >> 1;
  }
  bool Row(int64_t) { return drawable; }
  bool Map(int64_t qU, int64_t qV, int64_t* sx, int64_t* sy) const {
    return Whole(static_cast<float>(qU - offX) / zoom, sx) &&
           Whole(static_cast<float>(qV - offY) / zoom, sy);
  }
  void Put(uint16_t p, uint16_t& d) const { d = p; }
};

// The zoomed picture repeated; the centring does not scale.
struct ZoomedTiledTurn : CentredSource {
  float zoomX = 1, zoomY = 1;
  ZoomedTiledTurn(float x, float y) : zoomX(x), zoomY(y) {}
  bool Row(int64_t) { return UsableZoom(zoomX) && UsableZoom(zoomY); }
  bool Map(int64_t qU, int64_t qV, int64_t* sx, int64_t* sy) const {
    int64_t x = 0, y = 0;
    if (!Whole(static_cast<float>(qU - offX) / zoomX, &x) ||
        !Whole(static_cast<float>(qV - offY) / zoomY, &y))
      return false;
    *sx = Tile(x, sw);
    *sy = Tile(y, sh);
    return true;
  }
};

// A tinted plane in perspective: the zooms change after every destination row.
struct PlaneTurn {
  ZoomedTiledTurn tiles;
  float stepX, stepY;
  float mul[3];
  int64_t row = 0;  // the row the zooms now belong to
  void Begin(int64_t W, int64_t H, int64_t w, int64_t h) { tiles.Begin(W, H, w, h); }
  // The zooms of row j: the steps of every row above it added one by one, rows outside the
  // clip rectangle included. Once an addition no longer changes them, none after it will.
  bool Row(int64_t j) {
    for (; row < j; ++row) {
      const float x = tiles.zoomX + stepX, y = tiles.zoomY + stepY;
      if (Same(x, tiles.zoomX) && Same(y, tiles.zoomY)) {
        row = j;
        break;
      }
      tiles.zoomX = x;
      tiles.zoomY = y;
    }
    return tiles.Row(j);
  }
  bool Map(int64_t qU, int64_t qV, int64_t* sx, int64_t* sy) const {
    return tiles.Map(qU, qV, sx, sy);
  }
  void Put(uint16_t p, uint16_t& d) const {
    const uint8_t* rgb = gPixelRgb[p];
    int out[3];
    for (int c = 0; c < 3; ++c) {
      // A channel multiplied past 31 stays at 31.
      const float v = static_cast<float>(rgb[c]) * mul[c];
      out[c] = !(v > 0.0f) ? 0 : v >= 31.0f ? 31 : static_cast<int>(v);
    }
    d = static_cast<uint16_t>((out[0] << gRedShift5) | (out[1] << gGreenShift5) |
                              (out[2] << gBlueShift5));
  }
  static bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

}  // namespace

void draw_internal::ResetWarpTable() {
  gWarpTextureWidth = 0;
  gWarpTextureHeight = 0;
  gWarpWidth = 0;
  gWarpHeight = 0;
}

int gvDraw::BlitRotate(int left, int top, int right, int bottom, int angle, EngineObjectId object,
                       int sl, int st, int sr, int sb) {
  PlainTurn turn;
  return RotationFrame(left, top, right, bottom, angle, object, sl, st, sr, sb, turn);
}

int gvDraw::BlitRotateTile(int left, int top, int right, int bottom, int angle,
                           EngineObjectId object, int sl, int st, int sr, int sb) {
  TiledTurn turn;
  return RotationFrame(left, top, right, bottom, angle, object, sl, st, sr, sb, turn);
}

int gvDraw::BlitRotateZoom(int left, int top, int right, int bottom, int angle, float zoom,
                           EngineObjectId object, int sl, int st, int sr, int sb) {
  ZoomedTurn turn{zoom};
  return RotationFrame(left, top, right, bottom, angle, object, sl, st, sr, sb, turn);
}

int gvDraw::BlitRotateZoomTile(int left, int top, int right, int bottom, int angle, float zoom,
                               EngineObjectId object, int sl, int st, int sr, int sb) {
  ZoomedTiledTurn turn{zoom, zoom};
  return RotationFrame(left, top, right, bottom, angle, object, sl, st, sr, sb, turn);
}

int gvDraw::BlitPlane(int left, int top, int right, int bottom, int angle, float zoomX,
                      float zoomXStep, float zoomY, float zoomYStep, float mulR, float mulG,
                      float mulB, EngineObjectId object, int sl, int st, int sr, int sb) {
  PlaneTurn plane{{zoomX, zoomY}, zoomXStep, zoomYStep, {mulR, mulG, mulB}};
  return RotationFrame(left, top, right, bottom, angle, object, sl, st, sr, sb, plane);
}

// Every step-th pixel of every step-th row moves down by a cosine ripple of its distance
// from the picture's centre, rows slant by shear and the whole is scaled; later pixels
// overwrite earlier ones, and the source is copied as it is, 0 included.
int gvDraw::BlitRipple(int x, int y, int amplitude, int frequency, int step, float scale,
                       float shear, EngineObjectId object, int l, int t, int r, int b) {
  if (step < 1) return 1;  // no row would ever be left behind
  return WithPicture(x, y, object, l, t, r, b, [=](const PictureArea& a, Locks& locks) {
    if (a.w <= 0 || a.h <= 0) return;
    const Bounds clip = Writable(gBackBuffer);
    // Scaled by the source rectangle from its clipped left and top to its right and bottom.
    const float rowScale = 2.0f / static_cast<float>(int64_t{b} - a.top);
    const float columnScale = 2.0f / static_cast<float>(int64_t{r} - a.left);
    const float amp = static_cast<float>(amplitude), freq = static_cast<float>(frequency);
    for (int64_t row = 0; row < a.h; row += step) {
      const float fr = static_cast<float>(row);
      const float ny = rowScale * fr - 1.0f;
      const uint16_t* s = locks.SourceRow(a.top + row) + a.left;
      for (int64_t c = 0; c < a.w; c += step) {
        const float nx = columnScale * static_cast<float>(c) - 1.0f;
        const float e = std::exp(ny * ny - nx * nx);
        const float wave = std::cos(std::sqrt(nx * nx + ny * ny) * freq);
        const float fy = (wave * e + 1.0f) * amp / 2.0f + fr;
        int64_t dx = 0, dy = 0;
        if (!Whole((static_cast<float>(c) + fr * shear) * scale, &dx) || !Whole(fy * scale, &dy))
          continue;
        const int64_t px = a.x + dx, py = a.y + dy;
        if (px < clip.left || px >= clip.right || py < clip.top || py >= clip.bottom) continue;
        locks.BackRow(py)[px] = s[c];
      }
    }
  });
}

void gvDraw::MakeWarp(int textureWidth, int textureHeight, int width, int height, int centreX,
                      int centreY, int divisor, int motion, int metric, int depth) {
  // A table that would not fit, a texture that cannot be wrapped around, or a distance or
  // scale rule that does not exist leaves the table as it was.
  if (textureWidth <= 0 || textureHeight <= 0 || textureWidth > kWarpTextureLimit ||
      textureHeight > kWarpTextureLimit || width < 0 || height < 0 ||
      int64_t{width} * height > kWarpEntries || metric < 0 || metric > 6 || depth < 0 || depth > 5)
    return;
  gWarpTextureWidth = textureWidth;
  gWarpTextureHeight = textureHeight;
  gWarpWidth = width;
  gWarpHeight = height;
  int64_t cx = centreX == -1 ? width / 2 : centreX;
  int64_t cy = centreY == -1 ? height / 2 : centreY;
  if (divisor == -1) divisor = 8;
  if (divisor < 2) divisor = 2;
  if (motion == 1) cy = height;
  if (motion == 3) cx = width;
  if (motion == 4) cx = 0;

  const double pi = 3.14159265358979323846;
  const double base = textureHeight / (2 * std::tan(pi / divisor / 2));
  for (int i = 0; i < height; ++i) {
    if (motion == 1) --cy;
    if (motion == 2) cx = width;
    if (motion == 3) cx = std::max<int64_t>(cx - 1, 0);
    if (motion == 4) cx = std::min<int64_t>(cx + 1, width);
    for (int j = 0; j < width; ++j) {
      if (motion == 2) --cx;
      const int64_t dx = j - cx, dy = i - cy;
      const int64_t ax = std::llabs(dx), ay = std::llabs(dy);
      double distance = 0;
      switch (metric) {
        case 0:
          distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
          break;
        case 1: distance = static_cast<double>(std::max(ax, ay)); break;
        case 2: distance = static_cast<double>(ax + ay) / 2; break;
        case 3: distance = static_cast<double>(std::min(ax, ay)); break;
        case 4: distance = static_cast<double>(ax); break;
        case 5: distance = static_cast<double>(ay); break;
        default: distance = static_cast<double>(cx); break;
      }
      double k = 0;
      switch (depth) {
        case 0: k = base / 32; break;
        case 1: k = base / (static_cast<double>(ay + 1) / 10); break;
        case 2: k = base / (static_cast<double>(ax + 1) / 10); break;
        case 3: k = base / static_cast<double>(std::max(ax, ay)); break;
        case 4: k = base / (static_cast<double>(ax + ay) / 2); break;
        default: k = base / static_cast<double>(std::min(ax, ay)); break;
      }
      k = std::fabs(k);
      const double reach = std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy);
      // A value that is not finite (a division by zero, as at the centre) counts as 0.
      int64_t u = 0, v = 0;
      Whole(std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * textureWidth / (2 * pi),
            &u);
      Whole(k * (reach - distance) / distance, &v);
      gWarpTable[static_cast<int64_t>(i) * width + j] =
          WarpEntry{static_cast<int16_t>(Wrap(u, textureWidth)),
                    static_cast<int16_t>(Wrap(v, textureHeight))};
    }
  }
}

// The back-buffer pixel (x + j, y + i) takes the texture pixel that table entry (i, j) names,
// shifted by the offsets and wrapped around the texture. The clip rectangle does not apply;
// what falls outside the back buffer is left out.
int gvDraw::DrawWarp(int x, int y, int offsetU, int offsetV, EngineObjectId object) {
  pf::Surface* back = draw_internal::ScreenReady() ? gBackBuffer : nullptr;
  pf::Surface* texture = Source(object, 0, 0, gWarpTextureWidth, gWarpTextureHeight);
  if (!back || !texture) return 1;
  Locks locks{texture, back};
  if (!locks.Take()) return 0;
  const int64_t i0 = std::max<int64_t>(0, -int64_t{y});
  const int64_t i1 = std::min<int64_t>(gWarpHeight, int64_t{pf::SurfaceHeight(back)} - y);
  const int64_t j0 = std::max<int64_t>(0, -int64_t{x});
  const int64_t j1 = std::min<int64_t>(gWarpWidth, int64_t{pf::SurfaceWidth(back)} - x);
  for (int64_t i = i0; i < i1; ++i) {
    const WarpEntry* entry = gWarpTable + i * gWarpWidth;
    uint16_t* d = locks.BackRow(y + i);
    for (int64_t j = j0; j < j1; ++j) {
      const int64_t su = Wrap(int64_t{entry[j].u} + offsetU, gWarpTextureWidth);
      const int64_t sv = Wrap(int64_t{entry[j].v} + offsetV, gWarpTextureHeight);
      d[x + j] = locks.SourceRow(sv)[su];
    }
  }
  locks.Give();
  return 1;
}
