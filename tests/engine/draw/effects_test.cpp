// Software pixel effects: translucent and additive copies and the rotation.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw/draw.h"
#include "platform/surface.h"
#include "tests/harness/draw_util.h"
#include "tests/harness/fixture.h"

namespace {

using drawtest::BackBufferCopy;
using drawtest::MakeObject;
using harness::BackBufferPixel;
using harness::Harness;

uint16_t Rgb(int r, int g, int b) { return static_cast<uint16_t>(r << 11 | g << 5 | b); }

using Effects = harness::ScreenTest;

TEST_F(Effects, HalfAndAdd) {
  const int white =
      MakeObject(2, 1, [](int x, int) { return static_cast<uint16_t>(x == 0 ? 0xFFFF : 0); });
  // White over black gives the half mask; a transparent source pixel changes nothing.
  harness::SetBackBufferPixel(1, 0, 0x1234);
  EXPECT_EQ(gvDraw::BlitHalf(0, 0, white, 0, 0, 2, 1), 1);
  EXPECT_EQ(BackBufferPixel(0, 0), 0x7BEF);
  EXPECT_EQ(BackBufferPixel(1, 0), 0x1234);
  // A pixel over itself stays only when every channel is even.
  const int even = MakeObject(1, 1, [](int, int) { return Rgb(20, 40, 10); });
  const int odd = MakeObject(1, 1, [](int, int) { return Rgb(21, 40, 10); });
  harness::SetBackBufferPixel(5, 5, Rgb(20, 40, 10));
  gvDraw::BlitHalf(5, 5, even, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(5, 5), Rgb(20, 40, 10));
  harness::SetBackBufferPixel(6, 5, Rgb(21, 40, 10));
  gvDraw::BlitHalf(6, 5, odd, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(6, 5), Rgb(20, 40, 10));

  // Added light saturates per channel; green leaves with its lowest bit 0.
  const int light = MakeObject(3, 1, [](int x, int) {
    return x == 0 ? Rgb(20, 40, 3) : x == 1 ? Rgb(1, 63, 31) : uint16_t{0};
  });
  harness::SetBackBufferPixel(10, 10, Rgb(20, 10, 4));
  harness::SetBackBufferPixel(11, 10, Rgb(0, 0, 31));
  harness::SetBackBufferPixel(12, 10, Rgb(7, 7, 7));
  EXPECT_EQ(gvDraw::BlitAdd(10, 10, light, 0, 0, 3, 1), 1);
  EXPECT_EQ(BackBufferPixel(10, 10), Rgb(31, (20 + 5) * 2, 7));
  EXPECT_EQ(BackBufferPixel(11, 10), Rgb(1, 62, 31));
  EXPECT_EQ(BackBufferPixel(12, 10), Rgb(7, 7, 7));
}

TEST_F(Effects, VisibleAreaLocksAndFailures) {
  const int sprite =
      MakeObject(10, 10, [](int x, int y) { return static_cast<uint16_t>(1 + x + 16 * y); });
  pf::Surface* picture = gDrawObjects[sprite].surface;
  // Wholly outside: 1 without locking (a lock of the lost back buffer would fail).
  pf::MarkSurfaceLost(gBackBuffer);
  EXPECT_EQ(gvDraw::BlitHalf(-20, 0, sprite, 0, 0, 10, 10), 1);
  EXPECT_EQ(gvDraw::BlitAdd(900, 0, sprite, 0, 0, 10, 10), 1);
  EXPECT_EQ(gvDraw::BlitRotate(0, 500, 10, 510, 0, sprite, 0, 0, 10, 10), 1);
  // Width 0 locks: here the back buffer's lock fails; the picture is unlocked again.
  EXPECT_EQ(gvDraw::BlitHalf(0, 0, sprite, 0, 0, 0, 10), 0);
  EXPECT_EQ(gvDraw::BlitAdd(0, 0, sprite, 0, 0, 10, 10), 0);
  EXPECT_EQ(gvDraw::BlitRotate(0, 0, 10, 10, 45, sprite, 0, 0, 10, 10), 0);
  EXPECT_FALSE(pf::IsSurfaceLocked(picture));
  gvDraw::Restore();
  EXPECT_EQ(gvDraw::BlitHalf(0, 0, sprite, 0, 0, 0, 10), 1);
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
  // A lost picture: 0, nothing locked.
  pf::MarkSurfaceLost(picture);
  EXPECT_EQ(gvDraw::BlitAdd(0, 0, sprite, 0, 0, 10, 10), 0);
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
  gvDraw::Restore();
  // Source rectangles outside the picture and bad numbers draw nothing.
  const std::vector<uint16_t> before = BackBufferCopy();
  EXPECT_EQ(gvDraw::BlitHalf(0, 0, sprite, 0, 0, 11, 10), 1);
  EXPECT_EQ(gvDraw::BlitAdd(0, 0, sprite, -1, 0, 10, 10), 1);
  EXPECT_EQ(gvDraw::BlitRotate(0, 0, 59, 59, 90, sprite, 0, 0, 59, 59), 1);
  EXPECT_EQ(gvDraw::BlitHalf(0, 0, 500, 0, 0, 1, 1), 1);
  EXPECT_EQ(gvDraw::BlitRotate(0, 0, 5, 5, 0, -2, 0, 0, 1, 1), 1);
  EXPECT_EQ(BackBufferCopy(), before);
}

TEST_F(Effects, EffectsKeepToTheClipRectangleAndTheSurface) {
  const int sprite =
      MakeObject(20, 20, [](int x, int y) { return static_cast<uint16_t>(1 + x + 32 * y); });
  gvDraw::SetClip(-50, -50, 900, 900);  // larger than the back buffer
  EXPECT_EQ(gvDraw::BlitHalf(-5, -5, sprite, 0, 0, 20, 20), 1);
  EXPECT_EQ(gvDraw::BlitAdd(790, 470, sprite, 0, 0, 20, 20), 1);
  EXPECT_EQ(gvDraw::BlitRotate(-7, 470, 13, 490, 30, sprite, 0, 0, 20, 20), 1);
  gvDraw::SetClip(100, 100, 110, 110);
  gvDraw::BlitHalf(95, 95, sprite, 0, 0, 20, 20);
  EXPECT_EQ(BackBufferPixel(100, 100), ((1 + 5 + 32 * 5) >> 1) & 0x7BEF);
  EXPECT_EQ(BackBufferPixel(99, 100), 0);
  EXPECT_EQ(BackBufferPixel(110, 105), 0);
}

TEST_F(Effects, Rotation) {
  auto pixel = [](int x, int y) { return static_cast<uint16_t>(1 + x + 64 * y); };
  const int blade = MakeObject(59, 59, pixel);
  // Angle 0, same size: a plain copy.
  EXPECT_EQ(gvDraw::BlitRotate(100, 100, 159, 159, 0, blade, 0, 0, 59, 59), 1);
  for (int j = 0; j < 59; j += 7)
    for (int i = 0; i < 59; i += 5) ASSERT_EQ(BackBufferPixel(100 + i, 100 + j), pixel(i, j));
  // 90 degrees: destination (i, j) shows source (58 - j, i); -270 and 450 are the same turn.
  for (int angle : {90, -270, 450}) {
    SCOPED_TRACE(angle);
    gvDraw::Clear();
    gvDraw::BlitRotate(200, 100, 259, 159, angle, blade, 0, 0, 59, 59);
    for (int j = 0; j < 59; ++j)
      for (int i = 0; i < 59; ++i)
        ASSERT_EQ(BackBufferPixel(200 + i, 100 + j), pixel(58 - j, i)) << i << "," << j;
  }
  // A smaller source is centred; the rest of the rectangle is left as it was.
  const int small = MakeObject(11, 11, pixel);
  gvDraw::FillColor(0, 0, 800, 480, 0x0F0F);
  gvDraw::BlitRotate(300, 300, 321, 321, 0, small, 0, 0, 11, 11);
  EXPECT_EQ(BackBufferPixel(300, 300), 0x0F0F);
  EXPECT_EQ(BackBufferPixel(305, 305), pixel(0, 0));
  EXPECT_EQ(BackBufferPixel(315, 315), pixel(10, 10));
  EXPECT_EQ(BackBufferPixel(316, 316), 0x0F0F);
  // An odd difference rounds down: 10 in 21 starts at column 5. A source larger than the
  // rectangle rounds toward minus infinity: (20 - 59) >> 1 = -20.
  const int ten = MakeObject(10, 10, pixel);
  gvDraw::BlitRotate(330, 300, 351, 321, 0, ten, 0, 0, 10, 10);
  EXPECT_EQ(BackBufferPixel(334, 304), 0x0F0F);
  EXPECT_EQ(BackBufferPixel(335, 305), pixel(0, 0));
  EXPECT_EQ(BackBufferPixel(344, 314), pixel(9, 9));
  EXPECT_EQ(BackBufferPixel(345, 315), 0x0F0F);
  gvDraw::BlitRotate(400, 300, 420, 320, 0, blade, 0, 0, 59, 59);
  EXPECT_EQ(BackBufferPixel(400, 300), pixel(20, 20));
  EXPECT_EQ(BackBufferPixel(419, 319), pixel(39, 39));
  // 45 degrees on 59 x 59 (C = S = 254, hw = hh = 29): U = 10440 + 254 (i - j) and
  // V = 10440 + 254 (i + j - 58). At (36, 29) both are 12218, 33.94 turns: source (33, 33).
  // At (0, 42) U = -228 truncates to column 0 and V = 6376 gives row 17.
  gvDraw::BlitRotate(500, 100, 559, 159, 45, blade, 0, 0, 59, 59);
  EXPECT_EQ(BackBufferPixel(536, 129), pixel(33, 33));
  EXPECT_EQ(BackBufferPixel(500, 142), pixel(0, 17));
  // Transparent source pixels are skipped.
  const int hole = MakeObject(
      3, 3, [](int x, int y) { return static_cast<uint16_t>(x == 1 && y == 1 ? 0 : 9); });
  gvDraw::BlitRotate(400, 400, 403, 403, 0, hole, 0, 0, 3, 3);
  EXPECT_EQ(BackBufferPixel(401, 401), 0x0F0F);
  EXPECT_EQ(BackBufferPixel(400, 400), 9);
  // Clipped at the left edge of the clip rectangle without moving the picture.
  gvDraw::SetClip(210, 0, 800, 480);
  gvDraw::FillColor(0, 0, 800, 480, 0x0F0F);
  gvDraw::BlitRotate(200, 100, 259, 159, 90, blade, 0, 0, 59, 59);
  EXPECT_EQ(BackBufferPixel(209, 100), 0x0F0F);
  EXPECT_EQ(BackBufferPixel(210, 100), pixel(58, 10));
}

TEST(EffectsFiveFiveFive, HalfAndAddFollowTheFormat) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  pf::SetDisplayPixelFormat(pf::PixelFormat{16, 0x7C00, 0x03E0, 0x001F});
  ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
  pf::SetDisplayPixelFormat(pf::PixelFormat{});
  const int white = MakeObject(1, 1, [](int, int) { return uint16_t{0x7FFF}; });
  gvDraw::BlitHalf(0, 0, white, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(0, 0), 0x3DEF);
  gvDraw::BlitAdd(0, 0, white, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(0, 0), 0x7FFF);
}

}  // namespace
