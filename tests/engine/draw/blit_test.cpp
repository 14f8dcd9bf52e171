// Clipped copies, fills, the shade, stretched copies and the raster effects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/random.h"
#include "engine/timer/timer.h"
#include "platform/surface.h"
#include "play/profile.h"
#include "tests/harness/draw_util.h"
#include "tests/harness/fixture.h"

namespace {

using drawtest::BackBufferCopy;
using drawtest::MakeObject;
using harness::BackBufferPixel;

// A sprite pixel that is never 0 and tells where it came from.
uint16_t SpritePixel(int x, int y) { return static_cast<uint16_t>(1 + x + 64 * y); }

class Blits : public harness::HarnessTest {
 protected:
  void Open(const DisplayProfile& profile) {
    ASSERT_NO_FATAL_FAILURE(OpenScreen(profile));
    sprite = MakeObject(60, 60, SpritePixel);
    ASSERT_EQ(sprite, 4);
  }
  void SetUp() override { Open(kWideProfile); }

  // The back buffer must show the sprite's source rectangle (l, t, r, b) placed at (x, y),
  // cut to the clip rectangle, over black.
  void ExpectOnlySprite(int x, int y, int l, int t, int r, int b) {
    const std::vector<uint16_t> back = BackBufferCopy();
    for (int py = 0; py < gScreenHeight; ++py) {
      for (int px = 0; px < gScreenWidth; ++px) {
        const int sx = l + px - x, sy = t + py - y;
        const bool inside = px >= gClipLeft && px < gClipRight && py >= gClipTop &&
                            py < gClipBottom && sx >= l && sx < r && sy >= t && sy < b;
        const uint16_t want = inside ? SpritePixel(sx, sy) : 0;
        ASSERT_EQ(back[static_cast<size_t>(py) * gScreenWidth + px], want) << px << "," << py;
      }
    }
  }
  int sprite = 0;
};

TEST_F(Blits, ClipsAtEveryEdge) {
  struct Case {
    const char* name;
    int x, y;
  };
  const Case cases[] = {
      {"left: x -20 starts at source column 20", -20, 100},
      {"right: x 790 keeps 10 columns", 790, 100},
      {"top", 300, -25},
      {"bottom", 300, 450},
      {"corner", -7, 455},
      {"inside", 200, 200},
      {"wholly left", -61, 100},
      {"ends exactly on the left edge", -60, 100},
      {"starts exactly on the right edge", 800, 100},
      {"wholly below", 10, 481},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gvDraw::Clear();
    gvDraw::Blit(c.x, c.y, sprite, 0, 0, 60, 60);
    ExpectOnlySprite(c.x, c.y, 0, 0, 60, 60);
  }
  // The numbers of the left case, pixel by pixel.
  gvDraw::Clear();
  gvDraw::Blit(-20, 100, sprite, 0, 0, 60, 60);
  EXPECT_EQ(BackBufferPixel(0, 100), SpritePixel(20, 0));
  EXPECT_EQ(BackBufferPixel(39, 100), SpritePixel(59, 0));
  EXPECT_EQ(BackBufferPixel(40, 100), 0);
}

TEST_F(Blits, PlayfieldOfTheFullScreenProfile) {
  Open(kStdProfile);
  // Placed at y 30, above the playfield's top at 60: rows from the 30th on, from y 60.
  gvDraw::Blit(100, 30, sprite, 0, 0, 60, 60);
  EXPECT_EQ(BackBufferPixel(100, 59), 0);
  EXPECT_EQ(BackBufferPixel(100, 60), SpritePixel(0, 30));
  ExpectOnlySprite(100, 30, 0, 0, 60, 60);
  // Clear blackens outside the clip rectangle too.
  gvDraw::FillWhite(0, 0, 800, 600);
  gvDraw::Clear();
  EXPECT_EQ(BackBufferPixel(0, 0), 0);
  EXPECT_EQ(BackBufferPixel(799, 599), 0);
}

TEST_F(Blits, SourceRectangleLeavingThePictureDrawsNothing) {
  EXPECT_EQ(gvDraw::Blit(100, 100, sprite, 0, 0, 70, 60), pf::kSurfaceInvalid);
  EXPECT_EQ(gvDraw::Blit(100, 100, sprite, -1, 0, 30, 60), pf::kSurfaceInvalid);
  EXPECT_EQ(gvDraw::BlitSolid(100, 100, sprite, 0, 50, 60, 61), pf::kSurfaceInvalid);
  ExpectOnlySprite(0, 0, 0, 0, 0, 0);
  // Cut by the clip rectangle to the part inside the picture, it draws.
  EXPECT_EQ(gvDraw::Blit(790, 100, sprite, 0, 0, 70, 60), pf::kSurfaceOk);
  EXPECT_EQ(BackBufferPixel(799, 100), SpritePixel(9, 0));
  // Numbers outside the table, and free records, draw nothing.
  for (int object : {-1, 500, 100000, 77}) {
    EXPECT_NE(gvDraw::Blit(0, 0, object, 0, 0, 10, 10), pf::kSurfaceOk);
    EXPECT_NE(gvDraw::BlitToObject(object, 0, 0, sprite, 0, 0, 10, 10), pf::kSurfaceOk);
  }
  EXPECT_EQ(BackBufferPixel(0, 0), 0);
}

TEST_F(Blits, ColourKey) {
  // Black pixels are transparent in the keyed copy and copied by the solid one.
  const int holes =
      MakeObject(4, 1, [](int x, int) { return static_cast<uint16_t>(x % 2 ? 0 : 0xF800); });
  gvDraw::FillColor(0, 0, 800, 480, 0x1234);
  gvDraw::Blit(10, 10, holes, 0, 0, 4, 1);
  gvDraw::BlitSolid(10, 11, holes, 0, 0, 4, 1);
  EXPECT_EQ(BackBufferPixel(10, 10), 0xF800);
  EXPECT_EQ(BackBufferPixel(11, 10), 0x1234);
  EXPECT_EQ(BackBufferPixel(11, 11), 0);
  // A red key: red is skipped and black drawn.
  gvDraw::SetKey(holes, 0x0000FF);
  gvDraw::Blit(10, 12, holes, 0, 0, 4, 1);
  EXPECT_EQ(BackBufferPixel(10, 12), 0x1234);
  EXPECT_EQ(BackBufferPixel(11, 12), 0);
}

TEST_F(Blits, CopiesIntoObjectsAreClippedToo) {
  const int target = MakeObject(100, 100, [](int, int) { return uint16_t{7}; });
  gvDraw::SetClip(0, 0, 50, 50);
  gvDraw::BlitToObjectSolid(target, 30, 30, sprite, 0, 0, 60, 60);
  EXPECT_EQ(drawtest::ObjectPixel(target, 30, 30), SpritePixel(0, 0));
  EXPECT_EQ(drawtest::ObjectPixel(target, 49, 49), SpritePixel(19, 19));
  EXPECT_EQ(drawtest::ObjectPixel(target, 50, 49), 7);
  // Within one object, overlapping.
  gvDraw::SetClip(0, 0, 100, 100);
  gvDraw::BlitToObject(target, 31, 30, target, 30, 30, 40, 31);
  EXPECT_EQ(drawtest::ObjectPixel(target, 31, 30), SpritePixel(0, 0));
  EXPECT_EQ(drawtest::ObjectPixel(target, 32, 30), SpritePixel(1, 0));
}

TEST_F(Blits, Fills) {
  gvDraw::ClearWhite();
  EXPECT_EQ(BackBufferPixel(0, 0), 0xFFFF);
  gvDraw::FillBlack(10, 10, 20, 20);
  EXPECT_EQ(BackBufferPixel(10, 10), 0);
  EXPECT_EQ(BackBufferPixel(19, 19), 0);
  EXPECT_EQ(BackBufferPixel(20, 19), 0xFFFF);
  gvDraw::FillColor(100, 100, 110, 105, 0x1234);
  EXPECT_EQ(BackBufferPixel(109, 104), 0x1234);
  gvDraw::ClearWhite();
  gvDraw::FrameBlack(200, 200, 210, 205);
  for (auto [x, y] :
       {std::pair{200, 200}, {209, 200}, {200, 204}, {209, 204}, {205, 200}, {200, 202}})
    EXPECT_EQ(BackBufferPixel(x, y), 0) << x << "," << y;
  EXPECT_EQ(BackBufferPixel(205, 202), 0xFFFF);
  // Fills are not clipped by the clip rectangle, but never leave the surface.
  gvDraw::SetClip(0, 0, 10, 10);
  gvDraw::FillBlack(300, 300, 310, 310);
  EXPECT_EQ(BackBufferPixel(300, 300), 0);
  EXPECT_NE(gvDraw::FillBlack(790, 470, 810, 490), pf::kSurfaceOk);
  EXPECT_EQ(BackBufferPixel(795, 475), 0xFFFF);
  gvDraw::ClearObject(sprite);
  EXPECT_EQ(drawtest::ObjectPixel(sprite, 59, 59), 0);
}

TEST_F(Blits, ShadeRect) {
  gvDraw::ClearWhite();
  EXPECT_EQ(gvDraw::ShadeRect(0, 0, 10, 10, 0), 1);
  EXPECT_EQ(BackBufferPixel(0, 0), 0x7BEF);
  EXPECT_EQ(BackBufferPixel(10, 0), 0xFFFF);
  gvDraw::Clear();
  gvDraw::ShadeRect(0, 0, 1, 1, 0xF800);  // half of red 31 is 15
  EXPECT_EQ(BackBufferPixel(0, 0), 15 << 11);
  // Clipped to the clip rectangle and to the surface, whatever the clip rectangle holds.
  gvDraw::ClearWhite();
  gvDraw::SetClip(-100, -100, 5000, 5000);
  EXPECT_EQ(gvDraw::ShadeRect(-50, -50, 3000, 3000, 0), 1);
  EXPECT_EQ(BackBufferPixel(799, 479), 0x7BEF);
  EXPECT_EQ(gvDraw::ShadeRect(900, 900, 950, 950, 0), 1);  // nothing visible
  pf::MarkSurfaceLost(gBackBuffer);
  EXPECT_EQ(gvDraw::ShadeRect(0, 0, 10, 10, 0), 0);
}

TEST_F(Blits, StretchedCopies) {
  const int small = MakeObject(2, 2, [](int x, int y) { return static_cast<uint16_t>(x + 2 * y); });
  gvDraw::FillColor(0, 0, 800, 480, 0x1234);
  gvDraw::BlitStretch(10, 10, small, 0, 0, 2, 2, 4, 4);
  EXPECT_EQ(BackBufferPixel(10, 10), 0x1234);  // pixel 0 is the key
  EXPECT_EQ(BackBufferPixel(12, 10), 1);
  EXPECT_EQ(BackBufferPixel(13, 11), 1);
  EXPECT_EQ(BackBufferPixel(10, 12), 2);
  EXPECT_EQ(BackBufferPixel(13, 13), 3);
  gvDraw::BlitStretchSolid(20, 20, small, 0, 0, 2, 2, 4, 4);
  EXPECT_EQ(BackBufferPixel(21, 21), 0);
  // Not clipped: a destination leaving the back buffer draws nothing.
  EXPECT_NE(gvDraw::BlitStretch(798, 10, small, 0, 0, 2, 2, 4, 4), pf::kSurfaceOk);
  EXPECT_EQ(BackBufferPixel(799, 10), 0x1234);
  // Without stretching copies the picture goes through engine object 0 and is clipped.
  gCanStretch = 0;
  gvDraw::SetClip(0, 0, 32, 480);
  gvDraw::BlitStretch(30, 30, small, 0, 0, 2, 2, 4, 4);
  EXPECT_EQ(BackBufferPixel(31, 31), 0x1234);
  EXPECT_EQ(BackBufferPixel(30, 32), 2);
  EXPECT_EQ(BackBufferPixel(32, 32), 0x1234);
}

TEST_F(Blits, ALostSurfaceIsRestoredAndTheCopySkipped) {
  drawtest::TempFolder folder;
  drawtest::Picture p = drawtest::Solid(8, 8, 0xFFFFFF);
  folder.Write("W.BMP", drawtest::EncodeBmp(p, 24));
  const int white = gvDraw::LoadObject("W.BMP", 1);
  ASSERT_EQ(white, 5);
  pf::MarkSurfaceLost(gDrawObjects[white].surface);
  EXPECT_EQ(gvDraw::Blit(0, 0, white, 0, 0, 8, 8), pf::kSurfaceLost);
  EXPECT_EQ(BackBufferPixel(0, 0), 0);
  EXPECT_FALSE(pf::IsSurfaceLost(gDrawObjects[white].surface));
  EXPECT_EQ(gvDraw::Blit(0, 0, white, 0, 0, 8, 8), pf::kSurfaceOk);
  EXPECT_EQ(BackBufferPixel(7, 7), 0xFFFF);
}

TEST_F(Blits, AfterAFailedScreenNothingDraws) {
  ASSERT_NO_FATAL_FAILURE(StartUp());
  pf::FailSurfaceCreation(3);  // engine object 0
  ASSERT_EQ(gvDraw::Screen(800, 480, 2), 0);
  pf::FailSurfaceCreation(0);
  ASSERT_NE(gBackBuffer, nullptr);
  EXPECT_NE(gvDraw::Blit(0, 0, 0, 0, 0, 10, 10), pf::kSurfaceOk);
  EXPECT_NE(gvDraw::ClearWhite(), pf::kSurfaceOk);
  EXPECT_EQ(gvDraw::ShadeRect(0, 0, 10, 10, 0), 0);
  EXPECT_EQ(gvDraw::BlitHalf(0, 0, 0, 0, 0, 10, 10), 1);
  gvDraw::BlitWave(0, 0, 5, 0, 10, 0, 0, 0, 10, 10, 1);
  gvDraw::Present();
  EXPECT_EQ(drawtest::SurfacePixel(gBackBuffer, 0, 0), 0);
}

TEST_F(Blits, RasterEffectsWithNothingToDraw) {
  gvDraw::ClearWhite();
  const std::vector<uint16_t> before = BackBufferCopy();
  gvDraw::BlitScanlines(0, 0, 0, sprite, 0, 0, 60, 60);
  gvDraw::BlitScanlines(0, 0, -3, sprite, 0, 0, 60, 60);
  gvDraw::BlitRoll(0, 0, 1, 10, sprite, 0, 0, 60, 1);
  gvDraw::BlitTiles(10, 10, sprite, 0, 0, 0, 60);
  gvDraw::BlitTiles(10, 10, sprite, 0, 0, 60, 0);
  gvDraw::BlitWaveTiles(0, 480, 5, 0, 10, 10, sprite, 0, 0, 0, 60);
  gvDraw::BlitSkipLines(0, 0, 0, sprite, 0, 0, 60, 60);
  EXPECT_EQ(BackBufferCopy(), before);
}

TEST_F(Blits, RasterEffectsDrawLineByLine) {
  gFrameSeconds = 0.125f;
  // Wave scroll: the first call runs at scroll 0, the second at scroll 1 (scroll speed -8);
  // source line t + 1 lands on row y + t and line t on row y + b - 1, every line once.
  const int t = 10, b = 20;
  gvDraw::BlitWaveScroll(100, 50, 0, 0, 0, -8, sprite, 0, t, 60, b);
  gvDraw::Clear();
  gvDraw::BlitWaveScroll(100, 50, 0, 0, 0, -8, sprite, 0, t, 60, b);
  EXPECT_EQ(BackBufferPixel(100, 50 + t), SpritePixel(0, t + 1));
  EXPECT_EQ(BackBufferPixel(100, 50 + b - 1), SpritePixel(0, t));
  for (int i = t; i < b - 1; ++i) EXPECT_EQ(BackBufferPixel(101, 50 + i), SpritePixel(1, i + 1));

  // Scanlines: every third line stands in for the two below it.
  gvDraw::Clear();
  gvDraw::BlitScanlines(0, 0, 3, sprite, 0, 0, 60, 7);
  const int shown[9] = {0, 0, 0, 3, 3, 3, 6, 6, 6};
  for (int y = 0; y < 9; ++y) EXPECT_EQ(BackBufferPixel(5, y), SpritePixel(5, shown[y])) << y;

  // Skipped lines: n 2 keeps lines t + 2, t + 4, ...
  gvDraw::Clear();
  gvDraw::BlitSkipLines(0, 0, 2, sprite, 0, 0, 60, 6);
  for (int y = 0; y < 6; ++y)
    EXPECT_EQ(BackBufferPixel(0, y), y % 2 == 0 && y > 0 ? SpritePixel(0, y) : 0) << y;

  // Jitter: each line moved by (random mod 2 amount) - amount, drawn in order.
  gvDraw::Clear();
  SeedRand(1234);
  gvDraw::BlitJitter(100, 0, 3, sprite, 0, 0, 60, 5);
  SeedRand(1234);
  for (int y = 0; y < 5; ++y) {
    const int shift = Rand() % 6 - 3;
    EXPECT_EQ(BackBufferPixel(100 + shift, y), SpritePixel(0, y)) << y;
    EXPECT_EQ(BackBufferPixel(100 + shift + 59, y), SpritePixel(59, y)) << y;
  }

  // Wave: line i moved by trunc(amplitude cos i°); alternate flips every other line.
  gvDraw::Clear();
  gvDraw::BlitWave(100, 100, 10, 0, 0, sprite, 0, 0, 60, 60, 1);
  for (int i : {0, 1, 45, 46, 59}) {
    int dx = static_cast<int>(10 * std::cos(i * gTwoPi / 360.0));
    if (i % 2) dx = -dx;
    EXPECT_EQ(BackBufferPixel(100 + dx, 100 + i), SpritePixel(0, i)) << i;
  }

  // Tiles cover the screen from the top-left corner.
  gvDraw::Clear();
  gvDraw::BlitTiles(0, 0, sprite, 0, 0, 60, 60);
  EXPECT_EQ(BackBufferPixel(0, 0), SpritePixel(0, 0));
  EXPECT_EQ(BackBufferPixel(799, 479), SpritePixel(799 % 60, 479 % 60));

  // The drum: rows y to y + h - 1 are all drawn from lines of the picture.
  gvDraw::Clear();
  gvDraw::BlitRoll(0, 0, 0, 0, sprite, 0, 0, 60, 10);
  // Each line covers the rows from just below the previous line's band to
  // trunc(cos((i + phase) 360 / (h - 1)) half + half): at phase 0 line 0 reaches row 10, lines
  // 1 to 5 nothing, and lines 6 to 9 come back over it from the top.
  const int lines[11] = {0, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9};
  for (int y = 0; y < 11; ++y) EXPECT_EQ(BackBufferPixel(0, y), SpritePixel(0, lines[y])) << y;
  EXPECT_EQ(BackBufferPixel(0, 11), 0);
}

// The raster effects' phases and offsets move by gFrameSeconds x speed once per call and
// wrap at their period; each call draws at the value the previous calls left. Every effect
// here ends where it started, at 0, for the tests that follow.
TEST_F(Blits, RasterEffectsMoveByTheirSpeedsAndWrap) {
  gFrameSeconds = 0.5f;
  // Wave, divisor 3: line i at trunc(100 cos(trunc(phase) + i / 3)). The phase runs 0, 45,
  // then 45 + 325 = 370, which wraps to 10, then back to 0.
  struct WaveCall {
    float speed;
    int phase;  // the phase this call draws at
  };
  for (const WaveCall c : {WaveCall{90, 0}, WaveCall{650, 45}, WaveCall{-20, 10}}) {
    SCOPED_TRACE(c.phase);
    gvDraw::Clear();
    gvDraw::BlitWave(200, 100, 100, 3, c.speed, sprite, 0, 0, 60, 60, 0);
    for (int i = 0; i < 60; ++i) {
      const int dx = static_cast<int>(100 * std::cos((c.phase + i / 3) * gTwoPi / 360.0));
      ASSERT_EQ(BackBufferPixel(200 + dx, 100 + i), SpritePixel(0, i)) << i;
    }
  }

  // Tiles: the grid's origin moves by the speeds and is kept between -w and 0: (0, 0), then
  // (-50, -20), then x -50 + 50.5 = 0.5 comes back to -59.5 and y -20 - 50 = -70 to -10,
  // then (0, 0) again, where x 0 - 110 = -110 comes back to -50 (an origin left at -110
  // would leave the right edge uncovered).
  struct TileCall {
    float xSpeed, ySpeed;
    int ox, oy;  // the origin this call draws at
  };
  for (const TileCall c :
       {TileCall{-100, -40, 0, 0}, TileCall{101, -100, -50, -20}, TileCall{119, 20, -59, -10},
        TileCall{-220, 0, 0, 0}, TileCall{100, 0, -50, 0}, TileCall{0, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.ox) + "," + std::to_string(c.oy));
    gvDraw::Clear();
    gvDraw::BlitTiles(c.xSpeed, c.ySpeed, sprite, 0, 0, 60, 60);
    for (int x : {0, 799})
      for (int y : {0, 479})
        ASSERT_EQ(BackBufferPixel(x, y), SpritePixel((x - c.ox) % 60, (y - c.oy) % 60))
            << x << "," << y;
  }

  // The drum, 10 lines: the phase goes forward 2 lines, back 4 (wrapping from -2 to 8), then
  // forward 2 to 10, which wraps to 0. The picture line on each row 0 to 11 at each phase:
  struct RollCall {
    int direction;
    float speed;
    int lines[12];  // -1: the row is not drawn
  };
  const RollCall rolls[] = {
      {1, 4, {0, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, -1}},  // phase 0
      {0, 8, {0, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, -1}},  // phase 2
      {1, 4, {0, 7, 7, 8, 8, 8, 9, 9, 9, 1, 1, -1}},  // phase 8
      {1, 0, {0, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, -1}},  // phase 0 again
  };
  for (const RollCall& c : rolls) {
    SCOPED_TRACE(&c - rolls);
    gvDraw::Clear();
    gvDraw::BlitRoll(0, 0, c.direction, c.speed, sprite, 0, 0, 60, 10);
    for (int y = 0; y < 12; ++y)
      EXPECT_EQ(BackBufferPixel(0, y), c.lines[y] < 0 ? 0 : SpritePixel(0, c.lines[y])) << y;
  }
}

}  // namespace
