// Blend and colour blits: hand-computed pixels per effect, transparency, the gradients'
// counting, the neighbourhoods of the soft edge and the blur, arguments out of range, and
// the shared frame (clipping, locks) for every one of them.
#include <gtest/gtest.h>

#include <functional>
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
using harness::SetBackBufferPixel;

using Blend = effects_test::Screen;

// One source pixel drawn over one destination pixel by an effect; the pixel written.
using OneBlit = std::function<int(int x, int y, int object)>;
uint16_t Over(uint16_t source, uint16_t destination, const OneBlit& blit) {
  const int object = MakePicture(1, 1, [source](int, int) { return source; });
  SetBackBufferPixel(50, 50, destination);
  EXPECT_EQ(blit(50, 50, object), 1);
  gvDraw::ReleaseObject(object);
  return BackBufferPixel(50, 50);
}

struct PixelCase {
  const char* name;
  uint16_t source, destination, expected;
  OneBlit blit;
};

TEST_F(Blend, PixelRules) {
  const std::vector<PixelCase> cases = {
      // Alpha blends on field values: green keeps its sixth bit.
      {"alpha half", Rgb(31, 63, 10), Rgb(0, 0, 20), Rgb(15, 31, 15),
       [](int x, int y, int o) { return gvDraw::BlitAlpha(x, y, 0.5f, o, 0, 0, 1, 1); }},
      {"alpha 0 keeps the destination", Rgb(31, 63, 10), Rgb(3, 7, 9), Rgb(3, 7, 9),
       [](int x, int y, int o) { return gvDraw::BlitAlpha(x, y, 0.0f, o, 0, 0, 1, 1); }},
      {"alpha 1 draws the source", Rgb(31, 63, 10), Rgb(3, 7, 9), Rgb(31, 63, 10),
       [](int x, int y, int o) { return gvDraw::BlitAlpha(x, y, 1.0f, o, 0, 0, 1, 1); }},
      {"alpha per channel", Rgb(31, 63, 10), Rgb(0, 0, 20), Rgb(31, 0, 17),
       [](int x, int y, int o) {
         return gvDraw::BlitAlphaRGB(x, y, 1.0f, 0.0f, 0.25f, o, 0, 0, 1, 1);
       }},
      // Weights outside 0 to 1 hold each channel inside its own field.
      {"alpha above 1", Rgb(31, 63, 10), Rgb(0, 0, 20), Rgb(31, 63, 0),
       [](int x, int y, int o) { return gvDraw::BlitAlpha(x, y, 2.0f, o, 0, 0, 1, 1); }},
      {"alpha below 0", Rgb(31, 63, 10), Rgb(0, 0, 20), Rgb(0, 0, 30),
       [](int x, int y, int o) { return gvDraw::BlitAlpha(x, y, -1.0f, o, 0, 0, 1, 1); }},
      // Level fades on 5-bit values.
      {"fade 0 keeps the destination but green's low bit", Rgb(31, 63, 31), Rgb(7, 13, 9),
       Rgb(7, 12, 9), [](int x, int y, int o) { return gvDraw::BlitFade(x, y, 0, o, 0, 0, 1, 1); }},
      {"fade 31 draws the source", Rgb(3, 45, 30), Rgb(7, 13, 9), Rgb(3, 44, 30),
       [](int x, int y, int o) { return gvDraw::BlitFade(x, y, 31, o, 0, 0, 1, 1); }},
      {"fade 16", Rgb5(31, 31, 31), Rgb5(31, 0, 31), Rgb5(31, 16, 31),
       [](int x, int y, int o) { return gvDraw::BlitFade(x, y, 16, o, 0, 0, 1, 1); }},
      {"fade per channel", Rgb5(20, 20, 31), Rgb5(10, 10, 0), Rgb5(20, 10, 16),
       [](int x, int y, int o) { return gvDraw::BlitFadeRGB(x, y, 31, 0, 16, o, 0, 0, 1, 1); }},
      {"fade levels past the ends", Rgb5(20, 20, 20), Rgb5(10, 10, 10), Rgb5(20, 10, 20),
       [](int x, int y, int o) { return gvDraw::BlitFadeRGB(x, y, 40, -5, 1000, o, 0, 0, 1, 1); }},
      // Added light with the source weakened by k = trunc(31 - 31 alpha) = 15.
      {"add at alpha 0.5", Rgb5(20, 25, 10), Rgb5(3, 5, 30), Rgb5(8, 15, 30),
       [](int x, int y, int o) { return gvDraw::BlitAddAlpha(x, y, 0.5f, o, 0, 0, 1, 1); }},
      {"add at alpha past 1 adds fully", Rgb5(20, 25, 10), Rgb5(3, 5, 30), Rgb5(23, 30, 31),
       [](int x, int y, int o) { return gvDraw::BlitAddAlpha(x, y, 7.0f, o, 0, 0, 1, 1); }},
      // Taken light: every channel loses the source's red.
      {"sub grey", Rgb5(10, 10, 10), Rgb5(25, 20, 5), Rgb5(15, 10, 0),
       [](int x, int y, int o) { return gvDraw::BlitSub(x, y, o, 0, 0, 1, 1); }},
      {"sub red only", Rgb5(4, 0, 0), Rgb5(25, 20, 5), Rgb5(21, 16, 1),
       [](int x, int y, int o) { return gvDraw::BlitSub(x, y, o, 0, 0, 1, 1); }},
      {"sub blue leaves the destination", Rgb(0, 0, 31), Rgb(25, 41, 5), Rgb(25, 40, 5),
       [](int x, int y, int o) { return gvDraw::BlitSub(x, y, o, 0, 0, 1, 1); }},
      // Channel filters keep whole fields.
      {"channel red and blue", Rgb(5, 63, 7), Rgb(1, 1, 1), Rgb(5, 0, 7),
       [](int x, int y, int o) { return gvDraw::BlitChannel(x, y, 1, 0, 2, o, 0, 0, 1, 1); }},
      {"channel none writes black", Rgb(5, 63, 7), Rgb(1, 1, 1), 0,
       [](int x, int y, int o) { return gvDraw::BlitChannel(x, y, 0, 0, 0, o, 0, 0, 1, 1); }},
      // Dimming reads only the source.
      {"dim half", Rgb(31, 63, 9), Rgb(1, 1, 1), Rgb(15, 31, 4),
       [](int x, int y, int o) { return gvDraw::BlitDim(x, y, 0.5f, o, 0, 0, 1, 1); }},
      {"dim 0 is black", Rgb(31, 63, 9), Rgb(1, 1, 1), 0,
       [](int x, int y, int o) { return gvDraw::BlitDim(x, y, 0.0f, o, 0, 0, 1, 1); }},
      {"dim per channel", Rgb(31, 63, 9), Rgb(1, 1, 1), Rgb(31, 31, 0),
       [](int x, int y,
          int o) { return gvDraw::BlitDimRGB(x, y, 1.0f, 0.5f, 0.0f, o, 0, 0, 1, 1); }},
      {"dim above 1 saturates", Rgb(31, 63, 9), Rgb(1, 1, 1), Rgb(31, 63, 27),
       [](int x, int y, int o) { return gvDraw::BlitDim(x, y, 3.0f, o, 0, 0, 1, 1); }},
      // Darkening on 5-bit values: level 20 takes 11 from every channel.
      {"darken 31 keeps the picture", Rgb(20, 41, 3), Rgb(1, 1, 1), Rgb(20, 40, 3),
       [](int x, int y, int o) { return gvDraw::BlitDarken(x, y, 31, o, 0, 0, 1, 1); }},
      {"darken 0 is black", Rgb(20, 41, 3), Rgb(1, 1, 1), 0,
       [](int x, int y, int o) { return gvDraw::BlitDarken(x, y, 0, o, 0, 0, 1, 1); }},
      {"darken 20", Rgb5(20, 20, 3), Rgb(1, 1, 1), Rgb5(9, 9, 0),
       [](int x, int y, int o) { return gvDraw::BlitDarken(x, y, 20, o, 0, 0, 1, 1); }},
      {"darken per channel, levels past the ends", Rgb5(20, 20, 20), Rgb(1, 1, 1), Rgb5(20, 0, 9),
       [](int x, int y, int o) { return gvDraw::BlitDarkenRGB(x, y, 99, -3, 20, o, 0, 0, 1, 1); }},
      // Grey: the 5-bit mean in every channel.
      {"grey of red", Rgb(31, 0, 0), Rgb(1, 1, 1), Rgb5(10, 10, 10),
       [](int x, int y, int o) { return gvDraw::BlitGrey(x, y, o, 0, 0, 1, 1); }},
      {"grey", Rgb(3, 40, 10), Rgb(1, 1, 1), Rgb5(11, 11, 11),
       [](int x, int y, int o) { return gvDraw::BlitGrey(x, y, o, 0, 0, 1, 1); }},
      // A lone pixel's soft edge cannot see past the one-pixel area.
      {"soft edge of a lone pixel", Rgb(3, 41, 9), Rgb(1, 1, 1), Rgb(3, 41, 9),
       [](int x, int y, int o) { return gvDraw::BlitSoftEdge(x, y, o, 0, 0, 1, 1); }},
      {"blur of one pixel", Rgb(3, 41, 9), Rgb(1, 1, 1), Rgb(3, 40, 9),
       [](int x, int y, int o) { return gvDraw::BlitBlur(x, y, 1, o, 0, 0, 1, 1); }},
  };
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Over(c.source, c.destination, c.blit), c.expected);
    // A transparent source pixel leaves the destination as it was.
    EXPECT_EQ(Over(0, c.destination, c.blit), c.destination);
  }
}

// Per row the translucency falls by 1/32 every step columns past start: alpha 0.5 of red 31
// over black gives 15, then trunc(31 * (0.5 + n/32)) = 16, 17, 18 ...
TEST_F(Blend, AlphaGradientCounting) {
  const int red = MakePicture(6, 3, [](int, int) { return Rgb(31, 63, 31); });
  gvDraw::Clear();
  // Along the rows, start 0, step 1: every column after the first counts; every row anew.
  // Green alpha 1 stays the source; blue alpha 0 starts at the destination and grows slowly.
  EXPECT_EQ(gvDraw::BlitAlphaGradient(10, 10, 0.5f, 1.0f, 0.0f, 0, 0, 1, red, 0, 0, 6, 3), 1);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(BackBufferPixel(10, 10 + row), Rgb(15, 63, 0));
    EXPECT_EQ(BackBufferPixel(11, 10 + row), Rgb(16, 63, 0));
    EXPECT_EQ(BackBufferPixel(12, 10 + row), Rgb(17, 63, 1));
    EXPECT_EQ(BackBufferPixel(13, 10 + row), Rgb(18, 63, 2));
  }
  // Start 1, step 2: columns 2 and 3 count once each, so the weights first fall at 3, then 5.
  gvDraw::Clear();
  gvDraw::BlitAlphaGradient(10, 10, 0.5f, 0.5f, 0.5f, 0, 1, 2, red, 0, 0, 6, 1);
  const int expected[6] = {15, 15, 15, 16, 16, 17};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(BackBufferPixel(10 + c, 10) >> 11, expected[c]) << c;
  // Transparent pixels count too.
  const int holed =
      MakePicture(4, 1, [](int x, int) { return x == 1 ? uint16_t{0} : Rgb(31, 0, 0); });
  gvDraw::Clear();
  gvDraw::BlitAlphaGradient(10, 20, 0.5f, 0.5f, 0.5f, 0, 0, 1, holed, 0, 0, 4, 1);
  EXPECT_EQ(BackBufferPixel(11, 20), 0);
  EXPECT_EQ(BackBufferPixel(12, 20) >> 11, 17);
  // Down the picture: one count per row, never reset.
  gvDraw::Clear();
  gvDraw::BlitAlphaGradient(10, 10, 0.5f, 0.5f, 0.5f, 1, 0, 1, red, 0, 0, 6, 3);
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(BackBufferPixel(10 + c, 10 + row) >> 11, 15 + row);
  // The count starts at the first visible column: a picture cut on the left starts afresh.
  gvDraw::SetClip(12, 0, 800, 480);
  gvDraw::Clear();
  gvDraw::BlitAlphaGradient(10, 10, 0.5f, 0.5f, 0.5f, 0, 0, 1, red, 0, 0, 6, 1);
  EXPECT_EQ(BackBufferPixel(12, 10) >> 11, 15);
  EXPECT_EQ(BackBufferPixel(13, 10) >> 11, 16);
}

// Levels rise by one per step and stop at 31: k = 31 - level falls and holds at 0.
TEST_F(Blend, FadeGradientCounting) {
  const int white = MakePicture(14, 2, [](int, int) { return Rgb(31, 63, 31); });
  gvDraw::Clear();
  EXPECT_EQ(gvDraw::BlitFadeGradient(0, 0, 20, 31, 0, 0, 0, 1, white, 0, 0, 14, 2), 1);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(BackBufferPixel(0, row), Rgb5(20, 31, 0));
    EXPECT_EQ(BackBufferPixel(1, row), Rgb5(21, 31, 1));
    EXPECT_EQ(BackBufferPixel(10, row), Rgb5(30, 31, 10));
    EXPECT_EQ(BackBufferPixel(11, row), Rgb5(31, 31, 11));
    EXPECT_EQ(BackBufferPixel(13, row), Rgb5(31, 31, 13));
  }
  // Down the picture.
  gvDraw::Clear();
  gvDraw::BlitFadeGradient(0, 0, 20, 20, 20, 1, 0, 1, white, 0, 0, 3, 2);
  EXPECT_EQ(BackBufferPixel(2, 0), Rgb5(20, 20, 20));
  EXPECT_EQ(BackBufferPixel(0, 1), Rgb5(21, 21, 21));
}

TEST_F(Blend, AddAlphaOneIsTheAdditiveBlit) {
  auto picture = [](int x, int y) {
    return (x + y) % 5 == 0 ? uint16_t{0} : static_cast<uint16_t>(x * 2311 + y * 977);
  };
  auto back = [](int x, int y) { return static_cast<uint16_t>(x * 131 + y * 7919); };
  const int object = MakePicture(24, 16, picture);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) SetBackBufferPixel(100 + x, 100 + y, back(x, y));
  gvDraw::BlitAdd(100, 100, object, 0, 0, 24, 16);
  const std::vector<uint16_t> added = BackCopy();
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) SetBackBufferPixel(100 + x, 100 + y, back(x, y));
  gvDraw::BlitAddAlpha(100, 100, 1.0f, object, 0, 0, 24, 16);
  EXPECT_EQ(BackCopy(), added);
}

TEST_F(Blend, SoftEdgeAveragesWithWhatLiesBehindTransparentNeighbours) {
  // An isolated pixel: itself and the four destination pixels around it (count 5).
  const int lone = MakePicture(
      3, 3, [](int x, int y) { return x == 1 && y == 1 ? Rgb5(31, 31, 31) : uint16_t{0}; });
  gvDraw::Clear();
  SetBackBufferPixel(100, 101, Rgb5(4, 4, 0));  // left
  SetBackBufferPixel(102, 101, Rgb5(0, 0, 4));  // right
  SetBackBufferPixel(101, 100, Rgb5(6, 0, 0));  // above
  SetBackBufferPixel(101, 102, Rgb5(0, 6, 2));  // below
  EXPECT_EQ(gvDraw::BlitSoftEdge(100, 100, lone, 0, 0, 3, 3), 1);
  EXPECT_EQ(BackBufferPixel(101, 101), Rgb5(41 / 5, 41 / 5, 37 / 5));
  EXPECT_EQ(BackBufferPixel(100, 101), Rgb5(4, 4, 0));  // transparent: untouched

  // A 3 x 3 block: its middle is copied exactly (odd green kept); a corner sees two
  // transparent neighbours inside the picture, its others lying outside the area.
  const int block =
      MakePicture(4, 4, [](int x, int y) { return x < 3 && y < 3 ? Rgb(9, 41, 9) : uint16_t{0}; });
  gvDraw::FillColor(0, 0, 800, 480, Rgb5(0, 0, 30));
  gvDraw::BlitSoftEdge(200, 200, block, 0, 0, 4, 4);
  EXPECT_EQ(BackBufferPixel(201, 201), Rgb(9, 41, 9));
  EXPECT_EQ(BackBufferPixel(200, 200), Rgb(9, 41, 9));  // no transparent neighbour inside
  // Corner (2, 2): right and below are transparent: (9 + 0 + 0) / 3, (20 + 0 + 0) / 3,
  // (9 + 30 + 30) / 3.
  EXPECT_EQ(BackBufferPixel(202, 202), Rgb5(3, 6, 23));
  // Edge (2, 0): only the right neighbour: (9 + 0) / 2, 20 / 2, (9 + 30) / 2.
  EXPECT_EQ(BackBufferPixel(202, 200), Rgb5(4, 10, 19));
}

TEST_F(Blend, BlurBoxes) {
  // Red 1 + x + 3y in 5 bits.
  auto red = [](int x, int y) { return Rgb5(1 + x + 3 * y, 0, 0); };
  const int grid = MakePicture(3, 3, red);
  gvDraw::Clear();
  EXPECT_EQ(gvDraw::BlitBlur(10, 10, 2, grid, 0, 0, 3, 3), 1);
  EXPECT_EQ(BackBufferPixel(10, 10), Rgb5((1 + 2 + 4 + 5) / 4, 0, 0));
  // At the right and bottom edges the box shifts inward.
  EXPECT_EQ(BackBufferPixel(12, 10), Rgb5((2 + 3 + 5 + 6) / 4, 0, 0));
  EXPECT_EQ(BackBufferPixel(12, 12), Rgb5((5 + 6 + 8 + 9) / 4, 0, 0));
  // A transparent pixel counts as black in its neighbours' boxes and is not written itself.
  const int holed = MakePicture(
      3, 3, [&red](int x, int y) { return x == 1 && y == 1 ? uint16_t{0} : red(x, y); });
  gvDraw::FillColor(0, 0, 800, 480, 0x0841);
  gvDraw::BlitBlur(10, 10, 2, holed, 0, 0, 3, 3);
  EXPECT_EQ(BackBufferPixel(10, 10), Rgb5((1 + 2 + 4) / 4, 0, 0));
  EXPECT_EQ(BackBufferPixel(11, 11), 0x0841);
  // The box is cut to the visible area when that is narrower than n, up to the largest box.
  for (int n : {5, 45}) {
    gvDraw::Clear();
    gvDraw::BlitBlur(10, 10, n, grid, 0, 0, 3, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(BackBufferPixel(10 + x, 10 + y), Rgb5(45 / 9, 0, 0)) << n;
  }
  gvDraw::SetClip(0, 0, 12, 800);  // two columns visible: boxes of 2 x 3
  gvDraw::Clear();
  gvDraw::BlitBlur(10, 10, 3, grid, 0, 0, 3, 3);
  EXPECT_EQ(BackBufferPixel(10, 10), Rgb5((1 + 2 + 4 + 5 + 7 + 8) / 6, 0, 0));
  EXPECT_EQ(BackBufferPixel(12, 10), 0);
  // Boxes of no pixels, or too many to add up per pixel, draw nothing.
  gvDraw::SetClip(0, 0, 800, 480);
  gvDraw::Clear();
  const std::vector<uint16_t> before = BackCopy();
  for (int n : {0, -1, 46, 1000}) {
    EXPECT_EQ(gvDraw::BlitBlur(10, 10, n, grid, 0, 0, 3, 3), 1) << n;
    EXPECT_EQ(BackCopy(), before) << n;
  }
}

// Every blend and colour blit, as a call at (x, y) of the whole of a picture.
struct NamedBlit {
  std::string name;
  std::function<int(int x, int y, int object, int w, int h)> blit;
};

std::vector<NamedBlit> AllBlits() {
  return {
      {"Alpha", [](int x, int y, int o, int w,
                   int h) { return gvDraw::BlitAlpha(x, y, 0.5f, o, 0, 0, w, h); }},
      {"AlphaRGB",
       [](int x, int y, int o, int w, int h) {
         return gvDraw::BlitAlphaRGB(x, y, 0.2f, 0.5f, 0.9f, o, 0, 0, w, h);
       }},
      {"Fade",
       [](int x, int y, int o, int w, int h) { return gvDraw::BlitFade(x, y, 10, o, 0, 0, w, h); }},
      {"FadeRGB", [](int x, int y, int o, int w,
                     int h) { return gvDraw::BlitFadeRGB(x, y, 5, 15, 25, o, 0, 0, w, h); }},
      {"AlphaGradient",
       [](int x, int y, int o, int w, int h) {
         return gvDraw::BlitAlphaGradient(x, y, 0.1f, 0.2f, 0.3f, 0, 2, 1, o, 0, 0, w, h);
       }},
      {"FadeGradient",
       [](int x, int y, int o, int w, int h) {
         return gvDraw::BlitFadeGradient(x, y, 1, 2, 3, 1, 0, 2, o, 0, 0, w, h);
       }},
      {"AddAlpha", [](int x, int y, int o, int w,
                      int h) { return gvDraw::BlitAddAlpha(x, y, 0.7f, o, 0, 0, w, h); }},
      {"Sub",
       [](int x, int y, int o, int w, int h) { return gvDraw::BlitSub(x, y, o, 0, 0, w, h); }},
      {"SoftEdge",
       [](int x, int y, int o, int w, int h) { return gvDraw::BlitSoftEdge(x, y, o, 0, 0, w, h); }},
      {"Channel", [](int x, int y, int o, int w,
                     int h) { return gvDraw::BlitChannel(x, y, 1, 0, 1, o, 0, 0, w, h); }},
      {"Dim", [](int x, int y, int o, int w,
                 int h) { return gvDraw::BlitDim(x, y, 0.6f, o, 0, 0, w, h); }},
      {"DimRGB", [](int x, int y, int o, int w,
                    int h) { return gvDraw::BlitDimRGB(x, y, 0.1f, 0.6f, 0.9f, o, 0, 0, w, h); }},
      {"Darken", [](int x, int y, int o, int w,
                    int h) { return gvDraw::BlitDarken(x, y, 12, o, 0, 0, w, h); }},
      {"DarkenRGB", [](int x, int y, int o, int w,
                       int h) { return gvDraw::BlitDarkenRGB(x, y, 3, 13, 23, o, 0, 0, w, h); }},
      {"Blur",
       [](int x, int y, int o, int w, int h) { return gvDraw::BlitBlur(x, y, 4, o, 0, 0, w, h); }},
      {"Grey",
       [](int x, int y, int o, int w, int h) { return gvDraw::BlitGrey(x, y, o, 0, 0, w, h); }},
  };
}

// Every effect writes inside the clip rectangle only, draws something there, and reaches
// no pixel outside the surfaces when the clip rectangle is larger than the back buffer.
TEST_F(Blend, EveryBlitKeepsToTheClipRectangle) {
  const int sprite = MakePicture(20, 20, [](int x, int y) {
    return (x * 7 + y * 3) % 11 == 0 ? uint16_t{0}
                                     : static_cast<uint16_t>(0x8000 | (x * 1543 + y * 331));
  });
  auto background = [](int x, int y) { return static_cast<uint16_t>(0x4208 + (x ^ y) % 64); };
  for (const NamedBlit& b : AllBlits()) {
    SCOPED_TRACE(b.name);
    gvDraw::SetClip(100, 100, 110, 110);
    for (int y = 90; y < 120; ++y)
      for (int x = 90; x < 120; ++x) SetBackBufferPixel(x, y, background(x, y));
    EXPECT_EQ(b.blit(95, 95, sprite, 20, 20), 1);
    bool changedInside = false;
    for (int y = 90; y < 120; ++y) {
      for (int x = 90; x < 120; ++x) {
        const bool inside = x >= 100 && x < 110 && y >= 100 && y < 110;
        if (!inside) {
          ASSERT_EQ(BackBufferPixel(x, y), background(x, y)) << x << "," << y;
        } else if (BackBufferPixel(x, y) != background(x, y)) {
          changedInside = true;
        }
      }
    }
    EXPECT_TRUE(changedInside);
    // A clip rectangle past every edge of the back buffer: the surface still bounds the writes.
    gvDraw::SetClip(-50, -50, 900, 900);
    EXPECT_EQ(b.blit(-7, -9, sprite, 20, 20), 1);
    EXPECT_EQ(b.blit(790, 470, sprite, 20, 20), 1);
  }
}

TEST_F(Blend, EveryBlitRefusesNothingVisibleAndReportsLockFailures) {
  const int sprite =
      MakePicture(10, 10, [](int x, int y) { return static_cast<uint16_t>(1 + x + 16 * y); });
  pf::Surface* picture = gDrawObjects[sprite].surface;
  for (const NamedBlit& b : AllBlits()) {
    SCOPED_TRACE(b.name);
    // Wholly outside: 1 without locking anything (the lost back buffer could not be locked).
    pf::MarkSurfaceLost(gBackBuffer);
    EXPECT_EQ(b.blit(-20, 0, sprite, 10, 10), 1);
    EXPECT_EQ(b.blit(0, 481, sprite, 10, 10), 1);
    // Visible: the back buffer's lock fails, the picture is unlocked again, 0.
    EXPECT_EQ(b.blit(0, 0, sprite, 10, 10), 0);
    EXPECT_FALSE(pf::IsSurfaceLocked(picture));
    gvDraw::Restore();
    // A lost picture: 0, nothing left locked.
    pf::MarkSurfaceLost(picture);
    EXPECT_EQ(b.blit(0, 0, sprite, 10, 10), 0);
    EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
    gvDraw::Restore();
    // A source rectangle past the picture, or no picture: nothing drawn.
    const std::vector<uint16_t> before = BackCopy();
    EXPECT_EQ(b.blit(0, 0, sprite, 11, 10), 1);
    EXPECT_EQ(b.blit(0, 0, 499, 1, 1), 1);
    EXPECT_EQ(BackCopy(), before);
  }
}

TEST(BlendFiveFiveFive, FieldsAndFiveBitValuesFollowTheFormat) {
  harness::Harness h;
  ASSERT_TRUE(h.StartUp());
  pf::SetDisplayPixelFormat(pf::PixelFormat{16, 0x7C00, 0x03E0, 0x001F});
  ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
  pf::SetDisplayPixelFormat(pf::PixelFormat{});
  auto rgb555 = [](int r, int g, int b) { return static_cast<uint16_t>(r << 10 | g << 5 | b); };
  const int white = MakePicture(1, 1, [&](int, int) { return rgb555(31, 31, 31); });
  const int red = MakePicture(1, 1, [&](int, int) { return rgb555(31, 0, 0); });
  gvDraw::BlitAlpha(0, 0, 0.5f, white, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(0, 0), rgb555(15, 15, 15));
  gvDraw::BlitGrey(1, 0, red, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(1, 0), rgb555(10, 10, 10));
  SetBackBufferPixel(2, 0, rgb555(0, 31, 0));
  gvDraw::BlitFade(2, 0, 16, red, 0, 0, 1, 1);
  EXPECT_EQ(BackBufferPixel(2, 0), rgb555(16, 15, 0));
}

}  // namespace
