#pragma once
// The frame every software pixel effect runs in: the part of the back buffer it may write, the
// visible area of a picture placed at (x, y) (clipped like gvDraw::Blit), row addressing of a
// locked surface, and the locks on the picture and the back buffer taken for one call.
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
inline pf::Surface* Source(EngineObjectId object, int l, int t, int r, int b) {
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
  const uint16_t* SourceRow(int64_t y) { return RowOf(sourcePixels, sourcePitch, y); }
  uint16_t* BackRow(int64_t y) { return RowOf(backPixels, backPitch, y); }
};

// The visible part of a source rectangle placed at (x, y): source pixel (left + c, top + r)
// meets back-buffer pixel (x + c, y + r) for c below w and r below h.
struct PictureArea {
  int64_t x, y, left, top, w, h;
};

// Cuts the rectangle to the clip bounds as gvDraw::Blit does: the right and bottom edges from
// the position passed in, then the left and top edges move it. False when nothing is visible
// (a width or height below 0; exactly 0 still counts as visible).
inline bool ClipPicture(const Bounds& clip, int64_t x, int64_t y, int64_t l, int64_t t, int64_t r,
                        int64_t b, PictureArea* area) {
  int64_t w = r - l, h = b - t;
  if (x + w > clip.right) w = clip.right - x;
  if (y + h > clip.bottom) h = clip.bottom - y;
  if (x < clip.left) {
    l += clip.left - x;
    w -= clip.left - x;
    x = clip.left;
  }
  if (y < clip.top) {
    t += clip.top - y;
    h -= clip.top - y;
    y = clip.top;
  }
  if (w < 0 || h < 0) return false;
  *area = PictureArea{x, y, l, t, w, h};
  return true;
}

// The whole frame of a picture effect: clips, locks both surfaces, runs body(area, locks) and
// unlocks. 1 after the body ran or when nothing was visible (or the picture or rectangle was
// unusable), 0 when a lock failed.
template <typename Body>
int WithPicture(int x, int y, EngineObjectId object, int l, int t, int r, int b, Body body) {
  pf::Surface* back = ScreenReady() ? gBackBuffer : nullptr;
  pf::Surface* source = Source(object, l, t, r, b);
  if (!back || !source) return 1;
  PictureArea area;
  if (!ClipPicture(Writable(back), x, y, l, t, r, b, &area)) return 1;
  Locks locks{source, back};
  if (!locks.Take()) return 0;
  body(static_cast<const PictureArea&>(area), locks);
  locks.Give();
  return 1;
}

// The frame for effects whose source pixel meets the destination pixel it lands on:
// pixel(source, destination) for every visible pair, rows top to bottom.
template <typename PixelFn>
int PictureEffect(int x, int y, EngineObjectId object, int l, int t, int r, int b, PixelFn pixel) {
  return WithPicture(x, y, object, l, t, r, b, [&pixel](const PictureArea& a, Locks& locks) {
    for (int64_t row = 0; row < a.h; ++row) {
      const uint16_t* s = locks.SourceRow(a.top + row) + a.left;
      uint16_t* d = locks.BackRow(a.y + row) + a.x;
      for (int64_t c = 0; c < a.w; ++c) pixel(s[c], d[c]);
    }
  });
}

}  // namespace draw_internal
