// Smoothed text: each line is drawn at double size into the line buffer (engine object 3)
// and halved into the text sprite (engine object 2), every sprite pixel mixed from the 3 x 3
// neighbourhood of its source pixel and, at the glyphs' edges, from what the back buffer
// shows there; the sprite is then blitted with its colour key like the plain wrapped text.
#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/draw/draw.h"
#include "engine/system/system.h"
#include "engine/text/text.h"
#include "engine/text/text_state.h"
#include "platform/sjis.h"

using namespace text_internal;

namespace {

int ClampInt(int64_t v) {
  return static_cast<int>(
      std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void DescribeSmooth(int size, uint8_t charSet) {
  pf::LogFont& f = *gTextLogFont;
  const int height = ClampInt(static_cast<int64_t>(size) * 2);
  f.height = height;
  gTextHeight = height;
  f.weight = pf::kWeightNormal;
  f.escapement = 0;
  f.width = 0;
  f.italic = 0;
  f.underline = 0;
  f.charSet = charSet;
}

// The line buffer's context with the font made again, ready to draw a new line.
void FreshLineBuffer() {
  gvDraw::ClearObject(3);
  MakeFont(draw_internal::ObjectSurface(3));
  if (gTextContext.Held()) gTextContext.Dc().SetBkMode(pf::kBackTransparent);
}

uint16_t* PixelRow(uint16_t* pixels, int pitch, int64_t y) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch);
}

}  // namespace

void gvText::SetSmoothFont(int kind, int size) {
  if (!gTextLogFont) return;
  SetFaceByKind(kind);
  DescribeSmooth(size, pf::kShiftJisCharset);
  MakeFont(draw_internal::ObjectSurface(3));
}

void gvText::SetSmoothFontByName(const char* face, int size) {
  if (!gTextLogFont) return;
  uint8_t charSet = SetFaceByName(face);
  DescribeSmooth(size, charSet);
  MakeFont(draw_internal::ObjectSurface(3));
}

void gvText::EndSmoothFont() { EndCurrentFont(); }

void gvText::DrawSmooth(int left, int top, int right, int bottom, const char* string, int flags) {
  if (!gTextLogFont) return;
  gvDraw::ClearObject(2);
  EndCurrentFont();
  FreshLineBuffer();

  int64_t penX = left, penY = top, lineX = 0;
  // At double scale: a line is at least two rows, one on the screen.
  int lineHeight = StartLineHeight(flags, 2);
  const pf::ColorRef ink = RaiseFromKey(gTextColor), back = RaiseFromKey(gTextBackColor);
  gTextRects.assign(1, pf::Rect{left, top, left, top});

  // Halves what the line buffer holds onto the screen line at the pen and starts a new one.
  auto flush = [&]() {
    gTextContext.Release();
    int64_t h = lineHeight;
    if (penY + h / 2 > bottom) h -= (penY + h / 2 - bottom) * 2;
    pf::Rect& area = gTextRects[0];
    area.right = std::max<int>(area.right, ClampInt(penX + lineX / 2));
    area.bottom = std::max<int>(area.bottom, ClampInt(penY + h / 2));
    SmoothLine(ClampInt(penX), ClampInt(penY), 0, 0, ClampInt(lineX), ClampInt(h));
    FreshLineBuffer();
  };

  const size_t length = string ? std::strlen(string) : 0;
  size_t i = 0;
  while (i < length) {
    const char* ch = string + i;
    const int n = pf::CharLength(ch, length - i);
    const bool lineBreak = n == 1 && *ch == '\n';
    pf::Dc& dc = gTextContext.Dc();
    if (!lineBreak) {
      DrawCharWithEffects(dc, ClampInt(lineX), 0, ch, n, flags, 2, ink, back);
    }
    int w = 0, h = 0;
    if (!lineBreak) {
      pf::Size size = dc.GetTextExtent(ch, n);
      w = (size.cx + 1) & ~1;
      h = (size.cy + 1) & ~1;
    }
    if (flags & kTextShadow) {
      w += 2;
      h += 2;
    }
    if (flags & kTextThickX) ++w;
    if (flags & kTextThickY) ++h;
    const int64_t charLeft = penX + lineX / 2;
    const pf::Rect rect{ClampInt(charLeft), ClampInt(penY), ClampInt(charLeft + w / 2),
                        ClampInt(penY + h / 2)};
    const bool lineWasEmpty = lineX == 0;
    lineX += w;
    lineHeight = std::max(lineHeight, h);
    gTextRects.push_back(rect);
    const bool pastRight = penX + lineX / 2 >= right;
    if (!(pastRight || lineX >= gScreenWidth || lineBreak)) {
      i += static_cast<size_t>(n);
      continue;
    }
    gTextRects.pop_back();
    bool neverFits = false;
    if (pastRight && IsLineStartChar(ch, n)) {
      gTextRects.push_back(rect);
      i += static_cast<size_t>(n);
    } else if (lineBreak) {
      i += static_cast<size_t>(n);
    } else {
      lineX -= w;  // it starts the next line
      // Alone in the line buffer and still too wide for it, or for a whole screen line: no
      // later line can take it either.
      neverFits = lineWasEmpty && (w >= gScreenWidth || penX == left);
    }
    flush();
    penX += lineX / 2;
    if (penX + w / 2 >= right || lineBreak || neverFits) {
      penX = left;
      penY += lineHeight / 2;
    }
    lineX = 0;
    lineHeight = StartLineHeight(flags, 2);
    if (penY >= bottom || neverFits) break;
  }
  if (lineX != 0) flush();
  gTextRectCount = static_cast<int>(gTextRects.size());
  if (gTextBlitOn) {
    const pf::Rect& area = gTextRects[0];
    gvDraw::Blit(area.left, area.top, 2, area.left, area.top, area.right, area.bottom);
  }
  gTextRevealCount = 0;
  gTextRevealTimer = 0.0f;
  gTextBlitOn = 1;
}

void gvText::LayoutSmooth(int left, int top, int right, int bottom, const char* string, int flags) {
  gTextBlitOn = 0;
  DrawSmooth(left, top, right, bottom, string, flags);
}

int gvText::SmoothLine(int dx, int dy, int sourceLeft, int sourceTop, int sourceRight,
                       int sourceBottom) {
  int64_t x = dx, y = dy, sl = sourceLeft, st = sourceTop;
  int64_t w = (static_cast<int64_t>(sourceRight) - sourceLeft) >> 1;
  int64_t h = (static_cast<int64_t>(sourceBottom) - sourceTop) >> 1;
  if (x + w > gClipRight) w = gClipRight - x;
  if (y + h > gClipBottom) h = gClipBottom - y;
  if (x < gClipLeft) {
    const int64_t d = gClipLeft - x;
    x = gClipLeft;
    w -= d;
    sl += 2 * d;
  }
  if (y < gClipTop) {
    const int64_t d = gClipTop - y;
    y = gClipTop;
    h -= d;
    st += 2 * d;
  }
  if (w < 0 || h < 0) return 1;

  pf::Surface* const surfaces[3] = {draw_internal::ObjectSurface(3),
                                    draw_internal::ObjectSurface(2), gBackBuffer};
  uint16_t* pixels[3] = {};
  int pitch[3] = {};
  for (int s = 0; s < 3; ++s) {
    if (pf::LockSurface(surfaces[s], &pixels[s], &pitch[s]) != pf::kSurfaceOk) {
      for (int u = 0; u < s; ++u) pf::UnlockSurface(surfaces[u]);
      return 0;
    }
  }
  const int64_t lineWidth = pf::SurfaceWidth(surfaces[0]);
  const int64_t lineHeight = pf::SurfaceHeight(surfaces[0]);
  // Only pixels that both the sprite and the back buffer hold are written.
  const int64_t outWidth = std::min(pf::SurfaceWidth(surfaces[1]), pf::SurfaceWidth(surfaces[2]));
  const int64_t outHeight =
      std::min(pf::SurfaceHeight(surfaces[1]), pf::SurfaceHeight(surfaces[2]));
  const int64_t iFirst = std::max<int64_t>(0, -x), iEnd = std::min<int64_t>(w, outWidth - x);
  const int64_t jFirst = std::max<int64_t>(0, -y), jEnd = std::min<int64_t>(h, outHeight - y);
  // The sampled area: the 2w x 2h source rectangle, within the line buffer.
  const int64_t areaLeft = std::max<int64_t>(sl, 0), areaRight = std::min(sl + 2 * w, lineWidth);
  const int64_t areaTop = std::max<int64_t>(st, 0), areaBottom = std::min(st + 2 * h, lineHeight);
  const int shifts[3] = {gRedShift5, gGreenShift5, gBlueShift5};
  constexpr int kMax = 31;
  for (int64_t j = jFirst; j < jEnd; ++j) {
    uint16_t* out = PixelRow(pixels[1], pitch[1], y + j);
    const uint16_t* scene = PixelRow(pixels[2], pitch[2], y + j);
    for (int64_t i = iFirst; i < iEnd; ++i) {
      int n = 0;
      int sum[3] = {0, 0, 0};
      const int64_t cx = sl + 2 * i, cy = st + 2 * j;
      for (int64_t sy = cy - 1; sy <= cy + 1; ++sy) {
        if (sy < areaTop || sy >= areaBottom) continue;
        const uint16_t* line = PixelRow(pixels[0], pitch[0], sy);
        for (int64_t sx = cx - 1; sx <= cx + 1; ++sx) {
          if (sx < areaLeft || sx >= areaRight) continue;
          const uint16_t p = line[sx];
          if (p == 0) continue;
          ++n;
          for (int c = 0; c < 3; ++c) sum[c] += (p >> shifts[c]) & kMax;
        }
      }
      if (n == 0) continue;
      const uint16_t b = scene[x + i];
      uint16_t value = 0;
      for (int c = 0; c < 3; ++c) {
        int v = kMax + sum[c];
        if (n < 8) v += (8 - n) * ((b >> shifts[c]) & kMax);
        v = std::min(v / 8, kMax);
        value = static_cast<uint16_t>(value | (v << shifts[c]));
      }
      out[x + i] = value;
    }
  }
  for (int s = 0; s < 3; ++s) pf::UnlockSurface(surfaces[s]);
  return 1;
}
