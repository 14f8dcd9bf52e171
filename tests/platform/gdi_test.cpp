// The device context's rasteriser: lines, shapes, pixels and clipping.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "platform/gdi.h"
#include "tests/platform/canvas.h"

namespace {

// Draws with the device context onto small in-memory canvases and checks single pixels, pixel
// counts and bounding boxes. Line gives the line tests a new context with one pen on a given
// canvas; the shape and pixel tests build a context themselves and select what they need before
// drawing. The context writes straight into the canvas's memory, so results are read back from the
// canvas, and the guard values past each row show writes that stray beyond the width.
constexpr pf::ColorRef kRed = pf::Rgb(255, 0, 0);
const uint16_t kRedPixel = pf::ColorToPixel(kRed);

// The context is new on each call, so no pen or position carries over, while the pixels stay on
// the canvas.
void Line(Canvas& canvas, int x1, int y1, int x2, int y2, int width, pf::ColorRef color = kRed) {
  pf::Dc dc(canvas.Target());
  dc.SelectPen(pf::Pen{color, width});
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

TEST(DeviceContextLine, OnePixelLineLeavesOutItsEndPoint) {
  // In the slanted case x falls by 6 while y rises by 3; the halves at x = 7, 5 and 3 (2.5, 3.5
  // and 4.5) go to the row nearer the end point: 3, 4 and 5.
  struct Case {
    int x1, y1, x2, y2;
    std::vector<std::pair<int, int>> pixels;
  };
  // clang-format off
  const Case cases[] = {
      {10, 10, 20, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10},
                        {17, 10}, {18, 10}, {19, 10}}},
      {20, 10, 10, 10, {{20, 10}, {19, 10}, {18, 10}, {17, 10}, {16, 10}, {15, 10}, {14, 10},
                        {13, 10}, {12, 10}, {11, 10}}},
      {5, 5, 5, 8, {{5, 5}, {5, 6}, {5, 7}}},
      {5, 5, 8, 8, {{5, 5}, {6, 6}, {7, 7}}},
      {8, 2, 2, 5, {{8, 2}, {7, 3}, {6, 3}, {5, 4}, {4, 4}, {3, 5}}},
      {7, 7, 7, 7, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Canvas canvas(32, 32);
    Line(canvas, c.x1, c.y1, c.x2, c.y2, 1);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
    for (auto [x, y] : c.pixels) EXPECT_EQ(canvas.At(x, y), kRedPixel) << x << "," << y;
    // The count catches pixels drawn outside the list; a line from a point to itself must draw
    // none.
    EXPECT_EQ(canvas.Count(kRedPixel), static_cast<int>(c.pixels.size()));
    EXPECT_EQ(canvas.At(c.x2, c.y2), 0) << "end point drawn";
  }
}

TEST(DeviceContextLine, WidthZeroDrawsLikeWidthOne) {
  Canvas a(40, 40), b(40, 40);
  Line(a, 3, 4, 33, 19, 0);
  Line(b, 3, 4, 33, 19, 1);
  EXPECT_EQ(a.pixels, b.pixels);
}

TEST(DeviceContextLine, LineToMovesTheCurrentPosition) {
  Canvas canvas(20, 20);
  pf::Dc dc(canvas.Target());
  dc.SelectPen(pf::Pen{kRed, 1});
  dc.MoveTo(2, 2);
  dc.LineTo(6, 2);
  dc.LineTo(6, 6);
  EXPECT_EQ(canvas.At(6, 2), kRedPixel);  // the first line's end is the second one's start
  EXPECT_EQ(canvas.At(6, 5), kRedPixel);
  EXPECT_EQ(canvas.At(6, 6), 0);
  pf::Point previous = dc.MoveTo(0, 0);
  EXPECT_EQ(previous.x, 6);
  EXPECT_EQ(previous.y, 6);
}

// A picture that is a window onto a larger one must show exactly what the larger one shows
// there: clipping never moves a pixel.
TEST(DeviceContextLine, ClippingKeepsThePixelsOfTheWholeLine) {
  // The fixed seed repeats the same lines from run to run. Shifted by 150, coordinates from -140
  // to 240 become 10 to 390, which leaves a 12-wide pen room inside the 420 pixels.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-140, 240);
  for (int width : {1, 2, 5, 8, 12}) {
    for (int i = 0; i < 100; ++i) {
      int x1 = coordinate(random), y1 = coordinate(random);
      int x2 = coordinate(random), y2 = coordinate(random);
      Canvas big(420, 420), small(100, 100);  // big holds every line whole
      Line(big, x1 + 150, y1 + 150, x2 + 150, y2 + 150, width);
      Line(small, x1, y1, x2, y2, width);
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
          ASSERT_EQ(small.At(x, y), big.At(x + 150, y + 150))
              << "width " << width << " line " << x1 << "," << y1 << " -> " << x2 << "," << y2
              << " at " << x << "," << y;
        }
      }
      ASSERT_TRUE(small.PaddingIntact());
    }
  }
}

TEST(DeviceContextLine, LinesFarOutsideOrHugeDrawOnlyTheirVisiblePart) {
  struct Case {
    int x1, y1, x2, y2, width;
    int expected;  // pixels drawn in a 100 x 50 picture
  };
  // INT_MAX - INT_MIN does not fit in a 32-bit int, so lengths taken from these end points need
  // wider arithmetic. The diagonal meets the picture where x = y, once in each of the 50 rows; the
  // 3-wide line covers 3 rows of 100; the widest pen covers the whole picture, 100 * 50 = 5000.
  const Case cases[] = {
      {INT_MIN, 10, INT_MAX, 10, 1, 100},
      {INT_MAX, 10, INT_MIN, 10, 1, 100},
      {-2000000000, -2000000000, 2000000000, 2000000000, 1, 50},
      {INT_MIN, INT_MIN, INT_MIN + 5, INT_MAX, 1, 0},
      {-1000000, 500, 1000000, 500, 12, 0},
      {INT_MIN, 20, INT_MAX, 20, 3, 300},
      {50, INT_MIN, 50, INT_MAX, 1, 50},
      {10, 10, 20, 10, INT_MAX, 5000},
  };
  for (const Case& c : cases) {
    Canvas canvas(100, 50);
    Line(canvas, c.x1, c.y1, c.x2, c.y2, c.width);
    EXPECT_EQ(canvas.Count(kRedPixel), c.expected)
        << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " width " << c.width;
    EXPECT_TRUE(canvas.PaddingIntact());
  }
}

// Projects the point onto the line and clamps t to the segment, so past an end the distance is to
// that end: (90, 30) against (20, 30) to (80, 30) gives t = 1.17, clamped to 1, and distance 10. A
// zero-length segment uses its start.
double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  double dx = bx - ax, dy = by - ay;
  double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// A wide pen paints the round-capped stroke around the segment: nothing outside it (allowing
// the half pixel by which a pixel centre may sit off the line), nothing missing inside it.
TEST(DeviceContextLine, WideLineCoversItsCapsule) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case segments[] = {{20, 30, 80, 30}, {30, 10, 30, 70}, {15, 15, 85, 65},
                           {80, 12, 22, 60}, {50, 40, 50, 40}, {10, 60, 90, 52}};
  for (int width : {2, 3, 5, 6, 8, 12}) {
    for (const Case& s : segments) {
      Canvas canvas(100, 80);
      Line(canvas, s.x1, s.y1, s.x2, s.y2, width);
      const double r = width / 2.0;
      for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
          double d = DistanceToSegment(x, y, s.x1, s.y1, s.x2, s.y2);
          bool painted = canvas.At(x, y) == kRedPixel;
          // 0.71 is just over half a pixel's diagonal. For width 2, pixels within 0.29 of the
          // segment must be painted and those beyond 1.71 must not; between the two either is
          // accepted.
          if ((d > r + 0.71 && painted) || (d < r - 0.71 && !painted)) {
            FAIL() << "width " << width << " segment " << s.x1 << "," << s.y1 << " -> " << s.x2
                   << "," << s.y2 << ": pixel " << x << "," << y << " at distance " << d
                   << (painted ? " painted" : " missing");
          }
        }
      }
    }
  }
}

TEST(DeviceContextLine, WideHorizontalLineIsAsThickAsThePen) {
  for (int width : {2, 3, 5, 8}) {
    Canvas canvas(60, 40);
    Line(canvas, 10, 20, 40, 20, width);
    int rows = 0;
    // Column 25 lies well between the ends at 10 and 40, so the round caps do not affect the
    // count.
    for (int y = 0; y < 40; ++y) rows += canvas.At(25, y) == kRedPixel;
    EXPECT_EQ(rows, width);
  }
}

TEST(DeviceContextShapes, RectangleFillsWithTheBrushAndFramesWithThePen) {
  Canvas canvas(30, 30);
  pf::Dc dc(canvas.Target());
  dc.SelectPen(pf::Pen{kRed, 1});
  dc.SelectBrush(pf::Brush{pf::BrushStyle::Solid, pf::Rgb(0, 0, 255)});
  dc.Rectangle(5, 6, 15, 12);
  const uint16_t blue = pf::ColorToPixel(pf::Rgb(0, 0, 255));
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      bool inside = x >= 5 && x < 15 && y >= 6 && y < 12;
      bool frame = inside && (x == 5 || x == 14 || y == 6 || y == 11);
      EXPECT_EQ(canvas.At(x, y), frame ? kRedPixel : inside ? blue : 0) << x << "," << y;
    }
  }
}

TEST(DeviceContextShapes, HollowBrushDrawsOnlyTheOutline) {
  Canvas canvas(30, 30, 7);
  pf::Dc dc(canvas.Target());
  dc.SelectPen(pf::Pen{kRed, 1});
  dc.SelectBrush(pf::Brush{pf::BrushStyle::Hollow, 0});
  const pf::Point triangle[] = {{2, 2}, {25, 4}, {10, 25}};
  dc.Polygon(triangle, 3);
  EXPECT_EQ(canvas.At(12, 10), 7);  // inside untouched
  EXPECT_EQ(canvas.At(2, 2), kRedPixel);
  EXPECT_EQ(canvas.At(25, 4), kRedPixel);
  EXPECT_EQ(canvas.At(10, 25), kRedPixel);
  // 900 is the whole 30 x 30 canvas, so no pixel may hold a third value.
  EXPECT_EQ(canvas.Count(7) + canvas.Count(kRedPixel), 900);
}

TEST(DeviceContextShapes, PolygonFillsByTheAlternateRule) {
  // A five-pointed star drawn in one stroke: its middle is crossed twice and stays empty.
  Canvas canvas(100, 100);
  pf::Dc dc(canvas.Target());
  dc.SelectPen(pf::Pen{kRed, 1});
  const uint16_t green = pf::ColorToPixel(pf::Rgb(0, 255, 0));
  dc.SelectBrush(pf::Brush{pf::BrushStyle::Solid, pf::Rgb(0, 255, 0)});
  const pf::Point star[] = {{50, 5}, {78, 90}, {5, 35}, {95, 35}, {22, 90}};
  dc.Polygon(star, 5);
  EXPECT_EQ(canvas.At(50, 50), 0);
  EXPECT_EQ(canvas.At(50, 20), green);  // the top point
  EXPECT_EQ(canvas.At(20, 40), green);  // the left point
  EXPECT_TRUE(canvas.PaddingIntact());
}

TEST(DeviceContextShapes, PolygonFillCoversPixelsWhoseCentresLieInside) {
  Canvas canvas(20, 20);
  pf::Dc dc(canvas.Target());
  dc.SelectPen(pf::Pen{pf::Rgb(0, 255, 0), 1});
  dc.SelectBrush(pf::Brush{pf::BrushStyle::Solid, kRed});
  const pf::Point square[] = {{2, 3}, {12, 3}, {12, 13}, {2, 13}};
  dc.Polygon(square, 4);
  // The fill covers 2..11 x 3..12; the outline runs over its left and top edges and just
  // outside its right and bottom ones.
  EXPECT_EQ(canvas.At(5, 5), kRedPixel);
  EXPECT_EQ(canvas.At(11, 12), kRedPixel);
  const uint16_t green = pf::ColorToPixel(pf::Rgb(0, 255, 0));
  EXPECT_EQ(canvas.At(12, 13), green);
  EXPECT_EQ(canvas.At(2, 3), green);
  // Bounds gives exclusive ends: the outline reaches column 12 and row 13, one past the last
  // filled ones.
  EXPECT_EQ(canvas.Bounds(), (pf::Rect{2, 3, 13, 14}));
}

TEST(DeviceContextShapes, HatchedBrushGapsFollowTheBackgroundMode) {
  const uint16_t gapPixel = pf::ColorToPixel(pf::Rgb(0, 0, 128));
  for (int mode : {pf::kBackOpaque, pf::kBackTransparent}) {
    Canvas canvas(40, 40, 3);
    pf::Dc dc(canvas.Target());
    dc.SelectPen(pf::Pen{kRed, 1});
    dc.SelectBrush(pf::Brush{pf::BrushStyle::DiagonalCross, kRed});
    dc.SetBkColor(pf::Rgb(0, 0, 128));
    dc.SetBkMode(mode);
    const pf::Point square[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    dc.Polygon(square, 4);
    int ink = 0, gaps = 0, untouched = 0;
    // Leaves out the canvas's border, where the red outline would count as ink.
    for (int y = 1; y < 39; ++y) {
      for (int x = 1; x < 39; ++x) {
        uint16_t p = canvas.At(x, y);
        ink += p == kRedPixel;
        gaps += p == gapPixel;
        untouched += p == 3;
      }
    }
    EXPECT_GT(ink, 0);
    // Each of the 38 * 38 = 1444 pixels must be hatch line, background colour or the canvas's own
    // 3; the mode decides which of the last two shows in the gaps.
    EXPECT_EQ(ink + gaps + untouched, 38 * 38);
    if (mode == pf::kBackOpaque) {
      EXPECT_EQ(untouched, 0);
    } else {
      EXPECT_EQ(gaps, 0);
    }
  }
}

TEST(DeviceContextShapes, EllipseStaysInItsBox) {
  Canvas canvas(60, 50);
  pf::Dc dc(canvas.Target());
  dc.SelectPen(pf::Pen{kRed, 1});
  dc.SelectBrush(pf::Brush{pf::BrushStyle::Solid, pf::Rgb(0, 0, 255)});
  dc.Ellipse(10, 5, 50, 35);
  // The outline touches all four sides of the box, whose right and bottom are exclusive: it spans
  // columns 10 to 49 and rows 5 to 34.
  EXPECT_EQ(canvas.Bounds(), (pf::Rect{10, 5, 50, 35}));
  EXPECT_EQ(canvas.At(30, 20), pf::ColorToPixel(pf::Rgb(0, 0, 255)));
  EXPECT_EQ(canvas.At(10, 5), 0);  // the box's corner is outside the ellipse
  EXPECT_EQ(canvas.At(10, 20), kRedPixel);
}

TEST(DeviceContextShapes, PolyBezierNeedsOnePointAndThreePerSegment) {
  Canvas canvas(100, 40);
  pf::Dc dc(canvas.Target());
  dc.SelectPen(pf::Pen{kRed, 1});
  const pf::Point points[] = {{10, 20}, {30, 20}, {60, 20}, {90, 20}, {5, 5}};
  // Valid counts are 1 + 3n, such as 4 or 7. A refused call must draw nothing, not even the part
  // that would form a whole segment.
  EXPECT_FALSE(dc.PolyBezier(points, 5));
  EXPECT_FALSE(dc.PolyBezier(points, 3));
  EXPECT_EQ(canvas.Count(kRedPixel), 0);
  // Control points on a straight line give that line.
  EXPECT_TRUE(dc.PolyBezier(points, 4));
  EXPECT_EQ(canvas.Bounds(), (pf::Rect{10, 20, 90, 21}));
  // Columns 10 to 89: like a line, the curve leaves out its end point at 90.
  EXPECT_EQ(canvas.Count(kRedPixel), 80);
}

TEST(DeviceContextShapes, PolyBezierFollowsTheCurve) {
  Canvas canvas(100, 100);
  pf::Dc dc(canvas.Target());
  dc.SelectPen(pf::Pen{kRed, 1});
  // Two segments share the point (90, 90). Halfway along the first, x = (10 + 3 * 10 + 3 * 90 +
  // 90) / 8 = 50 and y = (90 + 3 * 10 + 3 * 10 + 90) / 8 = 30.
  const pf::Point points[] = {{10, 90}, {10, 10}, {90, 10}, {90, 90}, {90, 95}, {50, 95}, {10, 90}};
  EXPECT_TRUE(dc.PolyBezier(points, 7));
  EXPECT_EQ(canvas.At(50, 30), kRedPixel);  // the curve's top: 0.75 of the way up
  EXPECT_EQ(canvas.At(10, 89), kRedPixel);
  pf::Rect bounds = canvas.Bounds();
  EXPECT_GE(bounds.left, 10);
  EXPECT_LE(bounds.right, 91);
  EXPECT_GE(bounds.top, 29);
}

TEST(DeviceContextPixels, SetAndGetPixelKeepFiveAndSixBitChannels) {
  Canvas canvas(8, 8);
  pf::Dc dc(canvas.Target());
  // SetPixel returns the colour as stored: 5 bits keep 255 as 248, 6 bits keep it as 252.
  EXPECT_EQ(dc.SetPixel(3, 4, pf::Rgb(255, 255, 255)), pf::Rgb(248, 252, 248));
  EXPECT_EQ(canvas.At(3, 4), 0xFFFF);
  dc.SetPixel(1, 1, pf::Rgb(0x87, 0x43, 0x11));
  // Low bits are cut off, not rounded: 0x87 keeps its top five bits and reads back as 0x80, where
  // rounding would give 0x88.
  EXPECT_EQ(dc.GetPixel(1, 1), pf::Rgb(0x80, 0x40, 0x10));
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {8, 0}, {0, 8}, {INT_MIN, INT_MAX}}) {
    EXPECT_EQ(dc.SetPixel(x, y, 0), pf::kInvalidColor);
    EXPECT_EQ(dc.GetPixel(x, y), pf::kInvalidColor);
  }
  EXPECT_TRUE(canvas.PaddingIntact());
}

TEST(DeviceContextPixels, FiveFiveFivePicturesGetTheirOwnPixelValues) {
  Canvas canvas(8, 8);
  pf::PixelTarget target = canvas.Target();
  // Set on the target before the context is built from it.
  target.rgb555 = true;
  pf::Dc dc(target);
  EXPECT_EQ(dc.SetPixel(1, 1, pf::Rgb(255, 255, 255)), pf::Rgb(248, 248, 248));
  EXPECT_EQ(canvas.At(1, 1), 0x7FFF);
  dc.SetPixel(2, 2, pf::Rgb(0, 0x80, 0));
  // 0x80 >> 3 is 16, placed from bit 5; in 5-6-5 the same green would be 32 << 5.
  EXPECT_EQ(canvas.At(2, 2), 16 << 5);
  EXPECT_EQ(dc.GetPixel(2, 2), pf::Rgb(0, 0x80, 0));
}

TEST(DeviceContextPixels, InvertRectFlipsEveryBitWithinThePicture) {
  Canvas canvas(10, 10, 0x1234);
  pf::Dc dc(canvas.Target());
  // Clipped to the picture, this covers columns 0 to 2 and rows 8 and 9, the 6 pixels counted
  // below.
  dc.InvertRect(-5, 8, 3, 20);
  EXPECT_EQ(canvas.At(0, 9), static_cast<uint16_t>(~0x1234));
  EXPECT_EQ(canvas.At(2, 8), static_cast<uint16_t>(~0x1234));
  EXPECT_EQ(canvas.At(3, 8), 0x1234);
  EXPECT_EQ(canvas.Count(static_cast<uint16_t>(~0x1234)), 6);
  dc.InvertRect(-5, 8, 3, 20);
  EXPECT_EQ(canvas.Count(0x1234), 100);
  // Right and bottom lie before left and top: the rectangle counts as empty and its corners are
  // not swapped.
  dc.InvertRect(5, 5, 2, 2);  // an empty rectangle
  EXPECT_EQ(canvas.Count(0x1234), 100);
  EXPECT_TRUE(canvas.PaddingIntact());
}

// A context built without a target accepts drawing calls and ignores them; reading a pixel gives
// kInvalidColor.
TEST(DeviceContextPixels, ContextOverNothingDrawsNothing) {
  pf::Dc dc;
  dc.MoveTo(0, 0);
  dc.LineTo(100, 100);
  dc.Rectangle(0, 0, 10, 10);
  dc.InvertRect(0, 0, 10, 10);
  dc.TextOut(0, 0, "abc", 3);
  EXPECT_EQ(dc.GetPixel(0, 0), pf::kInvalidColor);
}

}  // namespace
