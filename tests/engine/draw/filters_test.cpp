// Filters on a rectangle of the back buffer: smoke, soften, magnifiers, mosaic and grain.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/random.h"
#include "tests/engine/draw/filters_fixture.h"

namespace {

using drawtest::BackBufferCopy;
using fxtest::P5;
using fxtest::Rgb;
using harness::BackBufferPixel;
using harness::SetBackBufferPixel;

class Filters : public fxtest::Screen {};

void RandomBytesAll(uint8_t value) { std::memset(gRandomBytes, value, sizeof gRandomBytes); }

// Every pixel of the back buffer different within any 60 rows.
void PaintPattern() {
  drawtest::PaintBackBuffer(
      [](int x, int y) { return static_cast<uint16_t>(1 + x + 1000 * (y % 60)); });
}

// A pixel of a copy taken with BackBufferCopy.
uint16_t At(const std::vector<uint16_t>& copy, int x, int y) {
  return copy[static_cast<size_t>(y) * 800 + x];
}

TEST_F(Filters, SmokeBlursInRunsAndKeepsTheBorder) {
  // Values of 2 give runs of one blurred pixel, then one copied pixel.
  RandomBytesAll(2);
  const uint16_t colour = Rgb(10, 21, 5);  // odd green: averaging drops its lowest bit
  gvDraw::FillColor(0, 0, 800, 480, colour);
  EXPECT_EQ(gvDraw::Smoke(100, 100, 8, 6), 1);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 6; ++c)
      EXPECT_EQ(BackBufferPixel(100 + c, 100 + r), c % 2 == 1 ? Rgb(10, 20, 5) : colour)
          << c << "," << r;
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(BackBufferPixel(100 + c, 100), colour);
    EXPECT_EQ(BackBufferPixel(100 + c, 105), colour);
  }
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(BackBufferPixel(100, 100 + r), colour);
    EXPECT_EQ(BackBufferPixel(107, 100 + r), colour);
  }
  // The smallest rectangle with an inside: 3 x 3, its one inner pixel blurred.
  EXPECT_EQ(gvDraw::Smoke(200, 200, 3, 3), 1);
  EXPECT_EQ(BackBufferPixel(201, 201), Rgb(10, 20, 5));

  // Fading: a blurred white pixel loses one step in the chosen channels, a copied one keeps
  // its value.
  gvDraw::FillColor(0, 0, 800, 480, 0xFFFF);
  EXPECT_EQ(gvDraw::SmokeFade(1, 1, 1, 200, 100, 4, 3), 1);
  EXPECT_EQ(BackBufferPixel(201, 101), P5(30, 30, 30));
  EXPECT_EQ(BackBufferPixel(202, 101), 0xFFFF);
  gvDraw::SmokeFade(1, 0, 0, 300, 100, 4, 3);
  EXPECT_EQ(BackBufferPixel(301, 101), P5(30, 31, 31));
}

TEST_F(Filters, SmokeCreepsUpOneRowPerCall) {
  RandomBytesAll(0);  // every pixel copied from below
  const uint16_t spot = P5(31, 20, 10);
  SetBackBufferPixel(104, 109, spot);  // the rectangle's bottom row, which is only read
  for (int call = 1; call <= 3; ++call) {
    gvDraw::Smoke(100, 100, 10, 10);
    EXPECT_EQ(BackBufferPixel(104, 109 - call), spot) << call;
    EXPECT_EQ(BackBufferPixel(104, 108 - call), 0) << call;
  }
  EXPECT_EQ(BackBufferPixel(104, 109), spot);
  // A blurred pixel averages the target itself, the pixels left and right of the one below
  // it and the one under that, which for the lowest written row lies below the rectangle.
  RandomBytesAll(2);
  SetBackBufferPixel(150, 118, P5(8, 8, 8));
  SetBackBufferPixel(150, 120, spot);
  gvDraw::Smoke(145, 110, 10, 10);
  EXPECT_EQ(BackBufferPixel(150, 118), P5((8 + 31) / 4, (8 + 20) / 4, (8 + 10) / 4));
}

TEST_F(Filters, SoftenIsLopsidedBecauseItWorksInPlace) {
  SetBackBufferPixel(300, 300, 0xFFFF);
  EXPECT_EQ(gvDraw::Soften(290, 290, 20, 20), 1);
  EXPECT_EQ(BackBufferPixel(300, 300), P5(3, 3, 3));
  EXPECT_EQ(BackBufferPixel(299, 300), P5(7, 7, 7));
  EXPECT_EQ(BackBufferPixel(300, 299), P5(7, 7, 7));
  EXPECT_EQ(BackBufferPixel(301, 300), P5(1, 1, 1));
  EXPECT_EQ(BackBufferPixel(300, 301), P5(1, 1, 1));
  EXPECT_EQ(BackBufferPixel(301, 301), 0);

  // Fading red and blue after each average; the neighbours already faded feed the centre.
  SetBackBufferPixel(400, 300, 0xFFFF);
  EXPECT_EQ(gvDraw::SoftenFade(1, 0, 1, 390, 290, 20, 20), 1);
  EXPECT_EQ(BackBufferPixel(399, 300), P5(6, 7, 6));
  EXPECT_EQ(BackBufferPixel(400, 300), P5(2, 3, 2));
  // Above and to the right: an average of 1 fades to 0; one of 0 stays 0.
  EXPECT_EQ(BackBufferPixel(401, 299), P5(0, 1, 0));
  EXPECT_EQ(BackBufferPixel(402, 299), 0);

  // The rectangle's edges stay.
  SetBackBufferPixel(500, 300, 0xFFFF);
  gvDraw::Soften(500, 299, 10, 10);
  EXPECT_EQ(BackBufferPixel(500, 300), 0xFFFF);
  EXPECT_EQ(BackBufferPixel(501, 300), P5(7, 7, 7));
  // The last inner row and column are softened too: a 5 x 5 rectangle at (600, 300) with
  // white in its right column and bottom row.
  SetBackBufferPixel(604, 303, 0xFFFF);
  SetBackBufferPixel(602, 304, 0xFFFF);
  gvDraw::Soften(600, 300, 5, 5);
  EXPECT_EQ(BackBufferPixel(602, 303), P5(7, 7, 7));
  EXPECT_EQ(BackBufferPixel(603, 303), P5(9, 9, 9));  // (7 + 31) / 4
}

TEST_F(Filters, Zoom2DoublesAboutTheTopLeftCorner) {
  PaintPattern();
  const std::vector<uint16_t> before = BackBufferCopy();
  EXPECT_EQ(gvDraw::Zoom2(100, 100, 50, 40, 0), 1);
  for (int y = 100; y < 180; ++y)
    for (int x = 100; x < 200; ++x)
      ASSERT_EQ(BackBufferPixel(x, y), At(before, 100 + (x - 100) / 2, 100 + (y - 100) / 2))
          << x << "," << y;
  EXPECT_EQ(BackBufferPixel(200, 150), At(before, 200, 150));
  EXPECT_EQ(BackBufferPixel(150, 180), At(before, 150, 180));

  // With dots only every other pixel of every other row comes from the rectangle; the rest
  // shows what the work buffer held.
  PaintPattern();
  pf::FillSurface(gDrawObjects[0].surface, nullptr, 0x1234);
  EXPECT_EQ(gvDraw::Zoom2(100, 100, 50, 40, 1), 1);
  EXPECT_EQ(BackBufferPixel(100, 100), At(before, 100, 100));
  EXPECT_EQ(BackBufferPixel(102, 104), At(before, 101, 102));
  EXPECT_EQ(BackBufferPixel(101, 104), 0x1234);
  EXPECT_EQ(BackBufferPixel(102, 105), 0x1234);
}

TEST_F(Filters, Zoom4WritesBlocksOfFour) {
  PaintPattern();
  const std::vector<uint16_t> before = BackBufferCopy();
  gvDraw::Zoom4(10, 20, 5, 3, 0);
  EXPECT_EQ(BackBufferPixel(10, 20), At(before, 10, 20));
  EXPECT_EQ(BackBufferPixel(13, 23), At(before, 10, 20));
  EXPECT_EQ(BackBufferPixel(14, 23), At(before, 11, 20));
  EXPECT_EQ(BackBufferPixel(29, 31), At(before, 14, 22));
  EXPECT_EQ(BackBufferPixel(30, 31), At(before, 30, 31));
  // Dots: the upper-left 2 x 2 of each block.
  PaintPattern();
  pf::FillSurface(gDrawObjects[0].surface, nullptr, 0x1234);
  gvDraw::Zoom4(10, 20, 5, 3, 1);
  EXPECT_EQ(BackBufferPixel(15, 25), At(before, 11, 21));
  EXPECT_EQ(BackBufferPixel(16, 25), 0x1234);
  EXPECT_EQ(BackBufferPixel(15, 26), 0x1234);
}

TEST_F(Filters, ZoomOfTheWholeScreenMagnifiesWhatTheWorkBufferHolds) {
  PaintPattern();
  const std::vector<uint16_t> before = BackBufferCopy();
  // 1600 x 960 would not fit the screen-sized work buffer: its upper-left quarter is
  // magnified, which is all that shows anyway.
  EXPECT_EQ(gvDraw::Zoom2(0, 0, 800, 480, 0), 1);
  EXPECT_EQ(BackBufferPixel(0, 0), At(before, 0, 0));
  EXPECT_EQ(BackBufferPixel(799, 479), At(before, 399, 239));
  EXPECT_EQ(gvDraw::Zoom4(0, 0, 800, 480, 0), 1);
  EXPECT_EQ(BackBufferPixel(799, 479), At(before, 99, 59));
}

TEST_F(Filters, MosaicTurnsTheDiscIntoBlocks) {
  PaintPattern();
  const std::vector<uint16_t> before = BackBufferCopy();
  EXPECT_EQ(gvDraw::Mosaic(100, 100, 0, 4), 1);
  EXPECT_EQ(gvDraw::Mosaic(100, 100, 8, 1), 1);
  EXPECT_EQ(gvDraw::Mosaic(100, 100, -8, 4), 1);
  EXPECT_EQ(BackBufferCopy(), before);

  // Radius 8, cells of 4 from offset -8: each block takes its upper-left pixel, even one
  // outside the disc; pixels outside the disc stay.
  EXPECT_EQ(gvDraw::Mosaic(100, 100, 8, 4), 1);
  EXPECT_EQ(BackBufferPixel(101, 101), At(before, 100, 100));
  EXPECT_EQ(BackBufferPixel(97, 105), At(before, 96, 104));
  EXPECT_EQ(BackBufferPixel(107, 100), At(before, 104, 100));
  EXPECT_EQ(BackBufferPixel(95, 95), At(before, 92, 92));
  EXPECT_EQ(BackBufferPixel(92, 100), At(before, 92, 100));  // 8 away: outside
  EXPECT_EQ(BackBufferPixel(93, 93), At(before, 93, 93));    // 7, 7: outside
  EXPECT_EQ(BackBufferPixel(108, 100), At(before, 108, 100));
  // A pixel exactly on the circle stays: radius 5, cells of 2 from -5; (4, -3) lies in the
  // cell of (3, -3) but 4² + 3² is not below 5².
  EXPECT_EQ(gvDraw::Mosaic(200, 200, 5, 2), 1);
  EXPECT_EQ(BackBufferPixel(204, 197), At(before, 204, 197));
  EXPECT_EQ(BackBufferPixel(203, 198), At(before, 203, 197));

  // Near the screen's corners the cells start at the edge.
  EXPECT_EQ(gvDraw::Mosaic(2, 2, 8, 4), 1);
  EXPECT_EQ(BackBufferPixel(3, 3), At(before, 0, 0));
  EXPECT_EQ(BackBufferPixel(5, 5), At(before, 4, 4));
  EXPECT_EQ(gvDraw::Mosaic(798, 478, 8, 4), 1);
  EXPECT_EQ(BackBufferPixel(799, 479), At(before, 798, 478));
  EXPECT_EQ(BackBufferPixel(795, 477), At(before, 794, 474));
}

TEST_F(Filters, MosaicOffTheScreenOrWithoutCellsChangesNothing) {
  PaintPattern();
  const std::vector<uint16_t> before = BackBufferCopy();
  struct Case {
    int cx, cy, radius, cell;
  };
  for (const Case& c :
       {Case{100, 100, 8, 0}, Case{100, 100, 8, -3}, Case{-100, 50, 50, 4}, Case{900, 50, 50, 4},
        Case{50, -2000000000, 1000, 4}, Case{2000000000, 2000000000, 2000000000, 1}}) {
    EXPECT_EQ(gvDraw::Mosaic(c.cx, c.cy, c.radius, c.cell), 1);
  }
  EXPECT_EQ(BackBufferCopy(), before);
  // A disc larger than the screen covers all of it, from the screen's corner.
  EXPECT_EQ(gvDraw::Mosaic(400, 240, 2000000000, 1000), 1);
  EXPECT_EQ(BackBufferPixel(799, 479), At(before, 0, 0));
}

TEST_F(Filters, NoiseAddsTheRandomValuesShifted) {
  RandomBytesAll(0);
  gRandomBytes[1] = 1;
  gRandomBytes[2] = 2;
  gRandomBytes[3] = 1;
  for (int x = 10; x < 14; ++x) SetBackBufferPixel(x, 10, P5(5, 6, 7));
  EXPECT_EQ(gvDraw::Noise(0, 10, 10, 4, 1), 1);
  EXPECT_EQ(BackBufferPixel(10, 10), P5(5, 6, 7));
  EXPECT_EQ(BackBufferPixel(11, 10), P5(6, 7, 8));
  EXPECT_EQ(BackBufferPixel(12, 10), P5(7, 8, 9));
  EXPECT_EQ(BackBufferPixel(13, 10), P5(6, 7, 8));
  // The position goes on: 0, 8 and 16 with shift 3, capped at 31.
  gRandomBytes[5] = 1;
  gRandomBytes[6] = 2;
  for (int x = 20; x < 23; ++x) SetBackBufferPixel(x, 10, P5(20, 3, 0));
  gvDraw::Noise(3, 20, 10, 3, 1);
  EXPECT_EQ(BackBufferPixel(20, 10), P5(20, 3, 0));
  EXPECT_EQ(BackBufferPixel(21, 10), P5(28, 11, 8));
  EXPECT_EQ(BackBufferPixel(22, 10), P5(31, 19, 16));
  // Shifts that push the value out of 16 bits, or negative ones, add nothing; the pixel is
  // still rewritten from 5-bit channels.
  gRandomBytes[7] = 2;
  gRandomBytes[8] = 2;
  SetBackBufferPixel(30, 10, Rgb(4, 9, 4));
  SetBackBufferPixel(31, 10, Rgb(4, 9, 4));
  gvDraw::Noise(16, 30, 10, 1, 1);
  gvDraw::Noise(-1, 31, 10, 1, 1);
  EXPECT_EQ(BackBufferPixel(30, 10), P5(4, 4, 4));
  EXPECT_EQ(BackBufferPixel(31, 10), P5(4, 4, 4));
  // Shift 15 is the largest that keeps a value: 1 becomes 32768 and fills every channel,
  // while 2 leaves 16 bits and adds nothing.
  gRandomBytes[9] = 1;
  gRandomBytes[10] = 2;
  SetBackBufferPixel(32, 10, Rgb(4, 9, 4));
  SetBackBufferPixel(33, 10, Rgb(4, 9, 4));
  gvDraw::Noise(15, 32, 10, 2, 1);
  EXPECT_EQ(BackBufferPixel(32, 10), P5(31, 31, 31));
  EXPECT_EQ(BackBufferPixel(33, 10), P5(4, 4, 4));

  // NoiseRGB keeps a position of its own and only adds to the chosen channels.
  SetBackBufferPixel(40, 10, Rgb(5, 13, 7));
  gvDraw::NoiseRGB(1, 0, 1, 0, 39, 10, 2, 1);  // position 0 (value 0), then 1 (value 1)
  EXPECT_EQ(BackBufferPixel(40, 10), P5(6, 6, 8));
}

TEST_F(Filters, RandomPositionJumpsAfterTheLastValue) {
  RandomBytesAll(0);
  SeedRand(1234);
  uint32_t state = 1234u * 214013u + 2531011u;
  const int jump = static_cast<int>((state >> 16) & 0x7fff) % 1000;
  EXPECT_EQ(gvDraw::Noise(0, 0, 0, 100, 100), 1);  // 10,000 values
  gRandomBytes[jump] = 2;
  gvDraw::Noise(0, 500, 300, 1, 1);
  EXPECT_EQ(BackBufferPixel(500, 300), P5(2, 2, 2));
}

TEST_F(Filters, RectanglesOutsideTheBackBufferChangeNothing) {
  PaintPattern();
  RandomBytesAll(2);
  const std::vector<uint16_t> before = BackBufferCopy();
  using Filter = std::function<int()>;
  const std::vector<Filter> filters = {
      [] { return gvDraw::Smoke(100, 470, 10, 10); },  // the row below is past the bottom
      [] { return gvDraw::SmokeFade(1, 1, 1, 100, 400, 10, 80); },
      [] { return gvDraw::Smoke(-1, 100, 10, 10); },
      [] { return gvDraw::Smoke(100, 100, 0, 0); },  // nothing inside: no endless loop
      [] { return gvDraw::Smoke(100, 100, 2, 50); },
      [] { return gvDraw::Soften(795, 100, 10, 10); },
      [] { return gvDraw::SoftenFade(1, 1, 1, 100, 100, -5, 10); },
      [] { return gvDraw::Soften(100, 100, 0, 0); },
      [] { return gvDraw::Zoom2(790, 0, 20, 10, 0); },
      [] { return gvDraw::Zoom4(0, -1, 20, 10, 1); },
      [] { return gvDraw::Noise(0, 2147483000, 0, 2000, 1); },
      [] { return gvDraw::NoiseRGB(1, 1, 1, 0, 0, 0, 800, 481); },
  };
  for (size_t i = 0; i < filters.size(); ++i) {
    EXPECT_EQ(filters[i](), 1) << i;
    ASSERT_EQ(BackBufferCopy(), before) << i;
  }
  // The smoke may end exactly one row above the bottom; the other filters at the bottom.
  EXPECT_EQ(gvDraw::Smoke(100, 470, 10, 9), 1);
  EXPECT_EQ(gvDraw::Soften(790, 470, 10, 10), 1);
}

TEST_F(Filters, FailedLocksReturnZero) {
  pf::MarkSurfaceLost(gBackBuffer);
  EXPECT_EQ(gvDraw::Smoke(10, 10, 5, 5), 0);
  EXPECT_EQ(gvDraw::SmokeFade(1, 1, 1, 10, 10, 5, 5), 0);
  EXPECT_EQ(gvDraw::Soften(10, 10, 5, 5), 0);
  EXPECT_EQ(gvDraw::SoftenFade(1, 1, 1, 10, 10, 5, 5), 0);
  EXPECT_EQ(gvDraw::Mosaic(10, 10, 5, 2), 0);
  EXPECT_EQ(gvDraw::Noise(0, 10, 10, 5, 5), 0);
  EXPECT_EQ(gvDraw::NoiseRGB(1, 1, 1, 0, 10, 10, 5, 5), 0);
  // The magnifiers let go of the work buffer again when the back buffer fails.
  EXPECT_EQ(gvDraw::Zoom2(10, 10, 5, 5, 0), 0);
  EXPECT_EQ(gvDraw::Zoom4(10, 10, 5, 5, 1), 0);
  EXPECT_FALSE(pf::IsSurfaceLocked(gDrawObjects[0].surface));
  gvDraw::Restore();
  pf::MarkSurfaceLost(gDrawObjects[0].surface);
  EXPECT_EQ(gvDraw::Zoom2(10, 10, 5, 5, 0), 0);
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
}

}  // namespace
