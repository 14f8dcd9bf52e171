// Mirrored, smeared, displacing and glowing pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/draw/draw.h"
#include "tests/engine/draw/filters_fixture.h"

namespace {

using drawtest::BackBufferCopy;
using drawtest::MakeObject;
using fxtest::P5;
using fxtest::Rgb;
using harness::BackBufferPixel;
using harness::SetBackBufferPixel;

constexpr uint16_t kGround = 0x0F0F;  // what lay on the back buffer before
constexpr uint16_t kWhite = 0xFFFF;

void FillGround() { gvDraw::FillColor(0, 0, 800, 480, kGround); }

class Mirror : public fxtest::Screen {};
class Smear : public fxtest::Screen {};
class Displace : public fxtest::Screen {};
class Glow : public fxtest::Screen {};

TEST_F(Mirror, EachTypePicksItsSourcePixelAndSkipsBlack) {
  // 3 x 2 picture with one transparent pixel at (2, 1).
  auto pixel = [](int x, int y) {
    return static_cast<uint16_t>(x == 2 && y == 1 ? 0 : 1 + x + 10 * y);
  };
  const int picture = MakeObject(3, 2, pixel);
  FillGround();
  struct Case {
    int type;
    bool flipX, flipY;
  };
  for (const Case& c :
       {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
    SCOPED_TRACE(c.type);
    const int x = 10 + 10 * c.type;
    EXPECT_EQ(gvDraw::BlitMirror(x, 10, c.type, picture, 0, 0, 3, 2), 1);
    for (int m = 0; m < 2; ++m)
      for (int k = 0; k < 3; ++k) {
        const uint16_t s = pixel(c.flipX ? 2 - k : k, c.flipY ? 1 - m : m);
        EXPECT_EQ(BackBufferPixel(x + k, 10 + m), s ? s : kGround) << k << "," << m;
      }
  }
  // An unknown type locks and draws nothing.
  const std::vector<uint16_t> before = BackBufferCopy();
  EXPECT_EQ(gvDraw::BlitMirror(100, 100, 4, picture, 0, 0, 3, 2), 1);
  EXPECT_EQ(gvDraw::BlitMirror(100, 100, -1, picture, 0, 0, 3, 2), 1);
  EXPECT_EQ(BackBufferCopy(), before);
}

TEST_F(Mirror, ClippedMirrorShowsThePartOfTheMirrorImageInside) {
  const int row = MakeObject(4, 1, [](int x, int) { return static_cast<uint16_t>(1 + x); });
  const int column = MakeObject(1, 4, [](int, int y) { return static_cast<uint16_t>(1 + y); });
  // Half outside the left edge: the right half of the mirror image (4 3 | 2 1).
  gvDraw::BlitMirror(-2, 5, 1, row, 0, 0, 4, 1);
  EXPECT_EQ(BackBufferPixel(0, 5), 2);
  EXPECT_EQ(BackBufferPixel(1, 5), 1);
  gvDraw::BlitMirror(-2, 6, 0, row, 0, 0, 4, 1);
  EXPECT_EQ(BackBufferPixel(0, 6), 3);
  // Cut at the right edge: the left half of the mirror image.
  gvDraw::BlitMirror(798, 7, 1, row, 0, 0, 4, 1);
  EXPECT_EQ(BackBufferPixel(798, 7), 4);
  EXPECT_EQ(BackBufferPixel(799, 7), 3);
  // Upside down, cut at the clip rectangle's top.
  gvDraw::SetClip(0, 100, 800, 480);
  gvDraw::BlitMirror(50, 99, 2, column, 0, 0, 1, 4);
  EXPECT_EQ(BackBufferPixel(50, 99), 0);
  EXPECT_EQ(BackBufferPixel(50, 100), 3);
  EXPECT_EQ(BackBufferPixel(50, 102), 1);
}

TEST_F(Mirror, BothWaysIsAHalfTurn) {
  const int picture =
      MakeObject(5, 5, [](int x, int y) { return static_cast<uint16_t>(1 + x + 8 * y); });
  gvDraw::BlitMirror(100, 100, 3, picture, 0, 0, 5, 5);
  gvDraw::BlitRotate(200, 100, 205, 105, 180, picture, 0, 0, 5, 5);
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(BackBufferPixel(100 + i, 100 + j), BackBufferPixel(200 + i, 100 + j));
}

// A 40 x 3 picture, every pixel different, with a transparent pixel at (9, 1).
uint16_t Wide(int x, int y) { return static_cast<uint16_t>(x == 9 && y == 1 ? 0 : 1 + x + 64 * y); }

TEST_F(Smear, RightRepeatsColumnNToTheClipEdge) {
  const int picture = MakeObject(40, 3, Wide);
  FillGround();
  // Only the low 16 bits of n count.
  EXPECT_EQ(gvDraw::BlitSmear(100, 50, 0, 0x10000 + 9, picture, 0, 0, 40, 3), 1);
  for (int y : {0, 2}) {
    for (int c = 0; c <= 9; ++c) ASSERT_EQ(BackBufferPixel(100 + c, 50 + y), Wide(c, y));
    for (int c = 10; 100 + c < 800; ++c)
      ASSERT_EQ(BackBufferPixel(100 + c, 50 + y), Wide(9, y)) << c;
  }
  // Row 1's column 9 is transparent: the smear leaves that row as it was from there on.
  EXPECT_EQ(BackBufferPixel(108, 51), Wide(8, 1));
  EXPECT_EQ(BackBufferPixel(109, 51), kGround);
  EXPECT_EQ(BackBufferPixel(799, 51), kGround);
  EXPECT_EQ(BackBufferPixel(100, 53), kGround);

  // The rectangle is widened to the screen's width less its left edge, so a source starting
  // at column 4 ends 8 columns short of the edge.
  gvDraw::BlitSmear(0, 60, 0, 2, picture, 4, 0, 40, 1);
  EXPECT_EQ(BackBufferPixel(0, 60), Wide(4, 0));
  EXPECT_EQ(BackBufferPixel(2, 60), Wide(6, 0));
  EXPECT_EQ(BackBufferPixel(791, 60), Wide(6, 0));
  EXPECT_EQ(BackBufferPixel(792, 60), kGround);
}

TEST_F(Smear, LeftFillsEverythingLeftOfThePictureWithColumnN) {
  const int picture = MakeObject(10, 2, [](int x, int y) {
    return static_cast<uint16_t>(x == 3 && y == 1 ? 0 : 1 + x + 16 * y);
  });
  FillGround();
  gvDraw::SetClip(50, 0, 800, 480);
  EXPECT_EQ(gvDraw::BlitSmear(100, 20, 1, 3, picture, 0, 0, 10, 2), 1);
  // Row 0: screen columns 0 to 103 show column 3 (even left of the clip rectangle), then the
  // picture's own columns.
  for (int sx = 0; sx <= 103; ++sx) ASSERT_EQ(BackBufferPixel(sx, 20), 1 + 3) << sx;
  for (int c = 4; c < 10; ++c) EXPECT_EQ(BackBufferPixel(100 + c, 20), 1 + c);
  EXPECT_EQ(BackBufferPixel(110, 20), kGround);
  // Row 1: column 3 is black; the picture skips it but the fill writes it.
  EXPECT_EQ(BackBufferPixel(0, 21), 0);
  EXPECT_EQ(BackBufferPixel(99, 21), 0);
  EXPECT_EQ(BackBufferPixel(100, 21), kGround);
  EXPECT_EQ(BackBufferPixel(103, 21), kGround);
  EXPECT_EQ(BackBufferPixel(104, 21), 1 + 4 + 16);
  EXPECT_EQ(BackBufferPixel(0, 22), kGround);
}

TEST_F(Smear, DownAndUp) {
  auto tall = [](int x, int y) {
    return static_cast<uint16_t>(x == 1 && y == 4 ? 0 : 1 + x + 16 * y);
  };
  const int picture = MakeObject(3, 10, tall);
  FillGround();
  // Down: rows beyond 4 repeat row 4 to the bottom of the clip rectangle.
  EXPECT_EQ(gvDraw::BlitSmear(20, 50, 2, 4, picture, 0, 0, 3, 10), 1);
  EXPECT_EQ(BackBufferPixel(20, 53), tall(0, 3));
  EXPECT_EQ(BackBufferPixel(20, 54), tall(0, 4));
  EXPECT_EQ(BackBufferPixel(22, 479), tall(2, 4));
  EXPECT_EQ(BackBufferPixel(21, 479), kGround);  // transparent in row 4
  EXPECT_EQ(BackBufferPixel(20, 49), kGround);

  // Up: everything above the picture, even above the clip rectangle, takes row 4, black too;
  // rows up to 4 take row 4, the rest their own.
  FillGround();
  gvDraw::SetClip(0, 50, 800, 480);
  EXPECT_EQ(gvDraw::BlitSmear(20, 100, 3, 4, picture, 0, 0, 3, 10), 1);
  for (int sy = 0; sy < 100; ++sy) {
    ASSERT_EQ(BackBufferPixel(20, sy), tall(0, 4)) << sy;
    ASSERT_EQ(BackBufferPixel(21, sy), 0) << sy;
  }
  EXPECT_EQ(BackBufferPixel(19, 10), kGround);
  EXPECT_EQ(BackBufferPixel(23, 10), kGround);
  EXPECT_EQ(BackBufferPixel(22, 100), tall(2, 4));
  EXPECT_EQ(BackBufferPixel(22, 104), tall(2, 4));
  EXPECT_EQ(BackBufferPixel(21, 104), kGround);
  EXPECT_EQ(BackBufferPixel(22, 105), tall(2, 5));
  EXPECT_EQ(BackBufferPixel(22, 110), kGround);
}

TEST_F(Smear, ReadsOutsideThePictureDrawNothing) {
  const int picture = MakeObject(40, 3, Wide);
  const int tall = MakeObject(3, 10, [](int, int) { return uint16_t{7}; });
  FillGround();
  const std::vector<uint16_t> before = BackBufferCopy();
  struct Case {
    int x, y, direction, n, object, l, t, r, b;
  };
  for (const Case& c : {
           Case{100, 50, 0, 40, picture, 0, 0, 40, 3},  // column 40 of a 40-wide picture
           Case{100, 50, 1, 40, picture, 0, 0, 40, 3},
           Case{100, 50, 1, 0xFFFF, picture, 0, 0, 40, 3},
           Case{20, 50, 2, 10, tall, 0, 0, 3, 10},  // row 10 of a 10-high picture
           Case{20, 50, 3, 10, tall, 0, 0, 3, 10},
           Case{20, 50, 3, 2, tall, 0, 0, 3, 11},  // source rectangle past the picture
           Case{20, 50, 5, 2, tall, 0, 0, 3, 10},  // no such direction
           Case{20, 50, 0, 2, 499, 0, 0, 3, 10},   // no such picture
       }) {
    EXPECT_EQ(gvDraw::BlitSmear(c.x, c.y, c.direction, c.n, c.object, c.l, c.t, c.r, c.b), 1);
    ASSERT_EQ(BackBufferCopy(), before) << c.direction << " " << c.n;
  }
  // The last column of the picture is a valid n.
  gvDraw::BlitSmear(100, 50, 0, 39, picture, 0, 0, 40, 3);
  EXPECT_EQ(BackBufferPixel(700, 50), Wide(39, 0));
}

TEST_F(Displace, RedPullsTheBackgroundUp) {
  drawtest::PaintBackBuffer([](int, int y) { return static_cast<uint16_t>(1 + y); });
  const std::vector<uint16_t> before = BackBufferCopy();
  // 1 x 20 columns of red 10 and red 20; one transparent pixel.
  const int red10 =
      MakeObject(1, 20, [](int, int y) { return y == 3 ? uint16_t{0} : P5(10, 0, 0); });
  const int red20 = MakeObject(1, 20, [](int, int) { return P5(20, 31, 31); });

  EXPECT_EQ(gvDraw::BlitDisplace(50, 100, 0.0f, red20, 0, 0, 1, 20), 1);
  EXPECT_EQ(BackBufferCopy(), before);

  // Strength 1: the pixel ten rows below; in the last ten rows the pixel itself.
  EXPECT_EQ(gvDraw::BlitDisplace(50, 100, 1.0f, red10, 0, 0, 1, 20), 1);
  EXPECT_EQ(BackBufferPixel(50, 100), 1 + 110);
  EXPECT_EQ(BackBufferPixel(50, 103), 1 + 103);  // transparent
  EXPECT_EQ(BackBufferPixel(50, 109), 1 + 119);
  EXPECT_EQ(BackBufferPixel(50, 110), 1 + 110);
  EXPECT_EQ(BackBufferPixel(50, 119), 1 + 119);

  // Strength 0.5 takes away trunc(31 - 15.5) = 15: red 20 moves by 5; only the red channel
  // counts.
  gvDraw::BlitDisplace(60, 100, 0.5f, red20, 0, 0, 1, 20);
  EXPECT_EQ(BackBufferPixel(60, 100), 1 + 105);
  EXPECT_EQ(BackBufferPixel(60, 114), 1 + 119);
  EXPECT_EQ(BackBufferPixel(60, 115), 1 + 115);

  // Strengths outside 0 to 1: below 0 nothing moves, above 1 no further than the rows left,
  // and one that is not a number moves nothing.
  const std::vector<uint16_t> now = BackBufferCopy();
  for (float s : {-1.0f, 1e30f, std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(gvDraw::BlitDisplace(70, 100, s, red20, 0, 0, 1, 20), 1);
    EXPECT_EQ(BackBufferCopy(), now) << s;
  }
  gvDraw::BlitDisplace(70, 100, 1.5f, red20, 0, 0, 1, 20);  // 20 + 15 rows: past the area
  EXPECT_EQ(BackBufferCopy(), now);
}

TEST_F(Displace, StaysInsideTheVisibleArea) {
  drawtest::PaintBackBuffer([](int, int y) { return static_cast<uint16_t>(1 + y); });
  const int red31 = MakeObject(1, 40, [](int, int) { return P5(31, 0, 0); });
  // Cut at the bottom of the screen: only rows that are still inside are read.
  EXPECT_EQ(gvDraw::BlitDisplace(5, 460, 1.0f, red31, 0, 0, 1, 40), 1);
  for (int y = 460; y < 480; ++y) EXPECT_EQ(BackBufferPixel(5, y), 1 + y);
  gvDraw::SetClip(0, 0, 800, 200);
  gvDraw::BlitDisplace(6, 165, 1.0f, red31, 0, 0, 1, 40);  // 35 of 40 rows visible
  EXPECT_EQ(BackBufferPixel(6, 165), 1 + 196);
  EXPECT_EQ(BackBufferPixel(6, 167), 1 + 198);
  EXPECT_EQ(BackBufferPixel(6, 168), 1 + 199);
  EXPECT_EQ(BackBufferPixel(6, 169), 1 + 169);  // row 200 lies outside the clipped area
  EXPECT_EQ(BackBufferPixel(6, 200), 1 + 200);
}

// The glow's random reductions all 0, except where a test sets one.
void QuietRandom() { std::memset(gRandomBytes, 0, sizeof gRandomBytes); }

TEST_F(Glow, WithoutRaysItIsAKeyedCopyThatStillUsesRandomValues) {
  QuietRandom();
  gRandomBytes[3] = 2;
  FillGround();
  const int picture =
      MakeObject(4, 1, [](int x, int) { return static_cast<uint16_t>(x == 1 ? 0 : 100 + x); });
  EXPECT_EQ(gvDraw::BlitGlow(10, 10, 0, 0, 0, 0, 1, picture, 0, 0, 4, 1), 1);
  EXPECT_EQ(BackBufferPixel(10, 10), 100);
  EXPECT_EQ(BackBufferPixel(11, 10), kGround);
  EXPECT_EQ(BackBufferPixel(13, 10), 103);
  EXPECT_EQ(BackBufferPixel(10, 9), kGround);

  // Three opaque pixels took values 0 to 2: the next one gets 2 and its ray is two shorter.
  gvDraw::Clear();
  const int white = MakeObject(1, 1, [](int, int) { return kWhite; });
  gvDraw::BlitGlow(100, 100, 0, 0, 0, 0x40, 0, white, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(100, 100), 0);  // the picture is not drawn
  EXPECT_EQ(BackBufferPixel(100, 99), P5(28, 28, 28));
  EXPECT_EQ(BackBufferPixel(100, 72), P5(1, 1, 1));
  EXPECT_EQ(BackBufferPixel(100, 71), 0);
}

TEST_F(Glow, RaysDecayStepByStepInEveryDirection) {
  QuietRandom();
  const int white = MakeObject(1, 1, [](int, int) { return kWhite; });
  // One ray up: 30, 29, ... 1 on the 30 rows above.
  gvDraw::BlitGlow(50, 100, 0, 0, 0, 0x40, 0, white, 0, 0, 1, 1);
  for (int k = 0; k < 30; ++k)
    ASSERT_EQ(BackBufferPixel(50, 99 - k), P5(30 - k, 30 - k, 30 - k)) << k;
  EXPECT_EQ(BackBufferPixel(50, 69), 0);
  EXPECT_EQ(BackBufferPixel(50, 101), 0);

  // All eight: at step 0 the sideways rays light the pixel itself and the diagonals the
  // pixels straight above and below it, so those add up to 31.
  gvDraw::BlitGlow(200, 200, 0, 0, 0, 0xFF, 0, white, 0, 0, 1, 1);
  auto v = [](int n) { return P5(n, n, n); };
  EXPECT_EQ(BackBufferPixel(200, 200), v(31));
  EXPECT_EQ(BackBufferPixel(200, 199), v(31));
  EXPECT_EQ(BackBufferPixel(200, 201), v(31));
  EXPECT_EQ(BackBufferPixel(199, 200), v(29));
  EXPECT_EQ(BackBufferPixel(201, 200), v(29));
  EXPECT_EQ(BackBufferPixel(199, 198), v(29));  // up-left at step 1
  EXPECT_EQ(BackBufferPixel(201, 202), v(29));  // down-right at step 1
  EXPECT_EQ(BackBufferPixel(198, 197), v(28));
  EXPECT_EQ(BackBufferPixel(200, 198), v(29));
  EXPECT_EQ(BackBufferPixel(171, 200), v(1));
  EXPECT_EQ(BackBufferPixel(170, 200), 0);
  EXPECT_EQ(BackBufferPixel(199, 199), 0);  // between the rays

  // Each flag alone lights its own direction and not its mirror image: at step 2 (28) the
  // ray stands 2 columns aside and 3 rows up or down (0 rows for the sideways rays).
  struct Ray {
    int flag, dx, dy;
  };
  for (const Ray& r : {Ray{0x01, -2, 3}, Ray{0x02, 0, 3}, Ray{0x04, 2, 3}, Ray{0x08, -2, 0},
                       Ray{0x10, 2, 0}, Ray{0x20, -2, -3}, Ray{0x40, 0, -3}, Ray{0x80, 2, -3}}) {
    SCOPED_TRACE(r.flag);
    gvDraw::Clear();
    gvDraw::BlitGlow(500, 200, 0, 0, 0, r.flag, 0, white, 0, 0, 1, 1);
    EXPECT_EQ(BackBufferPixel(500 + r.dx, 200 + r.dy), v(28));
    EXPECT_EQ(BackBufferPixel(500 - r.dx, 200 - r.dy), 0);
  }

  // Shifted channels decay on their own; the light ends when all three are spent.
  const int tinted = MakeObject(1, 1, [](int, int) { return Rgb(31, 32, 8); });
  gvDraw::BlitGlow(300, 100, 1, 0, 0, 0x40, 0, tinted, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(300, 99), P5(14, 15, 7));
  EXPECT_EQ(BackBufferPixel(300, 92), P5(7, 8, 0));
  EXPECT_EQ(BackBufferPixel(300, 85), P5(0, 1, 0));
  EXPECT_EQ(BackBufferPixel(300, 84), 0);
  // A negative shift counts as none.
  gvDraw::BlitGlow(310, 100, -3, -40, 0, 0x40, 0, white, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(310, 99), v(30));

  // Light adds to what is there, each channel capped at 31.
  SetBackBufferPixel(400, 99, P5(20, 5, 0));
  gvDraw::BlitGlow(400, 100, 0, 0, 0, 0x40, 0, white, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(400, 99), P5(31, 31, 30));
}

TEST_F(Glow, RandomPositionStartsOverAfterTheLastValue) {
  // Unlike the filters, which jump to a random place, the glow goes back to the first value.
  QuietRandom();
  gRandomBytes[0] = 2;
  gRandomBytes[9999] = 1;
  const int block = MakeObject(100, 100, [](int, int) { return kWhite; });
  const int white = MakeObject(1, 1, [](int, int) { return kWhite; });
  gvDraw::BlitGlow(0, 0, 0, 0, 0, 0, 0, block, 0, 0, 100, 99);      // values 0 to 9899
  gvDraw::BlitGlow(0, 0, 0, 0, 0, 0, 0, block, 0, 0, 99, 1);        // 9900 to 9998
  gvDraw::BlitGlow(300, 100, 0, 0, 0, 0x40, 0, white, 0, 0, 1, 1);  // 9999: 1
  EXPECT_EQ(BackBufferPixel(300, 99), P5(29, 29, 29));
  gvDraw::BlitGlow(310, 100, 0, 0, 0, 0x40, 0, white, 0, 0, 1, 1);  // 0: 2
  EXPECT_EQ(BackBufferPixel(310, 99), P5(28, 28, 28));
}

TEST_F(Glow, RaysStayInsideTheClipRectangle) {
  QuietRandom();
  const int white = MakeObject(1, 1, [](int, int) { return kWhite; });
  gvDraw::SetClip(100, 100, 300, 300);
  gvDraw::BlitGlow(101, 102, 0, 0, 0, 0xFF, 0, white, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(101, 100), P5(29, 29, 29));
  EXPECT_EQ(BackBufferPixel(100, 100), P5(29, 29, 29));
  EXPECT_EQ(BackBufferPixel(101, 99), 0);
  EXPECT_EQ(BackBufferPixel(100, 102), P5(29, 29, 29));
  EXPECT_EQ(BackBufferPixel(99, 102), 0);
  EXPECT_EQ(BackBufferPixel(99, 103), 0);
  gvDraw::BlitGlow(150, 298, 0, 0, 0, 0xFF, 0, white, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(150, 299), P5(31, 31, 31));
  EXPECT_EQ(BackBufferPixel(150, 300), 0);
  gvDraw::BlitGlow(298, 150, 0, 0, 0, 0xFF, 0, white, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(299, 150), P5(29, 29, 29));
  EXPECT_EQ(BackBufferPixel(300, 150), 0);
  // A clip rectangle larger than the screen: the rays stop at the back buffer's edges.
  gvDraw::SetClip(-100, -100, 900, 900);
  EXPECT_EQ(gvDraw::BlitGlow(0, 0, 0, 0, 0, 0xFF, 1, white, 0, 0, 1, 1), 1);
  EXPECT_EQ(gvDraw::BlitGlow(799, 479, 0, 0, 0, 0xFF, 1, white, 0, 0, 1, 1), 1);
  EXPECT_EQ(BackBufferPixel(799, 478), P5(31, 31, 31));
  EXPECT_EQ(BackBufferPixel(798, 477), P5(29, 29, 29));
}

TEST_F(Mirror, TheFourBlitsShareThePictureFrame) {
  const int picture = MakeObject(4, 4, [](int, int) { return P5(31, 31, 31); });
  pf::Surface* surface = gDrawObjects[picture].surface;
  const std::vector<uint16_t> before = BackBufferCopy();
  // Wholly outside, or a source rectangle past the picture: 1, nothing drawn.
  EXPECT_EQ(gvDraw::BlitMirror(-10, 0, 1, picture, 0, 0, 4, 4), 1);
  EXPECT_EQ(gvDraw::BlitDisplace(0, 500, 1.0f, picture, 0, 0, 4, 4), 1);
  EXPECT_EQ(gvDraw::BlitGlow(0, 0, 0, 0, 0, 0xFF, 1, picture, 0, 0, 5, 4), 1);
  EXPECT_EQ(gvDraw::BlitMirror(0, 0, 3, picture, -1, 0, 4, 4), 1);
  EXPECT_EQ(BackBufferCopy(), before);
  // A back buffer that cannot be locked: 0, and the picture is unlocked again.
  pf::MarkSurfaceLost(gBackBuffer);
  EXPECT_EQ(gvDraw::BlitMirror(0, 0, 1, picture, 0, 0, 4, 4), 0);
  EXPECT_EQ(gvDraw::BlitSmear(0, 0, 1, 2, picture, 0, 0, 4, 4), 0);
  EXPECT_EQ(gvDraw::BlitDisplace(0, 0, 1.0f, picture, 0, 0, 4, 4), 0);
  EXPECT_EQ(gvDraw::BlitGlow(0, 0, 0, 0, 0, 0xFF, 1, picture, 0, 0, 4, 4), 0);
  EXPECT_FALSE(pf::IsSurfaceLocked(surface));
}

}  // namespace
