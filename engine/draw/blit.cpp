// Drawing pictures onto the back buffer: the clip rectangle, the clipped copies with and
// without colour key, colour fills, the half-and-half shade, stretched copies and the raster
// effects that draw a picture line by line.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/system/convert.h"
#include "engine/system/random.h"
#include "engine/timer/timer.h"

// The right and bottom edges are the first column and row not drawn. All four are 0 until SetClip
// is called, which leaves no pixel to draw on.
int gClipLeft = 0;
int gClipTop = 0;
int gClipRight = 0;
int gClipBottom = 0;

namespace {

// The back buffer, while the display is open.
pf::Surface* BackBuffer() { return draw_internal::ScreenReady() ? gBackBuffer : nullptr; }

// Positions are worked out in 64 bits and must pass this test before they are narrowed to int.
bool FitsInt(int64_t v) { return v >= INT_MIN && v <= INT_MAX; }

// The clipped copy: cuts the source rectangle so that it lands inside the clip rectangle,
// then lets the surface copy it. The right and bottom edges are cut from the position passed
// in, before the left and top edges move it.
int ClippedCopy(pf::Surface* destination, int x, int y, EngineObjectId object, int l, int t, int r,
                int b, bool keyed) {
  // Widened first, because x plus the width of the rectangle could overflow an int.
  int64_t X = x, Y = y, L = l, T = t, R = r, B = b;
  // With a clip from 0 to 640, a 32 wide picture at x 630 loses 630 + 32 - 640 = 22 columns on the
  // right. At x -8 it loses 8 on the left: L grows by 8 and X becomes 0.
  if (X + (R - L) > gClipRight) R -= X + (R - L) - gClipRight;
  if (Y + (B - T) > gClipBottom) B -= Y + (B - T) - gClipBottom;
  if (X < gClipLeft) {
    L += gClipLeft - X;
    X = gClipLeft;
  }
  if (Y < gClipTop) {
    T += gClipTop - Y;
    Y = gClipTop;
  }
  if (R < L || B < T) return pf::kSurfaceOk;  // wholly outside: nothing to draw
  // The surfaces are checked only after the cut, so a picture wholly outside reports success even
  // when its object has no surface.
  pf::Surface* source = draw_internal::ObjectSurface(object);
  if (!destination || !source) return pf::kSurfaceInvalid;
  if (!FitsInt(L) || !FitsInt(T) || !FitsInt(R) || !FitsInt(B)) return pf::kSurfaceInvalid;
  const int result = pf::BltFast(
      destination, static_cast<int>(X), static_cast<int>(Y), source,
      pf::Rect{static_cast<int>(L), static_cast<int>(T), static_cast<int>(R), static_cast<int>(B)},
      keyed);
  // The copy is not tried again after Restore; the caller still receives kSurfaceLost.
  if (result == pf::kSurfaceLost) gvDraw::Restore();
  return result;
}

// The clip rectangle plays no part in fills; the rectangle goes to the surface as given.
int Fill(pf::Surface* surface, int l, int t, int r, int b, uint32_t color) {
  if (!surface) return pf::kSurfaceInvalid;
  pf::Rect rect{l, t, r, b};
  return pf::FillSurface(surface, &rect, color);
}

double CosDegrees(double degrees) { return std::cos(degrees * gTwoPi / 360.0); }

// The horizontal shift of a wave line.
int WaveShift(float phase, int line, int amplitude, int divisor) {
  const int64_t angle = static_cast<int64_t>(Trunc(phase)) + (divisor == 0 ? line : line / divisor);
  return Trunc(amplitude * CosDegrees(static_cast<double>(angle)));
}

// Draws source line i of the object at (x, y).
void SourceLine(int x, int y, EngineObjectId object, int l, int i, int r) {
  // Going through Blit keeps the clip rectangle and the colour key in force for each line.
  gvDraw::Blit(x, y, object, l, i, r, i + 1);
}

// Takes off at most one turn a call, so the phase stays below 360 as long as one frame adds no
// more than 360.
void AdvancePhase(float& phase, float speed) {
  phase += gFrameSeconds * speed;
  if (phase >= 360) phase -= 360;
}

// Keeps the offset from 0 to below h while a frame moves it by less than h: with h 100, 2 less 5
// is -3 and becomes 97. The second test serves negative speeds, and a tiny negative offset that
// rounds to exactly h once h is added.
void AdvanceScroll(float& scroll, float speed, int h) {
  scroll -= gFrameSeconds * speed;
  if (scroll < 0) scroll += static_cast<float>(h);
  if (scroll >= static_cast<float>(h)) scroll -= static_cast<float>(h);
}

// Shared animation state of each raster effect.
float gWavePhase = 0;
// Carried over between calls: after a picture with an odd number of lines, the next call starts
// with the opposite sign.
int gWaveSign = 1;
// The state belongs to the effect, not to a picture, so two BlitTiles calls in one frame move
// these offsets twice.
float gTilesX = 0, gTilesY = 0;
float gWaveScrollPhase = 0, gWaveScrollOffset = 0;
float gWaveTilesPhase = 0, gWaveTilesOffset = 0;
float gRollPhase = 0;

}  // namespace

void gvDraw::SetClip(int left, int top, int right, int bottom) {
  gClipLeft = left;
  gClipTop = top;
  gClipRight = right;
  gClipBottom = bottom;
}

int gvDraw::Blit(int x, int y, EngineObjectId object, int l, int t, int r, int b) {
  return ClippedCopy(BackBuffer(), x, y, object, l, t, r, b, true);
}

int gvDraw::BlitSolid(int x, int y, EngineObjectId object, int l, int t, int r, int b) {
  return ClippedCopy(BackBuffer(), x, y, object, l, t, r, b, false);
}

int gvDraw::BlitToObject(EngineObjectId destination, int x, int y, EngineObjectId object, int l,
                         int t, int r, int b) {
  // The same clip rectangle applies here, read in the destination object's own coordinates.
  return ClippedCopy(draw_internal::ObjectSurface(destination), x, y, object, l, t, r, b, true);
}

int gvDraw::BlitToObjectSolid(EngineObjectId destination, int x, int y, EngineObjectId object,
                              int l, int t, int r, int b) {
  return ClippedCopy(draw_internal::ObjectSurface(destination), x, y, object, l, t, r, b, false);
}

int gvDraw::Clear() { return Fill(BackBuffer(), 0, 0, gScreenWidth, gScreenHeight, 0); }

int gvDraw::ClearObject(EngineObjectId object) {
  pf::Surface* s = draw_internal::ObjectSurface(object);
  // Tested before the object number is used as an index into gDrawObjects.
  if (!s) return pf::kSurfaceInvalid;
  return Fill(s, 0, 0, gDrawObjects[object].width, gDrawObjects[object].height, 0);
}

int gvDraw::FillBlack(int l, int t, int r, int b) { return Fill(BackBuffer(), l, t, r, b, 0); }

// The frame is one pixel thick and lies inside the rectangle: l 10 and r 20 put its sides in
// columns 10 and 19.
void gvDraw::FrameBlack(int l, int t, int r, int b) {
  FillBlack(l, t, r, t + 1);
  FillBlack(l, b - 1, r, b);
  FillBlack(l, t, l + 1, b);
  FillBlack(r - 1, t, r, b);
}

int gvDraw::ClearWhite() {
  return Fill(BackBuffer(), 0, 0, gScreenWidth, gScreenHeight, static_cast<uint32_t>(gColorMask));
}

int gvDraw::FillWhite(int l, int t, int r, int b) {
  return Fill(BackBuffer(), l, t, r, b, static_cast<uint32_t>(gColorMask));
}

int gvDraw::FillColor(int l, int t, int r, int b, int color) {
  return Fill(BackBuffer(), l, t, r, b, static_cast<uint32_t>(color));
}

// Returns 1 when done or when nothing is visible, and 0 when the back buffer is closed or cannot
// be locked, unlike the surface codes of the copies and fills.
int gvDraw::ShadeRect(int l, int t, int r, int b, int color) {
  pf::Surface* back = BackBuffer();
  if (!back) return 0;
  // The clip rectangle, and the back buffer itself.
  r = std::min({r, gClipRight, pf::SurfaceWidth(back)});
  b = std::min({b, gClipBottom, pf::SurfaceHeight(back)});
  // Pixels are written directly below, so the rectangle must lie within the back buffer whatever
  // the clip rectangle says.
  l = std::max({l, gClipLeft, 0});
  t = std::max({t, gClipTop, 0});
  if (r < l || b < t) return 1;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(back, &pixels, &pitch) != pf::kSurfaceOk) return 0;
  const int half = gHalfMask;
  // Both colours are halved before they are added, so the sum of a channel cannot carry into its
  // neighbour; the mask drops bits shifted in from the next channel. Channel values 31 and 10 give
  // 15 + 5 = 20.
  const int c = (color >> 1) & half;
  for (int y = t; y < b; ++y) {
    // The pitch counts bytes, so the row is found on a byte pointer before going back to 16-bit
    // pixels.
    uint16_t* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                                static_cast<ptrdiff_t>(y) * pitch);
    for (int x = l; x < r; ++x) row[x] = static_cast<uint16_t>(((row[x] >> 1) & half) + c);
  }
  pf::UnlockSurface(back);
  return 1;
}

namespace {

int Stretch(int x, int y, EngineObjectId object, int l, int t, int r, int b, int w, int h,
            bool keyed) {
  pf::Surface* back = BackBuffer();
  pf::Surface* source = draw_internal::ObjectSurface(object);
  if (!back || !source) return pf::kSurfaceInvalid;
  const int64_t right = int64_t{x} + w, bottom = int64_t{y} + h;
  if (!FitsInt(right) || !FitsInt(bottom)) return pf::kSurfaceInvalid;
  if (gCanStretch) {
    // Not clipped: a destination outside the back buffer is refused and nothing is drawn.
    const int result = pf::Blt(back,
                               pf::Rect{x, y, static_cast<int>(right), static_cast<int>(bottom)},
                               source, pf::Rect{l, t, r, b}, keyed);
    if (result == pf::kSurfaceLost) gvDraw::Restore();
    return result;
  }
  // Without stretching copies: stretch into engine object 0, then a clipped copy from there.
  pf::Surface* work = draw_internal::ObjectSurface(0);
  // This path overwrites whatever object 0 held, so no picture that must last can be kept there.
  if (!work) return pf::kSurfaceInvalid;
  // Copied without the colour key so that transparent pixels replace old contents of object 0; the
  // key is applied by the second copy instead.
  pf::Blt(work, pf::Rect{0, 0, w, h}, source, pf::Rect{l, t, r, b}, false);
  return keyed ? gvDraw::Blit(x, y, 0, 0, 0, w, h) : gvDraw::BlitSolid(x, y, 0, 0, 0, w, h);
}

}  // namespace

int gvDraw::BlitStretch(int x, int y, EngineObjectId object, int l, int t, int r, int b, int w,
                        int h) {
  return Stretch(x, y, object, l, t, r, b, w, h, true);
}

int gvDraw::BlitStretchSolid(int x, int y, EngineObjectId object, int l, int t, int r, int b, int w,
                             int h) {
  return Stretch(x, y, object, l, t, r, b, w, h, false);
}

void gvDraw::BlitWave(int x, int y, int amplitude, int divisor, float speed, EngineObjectId object,
                      int l, int t, int r, int b, int alternate) {
  for (int i = t; i < b; ++i) {
    int dx = WaveShift(gWavePhase, i, amplitude, divisor);
    if (alternate) {
      // Neighbouring lines swing to opposite sides, which splits the picture into two interleaved
      // waves.
      dx *= gWaveSign;
      gWaveSign = -gWaveSign;
    }
    SourceLine(x + dx, y + i - t, object, l, i, r);
  }
  // Moved on only after the last line, so the whole picture is drawn with one phase.
  AdvancePhase(gWavePhase, speed);
}

void gvDraw::BlitTiles(float xSpeed, float ySpeed, EngineObjectId object, int l, int t, int r,
                       int b) {
  const int w = r - l, h = b - t;
  // An empty tile would divide by zero in the loop bounds.
  if (w <= 0 || h <= 0) return;
  // One extra tile makes up for the rounded-down division, the other for an offset of up to a
  // whole tile. For a 640 wide screen and 100 wide tiles, 8 tiles starting at -100 still reach
  // 700.
  for (int j = 0; j < gScreenHeight / h + 2; ++j)
    for (int i = 0; i < gScreenWidth / w + 2; ++i)
      Blit(w * i + Trunc(gTilesX), h * j + Trunc(gTilesY), object, l, t, r, b);
  gTilesX += gFrameSeconds * xSpeed;
  gTilesY += gFrameSeconds * ySpeed;
  // The offsets are brought back to between minus one tile and 0, so the first tile never starts
  // inside the screen: for width 100, -103 becomes -3. One correction a call is enough while a
  // frame moves less than a tile.
  if (gTilesX < static_cast<float>(-w)) gTilesX += static_cast<float>(w);
  if (gTilesX > 0) gTilesX -= static_cast<float>(w);
  if (gTilesY < static_cast<float>(-h)) gTilesY += static_cast<float>(h);
  if (gTilesY > 0) gTilesY -= static_cast<float>(h);
}

void gvDraw::BlitWaveScroll(int x, int y, int amplitude, int divisor, float waveSpeed,
                            float scrollSpeed, EngineObjectId object, int l, int t, int r, int b) {
  const int h = b - t;
  for (int i = t; i < b; ++i) {
    const int dx = WaveShift(gWaveScrollPhase, i, amplitude, divisor);
    int row = Trunc(gWaveScrollOffset) + i;
    if (row >= b) row -= h;
    SourceLine(x + dx, y + i, object, l, row, r);
  }
  AdvancePhase(gWaveScrollPhase, waveSpeed);
  AdvanceScroll(gWaveScrollOffset, scrollSpeed, h);
}

void gvDraw::BlitWaveTiles(int topRow, int bottomRow, int amplitude, int divisor, float waveSpeed,
                           float scrollSpeed, EngineObjectId object, int l, int t, int r, int b) {
  const int w = r - l, h = b - t;
  if (w <= 0 || h <= 0) return;
  for (int k = 0; k < bottomRow - topRow; ++k) {
    // k % h repeats the picture down the band, and the scroll offset then turns it within its own
    // height.
    int row = k % h + Trunc(gWaveTilesOffset);
    if (row > h - 1) row -= h;
    for (int i = 0; i < gScreenWidth / w + 2; ++i) {
      const int dx = WaveShift(gWaveTilesPhase, k, amplitude, divisor);
      // Taking the amplitude off keeps the shift at or below 0, so no gap opens at the left:
      // amplitude 8 gives -16 to 0. The two extra tiles cover the right side while twice the
      // amplitude fits in one tile.
      SourceLine(w * i + dx - amplitude, topRow + k, object, l, t + row, r);
    }
  }
  AdvancePhase(gWaveTilesPhase, waveSpeed);
  AdvanceScroll(gWaveTilesOffset, scrollSpeed, h);
}

void gvDraw::BlitScanlines(int x, int y, int step, EngineObjectId object, int l, int t, int r,
                           int b) {
  // A step below 1 would keep the loop from moving forward.
  if (step < 1) return;
  for (int64_t row = t; row < b; row += step)
    for (int64_t k = row; k < row + step; ++k)
      SourceLine(x, y + static_cast<int>(k - t), object, l, static_cast<int>(row), r);
}

void gvDraw::BlitSkipLines(int x, int y, int n, EngineObjectId object, int l, int t, int r, int b) {
  // A positive n draws every n-th line at its own height, starting n lines below t; the lines
  // between keep what was on the screen. An n of 0 draws nothing.
  if (n > 0) {
    for (int64_t row = int64_t{t} + n; row < b; row += n)
      SourceLine(x, y + static_cast<int>(row - t), object, l, static_cast<int>(row), r);
  } else if (n < 0) {
    // Negated in 64 bits, since the lowest int has no positive counterpart.
    const int64_t gap = -int64_t{n};
    int64_t row = t + Rand() % gap + 1;
    while (row < b) {
      SourceLine(x, y + static_cast<int>(row - t), object, l, static_cast<int>(row), r);
      // The added 1 moves the row on even when the remainder is 0; without it the loop could stay
      // on one line.
      row += Rand() % gap + 1;
    }
  }
}

void gvDraw::BlitJitter(int x, int y, int amount, EngineObjectId object, int l, int t, int r,
                        int b) {
  // Also keeps the remainder below from dividing by zero.
  if (amount <= 0) {
    Blit(x, y, object, l, t, r, b);
    return;
  }
  for (int row = t; row < b; ++row) {
    // For amount 3 the remainder of 0 to 5 becomes a shift of -3 to 2. Each line draws its own
    // number, so the picture tears sideways anew on every call.
    const int64_t shift = Rand() % (2 * int64_t{amount}) - amount;
    SourceLine(static_cast<int>(x + shift), y + row - t, object, l, row, r);
  }
}

void gvDraw::BlitRoll(int x, int y, int direction, float speed, EngineObjectId object, int l, int t,
                      int r, int b) {
  const int h = b - t;
  // With one line, the division by h - 1 below would be by zero.
  if (h < 2) return;  // the drum needs two lines
  const int half = h / 2;
  int prev = 0;
  for (int i = 0; i < h; ++i) {
    const double angle = (i + static_cast<double>(gRollPhase)) * 360 / (h - 1);
    // The cosine places source line i between 0 and twice half, as if the picture were wrapped
    // round a drum seen from the side.
    const int e = Trunc(CosDegrees(angle) * half + half);
    // Fills the screen lines since the previous place, so the stretched middle has no gaps: going
    // from 10 to 13 draws 11 to 13. Where the place moves up the loop is empty, which leaves out
    // the far side of the drum. The first line fills from the top, and later lines cover it; the
    // solid copy makes them replace it fully.
    for (int k = prev; k <= e; ++k) BlitSolid(x, y + k, object, l, t + i, r, t + i + 1);
    prev = e + 1;
  }
  // The phase is counted in source lines and wraps at h; direction 0 turns the drum one way and
  // any other value the opposite way.
  if (direction == 0) {
    gRollPhase -= gFrameSeconds * speed;
    if (gRollPhase < 0) gRollPhase += static_cast<float>(h);
  } else {
    gRollPhase += gFrameSeconds * speed;
    if (gRollPhase >= static_cast<float>(h)) gRollPhase -= static_cast<float>(h);
  }
}
