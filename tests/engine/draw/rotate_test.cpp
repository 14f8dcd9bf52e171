// Rotation, zoom and warp blits: the turned variants against the plain turn and against
// hand-mapped pixels, the plane's row-by-row zoom, the ripple's forward scatter, the warp
// table and its draw, and the arguments that would divide by zero, loop without end or
// reach outside a surface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "platform/surface.h"
#include "tests/engine/draw/effects_fixture.h"
#include "tests/harness/harness.h"

namespace {

using effects_test::BackCopy;
using effects_test::MakePicture;
using effects_test::Rgb;
using effects_test::Rgb5;
using harness::BackBufferPixel;

using Rotation = effects_test::Screen;
using Ripple = effects_test::Screen;
using Warp = effects_test::Screen;

constexpr uint16_t kBack = 0x0F0F;  // green's lowest bit is 0

void FillBack() { gvDraw::FillColor(0, 0, 800, 480, kBack); }

// Every pixel different and none transparent.
uint16_t Opaque(int x, int y) { return static_cast<uint16_t>(1 + x + 64 * y); }

TEST_F(Rotation, ZoomOneIsThePlainTurn) {
  const int picture = MakePicture(23, 17, [](int x, int y) {
    return (x * y) % 7 == 3 ? uint16_t{0} : static_cast<uint16_t>(0x1000 + x * 311 + y * 7);
  });
  for (int angle : {0, 30, 90, 137, 270, 359}) {
    SCOPED_TRACE(angle);
    FillBack();
    gvDraw::BlitRotate(100, 100, 131, 129, angle, picture, 0, 0, 23, 17);
    const std::vector<uint16_t> turned = BackCopy();
    FillBack();
    EXPECT_EQ(gvDraw::BlitRotateZoom(100, 100, 131, 129, angle, 1.0f, picture, 0, 0, 23, 17), 1);
    EXPECT_EQ(BackCopy(), turned);
  }
}

TEST_F(Rotation, ZoomScalesAboutTheCentre) {
  const int picture = MakePicture(20, 20, Opaque);
  // Zoom 2: a 10 x 10 source fills a 20 x 20 rectangle, each pixel twice as wide and high.
  FillBack();
  gvDraw::BlitRotateZoom(100, 100, 120, 120, 0, 2.0f, picture, 0, 0, 10, 10);
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i)
      ASSERT_EQ(BackBufferPixel(100 + i, 100 + j), Opaque(i / 2, j / 2)) << i << "," << j;
  EXPECT_EQ(BackBufferPixel(120, 100), kBack);
  // In a 21 x 21 rectangle the zoomed 20 x 20 is centred at (21 - 20) >> 1 = 0.
  FillBack();
  gvDraw::BlitRotateZoom(300, 100, 321, 121, 0, 2.0f, picture, 0, 0, 10, 10);
  EXPECT_EQ(BackBufferPixel(302, 102), Opaque(1, 1));
  EXPECT_EQ(BackBufferPixel(319, 119), Opaque(9, 9));
  EXPECT_EQ(BackBufferPixel(320, 120), kBack);
  // Zoom 0.5: every other pixel, centred: columns 5 to 14 show 0, 2, ... 18.
  FillBack();
  gvDraw::BlitRotateZoom(200, 100, 220, 120, 0, 0.5f, picture, 0, 0, 20, 20);
  EXPECT_EQ(BackBufferPixel(204, 110), kBack);
  EXPECT_EQ(BackBufferPixel(205, 105), Opaque(0, 0));
  EXPECT_EQ(BackBufferPixel(207, 109), Opaque(4, 8));
  EXPECT_EQ(BackBufferPixel(214, 114), Opaque(18, 18));
  EXPECT_EQ(BackBufferPixel(215, 110), kBack);
}

TEST_F(Rotation, TilesMirrorAboutThePicturesOrigin) {
  const int picture = MakePicture(10, 10, Opaque);
  // 10 x 10 in 30 x 30 at angle 0: offX = offY = 10, column i shows |i - 10| mod 10.
  FillBack();
  EXPECT_EQ(gvDraw::BlitRotateTile(100, 100, 130, 130, 0, picture, 0, 0, 10, 10), 1);
  for (int j = 0; j < 30; ++j)
    for (int i = 0; i < 30; ++i)
      ASSERT_EQ(BackBufferPixel(100 + i, 100 + j),
                Opaque(std::abs(i - 10) % 10, std::abs(j - 10) % 10))
          << i << "," << j;
  // Zoomed tiles: the centring does not scale; column i shows |trunc((i - 10) / 2)| mod 10.
  FillBack();
  EXPECT_EQ(gvDraw::BlitRotateZoomTile(100, 100, 130, 130, 0, 2.0f, picture, 0, 0, 10, 10), 1);
  for (int j = 0; j < 30; ++j)
    for (int i = 0; i < 30; ++i)
      ASSERT_EQ(BackBufferPixel(100 + i, 100 + j),
                Opaque(std::abs((i - 10) / 2) % 10, std::abs((j - 10) / 2) % 10))
          << i << "," << j;
  // Turned, the tiling still covers every pixel; -90 is the same turn as 270.
  FillBack();
  gvDraw::BlitRotateTile(100, 100, 130, 130, 270, picture, 0, 0, 10, 10);
  const std::vector<uint16_t> turned = BackCopy();
  for (int j = 0; j < 30; ++j)
    for (int i = 0; i < 30; ++i) ASSERT_NE(BackBufferPixel(100 + i, 100 + j), kBack);
  FillBack();
  gvDraw::BlitRotateTile(100, 100, 130, 130, -90, picture, 0, 0, 10, 10);
  EXPECT_EQ(BackCopy(), turned);
}

// The picture with odd greens, so that the plane's 5-bit pixels differ from copied ones.
uint16_t OddGreen(int x, int y) {
  return (x + y) % 6 == 0 ? uint16_t{0} : Rgb(x + 3, 2 * y + 1, 31 - x);
}

TEST_F(Rotation, PlaneWithoutStepsIsTheZoomedTilingInFiveBits) {
  const int picture = MakePicture(12, 9, OddGreen);
  for (int angle : {0, 30}) {
    SCOPED_TRACE(angle);
    FillBack();
    gvDraw::BlitRotateZoomTile(100, 100, 140, 133, angle, 1.5f, picture, 0, 0, 12, 9);
    std::vector<uint16_t> expected = BackCopy();
    for (uint16_t& p : expected) p &= 0xFFDF;  // green's lowest bit
    FillBack();
    EXPECT_EQ(gvDraw::BlitPlane(100, 100, 140, 133, angle, 1.5f, 0.0f, 1.5f, 0.0f, 1.0f, 1.0f, 1.0f,
                                picture, 0, 0, 12, 9),
              1);
    EXPECT_EQ(BackCopy(), expected);
  }
}

TEST_F(Rotation, PlaneZoomChangesAfterEveryRow) {
  const int picture = MakePicture(10, 10, Opaque);
  auto plane = [picture](float zoomX, float stepX) {
    return gvDraw::BlitPlane(100, 100, 110, 110, 0, zoomX, stepX, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f,
                             picture, 0, 0, 10, 10);
  };
  auto fiveBit = [](uint16_t p) { return static_cast<uint16_t>(p & 0xFFDF); };
  // Row j is drawn at zoomX 1 + j: column i shows source column i / (1 + j).
  FillBack();
  EXPECT_EQ(plane(1.0f, 1.0f), 1);
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 10; ++i)
      ASSERT_EQ(BackBufferPixel(100 + i, 100 + j), fiveBit(Opaque(i / (1 + j), j)));
  // Rows above the clip rectangle still count.
  gvDraw::SetClip(0, 103, 800, 480);
  FillBack();
  plane(1.0f, 1.0f);
  EXPECT_EQ(BackBufferPixel(100, 102), kBack);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(BackBufferPixel(100 + i, 103), fiveBit(Opaque(i / 4, 3)));
  gvDraw::SetClip(0, 0, 800, 480);
  // A zoom that passes 0: row 2 (zoom 0) is left out, row 3 (zoom -0.5) is mirrored.
  FillBack();
  EXPECT_EQ(plane(1.0f, -0.5f), 1);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(BackBufferPixel(100 + i, 102), kBack);
    EXPECT_EQ(BackBufferPixel(100 + i, 103), fiveBit(Opaque((2 * i) % 10, 3)));
  }
  // A rectangle reaching two thousand million rows above the screen: the zoom stops changing
  // long before those rows are counted out, and the call returns.
  FillBack();
  EXPECT_EQ(gvDraw::BlitPlane(100, -2000000000, 110, 480, 0, 1.0f, 0.001f, 1.0f, 0.001f, 1.0f, 1.0f,
                              1.0f, picture, 0, 0, 10, 10),
            1);
  EXPECT_NE(BackBufferPixel(100, 0), kBack);
}

TEST_F(Rotation, PlaneTintsFiveBitChannels) {
  const int picture = MakePicture(1, 1, [](int, int) { return Rgb5(20, 15, 20); });
  struct Case {
    float r, g, b;
    uint16_t expected;
  };
  for (const Case& c :
       {Case{0.5f, 1.0f, 2.0f, Rgb5(10, 15, 31)}, Case{1.0f, 0.0f, 0.25f, Rgb5(20, 0, 5)},
        Case{100.0f, -1.0f, 1.0f, Rgb5(31, 0, 20)}}) {
    FillBack();
    gvDraw::BlitPlane(100, 100, 101, 101, 0, 1.0f, 0.0f, 1.0f, 0.0f, c.r, c.g, c.b, picture, 0, 0,
                      1, 1);
    EXPECT_EQ(BackBufferPixel(100, 100), c.expected) << c.r << " " << c.g << " " << c.b;
  }
}

TEST_F(Rotation, ZoomsOfNothingAndEmptySourcesDrawNothing) {
  const int picture = MakePicture(10, 10, Opaque);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  FillBack();
  const std::vector<uint16_t> before = BackCopy();
  for (float zoom : {0.0f, -0.0f, inf, -inf, nan}) {
    SCOPED_TRACE(zoom);
    EXPECT_EQ(gvDraw::BlitRotateZoom(100, 100, 130, 130, 45, zoom, picture, 0, 0, 10, 10), 1);
    EXPECT_EQ(gvDraw::BlitRotateZoomTile(100, 100, 130, 130, 45, zoom, picture, 0, 0, 10, 10), 1);
    EXPECT_EQ(gvDraw::BlitPlane(100, 100, 130, 130, 45, zoom, 0.0f, 1.0f, 0.0f, 1, 1, 1, picture, 0,
                                0, 10, 10),
              1);
    EXPECT_EQ(BackCopy(), before);
  }
  // A step that is not a number spoils every row after the first.
  EXPECT_EQ(gvDraw::BlitPlane(100, 100, 130, 130, 0, 1.0f, nan, 1.0f, 0.0f, 1, 1, 1, picture, 0, 0,
                              10, 10),
            1);
  EXPECT_NE(BackBufferPixel(100, 100), kBack);
  for (int j = 1; j < 30; ++j) ASSERT_EQ(BackBufferPixel(100, 100 + j), kBack) << j;
  FillBack();
  // A source rectangle without width or height has nothing to repeat.
  EXPECT_EQ(gvDraw::BlitRotateTile(100, 100, 130, 130, 0, picture, 3, 3, 3, 10), 1);
  EXPECT_EQ(gvDraw::BlitRotateZoomTile(100, 100, 130, 130, 0, 2.0f, picture, 0, 5, 10, 5), 1);
  EXPECT_EQ(gvDraw::BlitPlane(100, 100, 130, 130, 0, 1, 0, 1, 0, 1, 1, 1, picture, 4, 4, 4, 4), 1);
  EXPECT_EQ(BackCopy(), before);
  // Zooms so small that the coordinates pass any whole number still draw only inside.
  gvDraw::SetClip(100, 100, 130, 130);
  EXPECT_EQ(gvDraw::BlitRotateZoomTile(0, 0, 800, 480, 10, 1e-30f, picture, 0, 0, 10, 10), 1);
  EXPECT_EQ(gvDraw::BlitRotateZoom(0, 0, 800, 480, 10, 1e-30f, picture, 0, 0, 10, 10), 1);
  EXPECT_EQ(gvDraw::BlitRotateZoom(0, 0, 800, 480, 10, 1e30f, picture, 0, 0, 10, 10), 1);
  const std::vector<uint16_t> after = BackCopy();
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 800; ++x) {
      const bool inside = x >= 100 && x < 130 && y >= 100 && y < 130;
      ASSERT_TRUE(inside || after[y * 800 + x] == kBack) << x << "," << y;
    }
  }
}

// Every picture of a 7 x 5 source, transparent pixels included, at scale 1 without a ripple.
uint16_t Speckled(int x, int y) { return (x + 2 * y) % 4 == 0 ? uint16_t{0} : Opaque(x, y); }

TEST_F(Ripple, ScattersEachPixelForward) {
  const int picture = MakePicture(7, 5, Speckled);
  // No amplitude: a plain copy, 0 included.
  FillBack();
  EXPECT_EQ(gvDraw::BlitRipple(100, 100, 0, 3, 1, 1.0f, 0.0f, picture, 0, 0, 7, 5), 1);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(BackBufferPixel(100 + x, 100 + y), Speckled(x, y));
  EXPECT_EQ(BackBufferPixel(107, 100), kBack);
  // Step 2: only every other pixel of every other row.
  FillBack();
  gvDraw::BlitRipple(100, 100, 0, 3, 2, 1.0f, 0.0f, picture, 0, 0, 7, 5);
  EXPECT_EQ(BackBufferPixel(102, 104), Speckled(2, 4));
  EXPECT_EQ(BackBufferPixel(101, 100), kBack);
  EXPECT_EQ(BackBufferPixel(102, 101), kBack);
  // Scale 2 spreads the pixels; shear 1 slants row r by r columns.
  FillBack();
  gvDraw::BlitRipple(100, 100, 0, 3, 1, 2.0f, 0.0f, picture, 0, 0, 7, 5);
  EXPECT_EQ(BackBufferPixel(106, 104), Speckled(3, 2));
  EXPECT_EQ(BackBufferPixel(107, 104), kBack);
  FillBack();
  gvDraw::BlitRipple(100, 100, 0, 3, 1, 1.0f, 1.0f, picture, 0, 0, 7, 5);
  EXPECT_EQ(BackBufferPixel(105, 103), Speckled(2, 3));
  EXPECT_EQ(BackBufferPixel(100, 103), kBack);
  // With frequency 0 the wave is 1 and each pixel falls by (e + 1) * amplitude / 2, with
  // e = exp(ny² - nx²): on a 2 x 2 picture (0, 0) has e = 1, (1, 0) e = exp(1), (0, 1)
  // e = exp(-1) and (1, 1) e = 1.
  const int four = MakePicture(2, 2, Opaque);
  FillBack();
  gvDraw::BlitRipple(200, 100, 4, 0, 1, 1.0f, 0.0f, four, 0, 0, 2, 2);
  EXPECT_EQ(BackBufferPixel(200, 104), Opaque(0, 0));
  EXPECT_EQ(BackBufferPixel(201, 107), Opaque(1, 0));  // 2 (e + 1) = 7.44
  EXPECT_EQ(BackBufferPixel(200, 103), Opaque(0, 1));  // 2 (1/e + 1) + 1 = 3.74
  EXPECT_EQ(BackBufferPixel(201, 105), Opaque(1, 1));
  EXPECT_EQ(BackBufferPixel(200, 100), kBack);
  // A 1 x 4 column, amplitude 100: nx = -1 and ny = r / 2 - 1, so row r falls by
  // (1 + exp(ny² - 1)) · 50 + r: 100, 74.62, 70.39 and 76.62.
  const int column = MakePicture(1, 4, Opaque);
  FillBack();
  gvDraw::BlitRipple(300, 100, 100, 0, 1, 1.0f, 0.0f, column, 0, 0, 1, 4);
  EXPECT_EQ(BackBufferPixel(300, 200), Opaque(0, 0));
  EXPECT_EQ(BackBufferPixel(300, 174), Opaque(0, 1));
  EXPECT_EQ(BackBufferPixel(300, 170), Opaque(0, 2));
  EXPECT_EQ(BackBufferPixel(300, 176), Opaque(0, 3));
}

TEST_F(Ripple, KeepsToTheClipRectangleAndRefusesBadSteps) {
  const int picture = MakePicture(8, 8, Opaque);
  FillBack();
  const std::vector<uint16_t> before = BackCopy();
  // A step below 1 would never leave its row.
  EXPECT_EQ(gvDraw::BlitRipple(100, 100, 0, 0, 0, 1.0f, 0.0f, picture, 0, 0, 8, 8), 1);
  EXPECT_EQ(gvDraw::BlitRipple(100, 100, 0, 0, -3, 1.0f, 0.0f, picture, 0, 0, 8, 8), 1);
  EXPECT_EQ(BackCopy(), before);
  // Pixels thrown past the clip rectangle are dropped.
  gvDraw::SetClip(0, 0, 800, 300);
  gvDraw::BlitRipple(10, 290, 100, 2, 1, 1.0f, 0.0f, picture, 0, 0, 8, 8);
  for (int y = 300; y < 480; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(BackBufferPixel(x, y), kBack) << x << "," << y;
  // Scales and shears beyond any whole number, at every edge of the back buffer.
  gvDraw::SetClip(-100, -100, 1000, 1000);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float scale : {1e30f, -1e30f, nan, 3.0f}) {
    EXPECT_EQ(gvDraw::BlitRipple(-4, -4, 1000, 7, 1, scale, 0.5f, picture, 0, 0, 8, 8), 1);
    EXPECT_EQ(gvDraw::BlitRipple(796, 476, -1000, 7, 1, scale, nan, picture, 0, 0, 8, 8), 1);
  }
}

// A 16 x 16 texture whose pixel tells its own column and row.
uint16_t TexturePixel(int u, int v) { return static_cast<uint16_t>(1 + u + 16 * v); }
int DrawnU(uint16_t p) { return (p - 1) % 16; }
int DrawnV(uint16_t p) { return (p - 1) / 16; }

TEST_F(Warp, DrawsNothingBeforeATableIsMade) {
  const int texture = MakePicture(16, 16, TexturePixel);
  FillBack();
  const std::vector<uint16_t> before = BackCopy();
  EXPECT_EQ(gvDraw::DrawWarp(0, 0, 0, 0, texture), 1);
  EXPECT_EQ(BackCopy(), before);
  // It still locks: a lost back buffer gives 0 and the texture is unlocked again.
  pf::MarkSurfaceLost(gBackBuffer);
  EXPECT_EQ(gvDraw::DrawWarp(0, 0, 0, 0, texture), 0);
  EXPECT_FALSE(pf::IsSurfaceLocked(gDrawObjects[texture].surface));
}

// The table of a 9 x 9 view of a 16 x 16 texture with the defaults (centre (4, 4), divisor 8,
// distance metric 0, depth 0): K = 16 / (2 tan(π/16)) / 32 = 1.2568 and
// v = trunc(K (sqrt(32) - d) / d); u turns once around the texture per turn about the centre.
TEST_F(Warp, TableByAngleAndDistance) {
  const int texture = MakePicture(16, 16, TexturePixel);
  gvDraw::MakeWarp(16, 16, 9, 9, -1, -1, -1, 0, 0, 0);
  FillBack();
  EXPECT_EQ(gvDraw::DrawWarp(100, 100, 0, 0, texture), 1);
  struct Entry {
    int i, j, u, v;
  };
  for (const Entry& e : {Entry{4, 4, 0, 0},   // the centre: a division by zero counts as 0
                         Entry{4, 5, 0, 5},   // right, distance 1
                         Entry{4, 3, 8, 5},   // left: half a turn
                         Entry{3, 4, 12, 5},  // above: -π/2 wraps to three quarters
                         Entry{6, 4, 4, 2},   // two below
                         Entry{4, 6, 0, 2},   // two right: the same ring
                         Entry{4, 2, 8, 2}}) {
    const uint16_t p = BackBufferPixel(100 + e.j, 100 + e.i);
    EXPECT_EQ(DrawnU(p), e.u) << e.i << "," << e.j;
    EXPECT_EQ(DrawnV(p), e.v) << e.i << "," << e.j;
  }
  EXPECT_EQ(BackBufferPixel(109, 104), kBack);
  EXPECT_EQ(BackBufferPixel(104, 109), kBack);
  // Offsets turn and move along the tunnel, wrapping around the texture either way.
  struct Offset {
    int u, v, centreU, centreV;
  };
  for (const Offset& o : {Offset{16, 0, 0, 0}, Offset{0, 1, 0, 1}, Offset{3, 33, 3, 1},
                          Offset{-1, 0, 15, 0}, Offset{-16, -17, 0, 15}}) {
    gvDraw::DrawWarp(100, 100, o.u, o.v, texture);
    const uint16_t p = BackBufferPixel(104, 104);
    EXPECT_EQ(DrawnU(p), o.centreU) << o.u << "," << o.v;
    EXPECT_EQ(DrawnV(p), o.centreV) << o.u << "," << o.v;
  }
}

TEST_F(Warp, DivisorsBelowTwoAreRaised) {
  const int texture = MakePicture(16, 16, TexturePixel);
  gvDraw::MakeWarp(16, 16, 9, 9, -1, -1, 2, 0, 0, 0);
  FillBack();
  gvDraw::DrawWarp(100, 100, 0, 0, texture);
  // K = 16 / (2 tan(π/4)) / 32 = 0.25.
  EXPECT_EQ(DrawnV(BackBufferPixel(105, 104)), 1);
  const std::vector<uint16_t> two = BackCopy();
  for (int divisor : {1, 0, -7}) {
    FillBack();
    gvDraw::MakeWarp(16, 16, 9, 9, -1, -1, divisor, 0, 0, 0);
    gvDraw::DrawWarp(100, 100, 0, 0, texture);
    EXPECT_EQ(BackCopy(), two) << divisor;
  }
}

// The halved and tenth distances of the other rules are not rounded to whole numbers. Same
// 9 x 9 view as above: base = 16 / (2 tan(π/16)) = 40.2187, reach sqrt(32) = 5.6569.
TEST_F(Warp, HalvesAndTenthsKeepTheirFractions) {
  const int texture = MakePicture(16, 16, TexturePixel);
  struct Case {
    const char* name;
    int metric, depth, i, j, v;
  };
  for (const Case& c : {
           // (|dx| + |dy|) / 2 = 0.5 beside the centre: trunc(1.2568 (5.6569 - 0.5) / 0.5) = 12.
           Case{"half distance of 1", 2, 0, 4, 5, 12},
           // dx 2, dy 1: distance 1.5, trunc(1.2568 · 4.1569 / 1.5) = 3.
           Case{"half distance of 3", 2, 0, 5, 6, 3},
           // dy 2: K = base / 0.3 = 134.06, distance 2: trunc(134.06 · 3.6569 / 2) = 245 → 5.
           Case{"tenth of |dy| + 1", 0, 1, 6, 4, 5},
           // dx 4: K = base / 0.5 = 80.44, distance 4: trunc(80.44 · 1.6569 / 4) = 33 → 1.
           Case{"tenth of |dx| + 1", 0, 2, 4, 8, 1},
           // dx 2, dy 1: K = base / 1.5 = 26.81, distance sqrt(5): trunc(41.02) = 41 → 9.
           Case{"half of |dx| + |dy|", 0, 4, 5, 6, 9},
       }) {
    SCOPED_TRACE(c.name);
    gvDraw::MakeWarp(16, 16, 9, 9, -1, -1, -1, 0, c.metric, c.depth);
    FillBack();
    gvDraw::DrawWarp(100, 100, 0, 0, texture);
    EXPECT_EQ(DrawnV(BackBufferPixel(100 + c.j, 100 + c.i)), c.v);
  }
}

TEST_F(Warp, MovingCentres) {
  const int texture = MakePicture(16, 16, TexturePixel);
  // Distance |dx| is 0 on the centre's column, where v counts as 0, and 1 beside it.
  // Motion 4 starts the centre at column 0 and moves it one right at every row.
  gvDraw::MakeWarp(16, 16, 6, 4, -1, -1, -1, 4, 4, 0);
  FillBack();
  gvDraw::DrawWarp(0, 0, 0, 0, texture);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(DrawnV(BackBufferPixel(i + 1, i)), 0) << i;
    EXPECT_NE(DrawnV(BackBufferPixel(i + 2, i)), 0) << i;
  }
  // Motion 3 starts it at the right edge and moves it one left at every row.
  gvDraw::MakeWarp(16, 16, 6, 4, -1, -1, -1, 3, 4, 0);
  FillBack();
  gvDraw::DrawWarp(0, 0, 0, 0, texture);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(DrawnV(BackBufferPixel(5 - i, i)), 0) << i;
    EXPECT_NE(DrawnV(BackBufferPixel(4 - i, i)), 0) << i;
  }
  // On a table 3 wide and 6 high the centre stops at column 0 (motion 3), or at column 3,
  // just past the last one (motion 4), from row 2 on.
  gvDraw::MakeWarp(16, 16, 3, 6, -1, -1, -1, 3, 4, 0);
  FillBack();
  gvDraw::DrawWarp(0, 0, 0, 0, texture);
  for (int i = 2; i < 6; ++i) {
    EXPECT_EQ(DrawnV(BackBufferPixel(0, i)), 0) << i;
    EXPECT_NE(DrawnV(BackBufferPixel(1, i)), 0) << i;
  }
  gvDraw::MakeWarp(16, 16, 3, 6, -1, -1, -1, 4, 4, 0);
  FillBack();
  gvDraw::DrawWarp(0, 0, 0, 0, texture);
  EXPECT_EQ(DrawnV(BackBufferPixel(2, 1)), 0);
  for (int i = 2; i < 6; ++i) EXPECT_NE(DrawnV(BackBufferPixel(2, i)), 0) << i;
}

TEST_F(Warp, RefusedTablesAndTexturesAndTheEdgesOfTheBackBuffer) {
  const int texture = MakePicture(16, 16, TexturePixel);
  gvDraw::MakeWarp(16, 16, 9, 9, -1, -1, -1, 0, 0, 0);
  FillBack();
  gvDraw::DrawWarp(100, 100, 0, 0, texture);
  const std::vector<uint16_t> made = BackCopy();
  // A table past 640 x 480 entries, a distance or depth rule that does not exist, or a
  // texture that cannot be wrapped around leaves the table as it was.
  gvDraw::MakeWarp(16, 16, 641, 480, -1, -1, -1, 0, 0, 0);
  gvDraw::MakeWarp(16, 16, 65536, 65536, -1, -1, -1, 0, 0, 0);
  gvDraw::MakeWarp(16, 16, -9, 9, -1, -1, -1, 0, 0, 0);
  gvDraw::MakeWarp(16, 16, 9, 9, -1, -1, -1, 0, 7, 0);
  gvDraw::MakeWarp(16, 16, 9, 9, -1, -1, -1, 0, -1, 0);
  gvDraw::MakeWarp(16, 16, 9, 9, -1, -1, -1, 0, 0, 6);
  gvDraw::MakeWarp(0, 16, 9, 9, -1, -1, -1, 0, 0, 0);
  gvDraw::MakeWarp(16, -1, 9, 9, -1, -1, -1, 0, 0, 0);
  gvDraw::MakeWarp(40000, 16, 9, 9, -1, -1, -1, 0, 0, 0);
  FillBack();
  gvDraw::DrawWarp(100, 100, 0, 0, texture);
  EXPECT_EQ(BackCopy(), made);
  // A texture smaller than the one the table was made for draws nothing.
  const int small = MakePicture(8, 16, TexturePixel);
  FillBack();
  EXPECT_EQ(gvDraw::DrawWarp(100, 100, 0, 0, small), 1);
  EXPECT_EQ(gvDraw::DrawWarp(100, 100, 0, 0, 499), 1);
  EXPECT_EQ(BackBufferPixel(104, 104), kBack);
  // The clip rectangle does not apply; the back buffer's edges do.
  gvDraw::SetClip(0, 0, 10, 10);
  gvDraw::DrawWarp(100, 100, 0, 0, texture);
  EXPECT_EQ(BackBufferPixel(104, 104), TexturePixel(0, 0));
  gvDraw::MakeWarp(16, 16, 640, 480, 1000, -30, 3, 0, 0, 0);
  for (int x : {-700, 700, 0}) {
    for (int y : {-400, 400, 0}) EXPECT_EQ(gvDraw::DrawWarp(x, y, 5, 5, texture), 1);
  }
  // Centres far off the table and every distance and depth rule stay within the texture.
  for (int metric = 0; metric <= 6; ++metric) {
    for (int depth = 0; depth <= 5; ++depth) {
      gvDraw::MakeWarp(16, 16, 40, 30, 2000000000, -2000000000, 5, 1 + (metric + depth) % 4, metric,
                       depth);
      gvDraw::DrawWarp(0, 0, 0, 0, texture);
      for (int y = 0; y < 30; y += 7)
        for (int x = 0; x < 40; x += 3) {
          const uint16_t p = BackBufferPixel(x, y);
          ASSERT_TRUE(p >= 1 && p <= 256) << metric << "," << depth;
        }
    }
  }
}

// Every turned blit, the ripple and the warp share the frame's refusals and lock failures.
TEST_F(Rotation, FrameRefusalsAndLockFailures) {
  const int picture = MakePicture(10, 10, Opaque);
  gvDraw::MakeWarp(10, 10, 5, 5, -1, -1, -1, 0, 0, 0);
  struct Named {
    std::string name;
    std::function<int(int x, int y)> blit;  // at (x, y), 10 x 10
  };
  const std::vector<Named> blits = {
      {"Tile",
       [picture](int x, int y) {
         return gvDraw::BlitRotateTile(x, y, x + 10, y + 10, 20, picture, 0, 0, 10, 10);
       }},
      {"Zoom",
       [picture](int x, int y) {
         return gvDraw::BlitRotateZoom(x, y, x + 10, y + 10, 20, 1.5f, picture, 0, 0, 10, 10);
       }},
      {"ZoomTile",
       [picture](int x, int y) {
         return gvDraw::BlitRotateZoomTile(x, y, x + 10, y + 10, 20, 1.5f, picture, 0, 0, 10, 10);
       }},
      {"Plane",
       [picture](int x, int y) {
         return gvDraw::BlitPlane(x, y, x + 10, y + 10, 20, 1, 0.1f, 1, 0.1f, 1, 1, 1, picture, 0,
                                  0, 10, 10);
       }},
      {"Ripple",
       [picture](int x, int y) {
         return gvDraw::BlitRipple(x, y, 3, 2, 1, 1.0f, 0.2f, picture, 0, 0, 10, 10);
       }},
  };
  for (const Named& b : blits) {
    SCOPED_TRACE(b.name);
    pf::MarkSurfaceLost(gBackBuffer);
    EXPECT_EQ(b.blit(-30, 0), 1);
    EXPECT_EQ(b.blit(0, 490), 1);
    EXPECT_EQ(b.blit(0, 0), 0);
    EXPECT_FALSE(pf::IsSurfaceLocked(gDrawObjects[picture].surface));
    gvDraw::Restore();
    pf::MarkSurfaceLost(gDrawObjects[picture].surface);
    EXPECT_EQ(b.blit(0, 0), 0);
    EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
    gvDraw::Restore();
  }
  pf::MarkSurfaceLost(gDrawObjects[picture].surface);
  EXPECT_EQ(gvDraw::DrawWarp(0, 0, 0, 0, picture), 0);
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
}

}  // namespace
