// Smoothed text: halving the double-size line buffer into the sprite, and the layout.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/text/text.h"
#include "platform/gdi.h"
#include "platform/surface.h"
#include "tests/engine/text/screen_fixture.h"

namespace {

// A grey pixel: every channel's 5-bit value v at its 5-bit position.
uint16_t Grey(int v) {
  return static_cast<uint16_t>((v << gRedShift5) | (v << gGreenShift5) | (v << gBlueShift5));
}

using SmoothLine = ScreenTest;

// Sprite pixel (10, 20) of a line halved from the source rectangle (20, 20, 220, 220) comes
// from line-buffer pixel (40, 60) and its eight neighbours: per channel (M + the samples'
// sum + (8 - n) x the scene's value) / 8, at most M, the scene counting only for n < 8.
TEST_F(SmoothLine, MixesTheNeighbourhoodWithTheScene) {
  struct Case {
    const char* samples;  // 3 x 3, row by row: '#' a sample of value `ink`
    int ink, scene;
    int expected;  // -1: the sprite pixel stays 0
  };
  const Case cases[] = {
      {"#########", 2, 25, (31 + 9 * 2) / 8},         // n = 9: no share of the scene
      {"#########", 25, 3, 31},                       // held to the channel maximum
      {"####.####", 3, 25, (31 + 8 * 3) / 8},         // n = 8: no share either
      {"....#....", 10, 20, (31 + 10 + 7 * 20) / 8},  // n = 1
      {"#.#...#.#", 4, 9, (31 + 4 * 4 + 4 * 9) / 8},  // the corners only
      {".........", 10, 20, -1},                      // n = 0: the scene shows through
  };
  for (const Case& c : cases) {
    gvDraw::ClearObject(2);
    gvDraw::ClearObject(3);
    for (int k = 0; k < 9; ++k) {
      if (c.samples[k] == '#') Set(Object(3), 39 + k % 3, 59 + k / 3, Grey(c.ink));
    }
    Set(gBackBuffer, 10, 20, Grey(c.scene));
    EXPECT_EQ(gvText::SmoothLine(0, 0, 20, 20, 220, 220), 1);
    SCOPED_TRACE(c.samples);
    EXPECT_EQ(At(Object(2), 10, 20), c.expected < 0 ? 0 : Grey(c.expected));
  }
}

TEST_F(SmoothLine, SamplesOnlyInsideTheSourceRectangleAndTheLineBuffer) {
  // Ink just left of the source rectangle is not a neighbour of its first column.
  Set(Object(3), 19, 40, Grey(8));
  Set(Object(3), 20, 40, Grey(8));
  EXPECT_EQ(gvText::SmoothLine(0, 0, 20, 20, 60, 60), 1);
  EXPECT_EQ(At(Object(2), 0, 10), Grey((31 + 8) / 8));
  // A source rectangle reaching far past the line buffer reads only what it holds: its
  // corner pixel is a neighbour of the four sprite pixels whose sources lie around it.
  gvDraw::ClearObject(2);
  gvDraw::ClearObject(3);
  Set(Object(3), 799, 479, Grey(16));
  EXPECT_EQ(gvText::SmoothLine(0, 0, 700, 400, INT_MAX, INT_MAX), 1);
  for (auto [x, y] : {std::pair{49, 39}, {50, 39}, {49, 40}, {50, 40}}) {
    EXPECT_EQ(At(Object(2), x, y), Grey((31 + 16) / 8)) << x << "," << y;
  }
  EXPECT_EQ(Count(Object(2), 0), 800 * 480 - 4);
  gvText::SmoothLine(INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  gvText::SmoothLine(INT_MAX, INT_MAX, 0, 0, 800, 480);
}

TEST_F(SmoothLine, KeepsToTheClipRectangle) {
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 800; x += 1) Set(Object(3), x, y, Grey(8));
  }
  gvDraw::SetClip(100, 50, 300, 150);
  EXPECT_EQ(gvText::SmoothLine(0, 0, 0, 0, 800, 480), 1);
  EXPECT_EQ(Bounds(Object(2)), (pf::Rect{100, 50, 300, 150}));
  EXPECT_EQ(gvText::SmoothLine(400, 0, 0, 0, 100, 100), 1);  // wholly right of the clip
  EXPECT_EQ(Bounds(Object(2)), (pf::Rect{100, 50, 300, 150}));
}

TEST_F(SmoothLine, ALostSurfaceDrawsNothing) {
  Set(Object(3), 10, 10, Grey(8));
  pf::MarkSurfaceLost(Object(2));
  EXPECT_EQ(gvText::SmoothLine(0, 0, 0, 0, 100, 100), 0);
  EXPECT_FALSE(pf::IsSurfaceLocked(Object(3)));
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
}

class SmoothText : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    gvText::SetSmoothFont(1, 12);
    gvText::SetColor(pf::Rgb(255, 255, 255), pf::Rgb(0, 0, 128), 1);
  }
  void TearDown() override {
    gvText::EndSmoothFont();
    ScreenTest::TearDown();
  }
};

TEST_F(SmoothText, FontIsDoubleSizeOnTheLineBuffer) {
  EXPECT_EQ(gTextHeight, 24);
  EXPECT_EQ(gTextLogFont->height, 24);
  EXPECT_EQ(gTextLogFont->weight, 400);
  EXPECT_TRUE(pf::IsSurfaceLocked(Object(3)));
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
}

TEST_F(SmoothText, LaysOutAtHalfScaleAndBlitsTheDrawnArea) {
  gvText::DrawSmooth(100, 100, 700, 400, "AB", 0);
  ASSERT_EQ(gTextRectCount, 3);
  EXPECT_EQ(gTextRects[0], (pf::Rect{100, 100, 112, 112}));
  EXPECT_EQ(gTextRects[1], (pf::Rect{100, 100, 106, 112}));
  EXPECT_EQ(gTextRects[2], (pf::Rect{106, 100, 112, 112}));
  const pf::Rect drawn = Bounds(gBackBuffer);
  EXPECT_GE(drawn.left, 100);
  EXPECT_GE(drawn.top, 100);
  EXPECT_LE(drawn.right, 112);
  EXPECT_LE(drawn.bottom, 112);
  EXPECT_EQ(Pixels(gBackBuffer), Pixels(Object(2)));
  gvDraw::Clear();
  gvText::LayoutSmooth(100, 100, 700, 400, "AB", 0);
  EXPECT_EQ(Bounds(gBackBuffer), (pf::Rect{}));
  EXPECT_NE(Bounds(Object(2)), (pf::Rect{}));
  EXPECT_EQ(gTextBlitOn, 1);
}

TEST_F(SmoothText, LastLineIsCutAtTheBottomBound) {
  gvText::DrawSmooth(100, 100, 700, 106, "AB", 0);
  EXPECT_EQ(gTextRects[0], (pf::Rect{100, 100, 112, 106}));
  const pf::Rect drawn = Bounds(Object(2));
  EXPECT_GT(drawn.bottom, 100);
  EXPECT_LE(drawn.bottom, 106);
  // The pen reaching the bottom bound ends the layout.
  gvText::DrawSmooth(100, 100, 700, 106, "A\nB", 0);
  EXPECT_EQ(gTextRectCount, 2);
}

TEST_F(SmoothText, AFullLineBufferContinuesOnTheSameScreenLine) {
  gvText::EndSmoothFont();
  gvText::SetSmoothFont(1, 100);  // full-width characters 200 pixels wide in the buffer
  const std::string text = Sjis("あいうえお");
  gvText::LayoutSmooth(0, 10, 2000, 470, text.c_str(), 0);
  ASSERT_EQ(gTextRectCount, 6);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(gTextRects[k], (pf::Rect{(k - 1) * 100, 10, k * 100, 110})) << k;
  }
}

TEST_F(SmoothText, ACharacterTooWideForAnyLineEndsTheLayout) {
  gvText::EndSmoothFont();
  gvText::SetSmoothFont(1, 450);  // wider than the whole line buffer
  const std::string text = Sjis("あい");
  gvText::LayoutSmooth(0, 0, 2000, INT_MAX, text.c_str(), 0);
  EXPECT_EQ(gTextRectCount, 1);
  gvText::EndSmoothFont();
  gvText::SetSmoothFont(1, 12);
  gvText::LayoutSmooth(0, 0, 5, INT_MAX, "AB", 0);  // a box narrower than one character
  EXPECT_EQ(gTextRectCount, 1);
}

TEST_F(SmoothText, LineStartCharactersHangAtTheLineEnd) {
  const std::string text = Sjis("あいう。え");
  gvText::LayoutSmooth(10, 20, 47, 400, text.c_str(), 0);
  ASSERT_EQ(gTextRectCount, 6);
  EXPECT_EQ(gTextRects[4], (pf::Rect{46, 20, 58, 32}));
  EXPECT_EQ(gTextRects[5], (pf::Rect{10, 32, 22, 44}));
}

}  // namespace
