// Present: screen transitions over the new scene, the pattern fade, the vertical blank, the
// scroll view and the clip wipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/random.h"
#include "engine/system/system.h"
#include "engine/timer/timer.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "play/profile.h"
#include "tests/harness/draw_util.h"
#include "tests/harness/fixture.h"

namespace {

using drawtest::BackBufferCopy;
using harness::BackBufferPixel;
using harness::Harness;

constexpr uint16_t kNew = 0x0001;  // the new scene
// The old picture: bit 15 set, so never the new scene's colour.
uint16_t Old(int x, int y) { return static_cast<uint16_t>(0x8000 | ((x * 31 + y * 517) & 0x7FFF)); }

// Expected pixel of the screen at (x, y).
using Expect = std::function<uint16_t(int x, int y)>;

// The old picture moved by (dx, dy), taken from its rectangle (l, t, r, b); new elsewhere.
uint16_t Moved(int x, int y, int dx, int dy, int l, int t, int r, int b) {
  const int sx = x - dx, sy = y - dy;
  return sx >= l && sx < r && sy >= t && sy < b ? Old(sx, sy) : kNew;
}

class Present : public harness::HarnessTest {
 protected:
  void Open(const DisplayProfile& profile) {
    ASSERT_NO_FATAL_FAILURE(OpenScreen(profile));
    gvDraw::SetVSync(1);
    // The old picture, captured as the game does before it changes mode.
    drawtest::PaintBackBuffer(Old);
    EXPECT_EQ(gvDraw::CaptureScreen(1, 0, 0, gScreenWidth, gScreenHeight), pf::kSurfaceOk);
    EXPECT_EQ(drawtest::ObjectPixel(1, 17, 33), Old(17, 33));
  }
  void SetUp() override { Open(kWideProfile); }

  void StartWipe(int style, int steps) {
    gTransitionStyle = style;
    gTransitionSteps = steps;
    gTransitionLevel = steps;
    gTransitionDir = -1;
  }
  // The scene draws itself, then presents.
  void Frame() {
    gvDraw::FillColor(0, 0, gScreenWidth, gScreenHeight, kNew);
    gvDraw::Present();
  }
  // Every row, at columns around the edges the styles produce.
  void Check(const Expect& expect) {
    static const int columns[] = {0,   1,   14,  15,  16,  29,  30,  31,  389, 390, 391, 399,
                                  400, 401, 409, 410, 411, 769, 770, 779, 780, 781, 798, 799};
    const std::vector<uint16_t> back = BackBufferCopy();
    for (int y = 0; y < gScreenHeight; ++y)
      for (int x : columns)
        ASSERT_EQ(back[static_cast<size_t>(y) * gScreenWidth + x], expect(x, y))
            << x << "," << y << " old there " << Old(x, y);
  }
  // Replays the random draws a present made, from the state before it.
  static std::vector<int> Jitters(uint32_t state, int count, int steps, int level) {
    SeedRand(state);
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
      out.push_back(Rand() % (2 * (steps - level) + 2) - (steps - level + 1));
    return out;
  }
};

TEST_F(Present, BlindsLevelByLevel) {
  StartWipe(2, 26);
  for (int level = 26; level >= 1; --level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(gTransitionLevel, level);
    Frame();
    // Each band of 26 rows keeps its top level + 1 rows of the old picture.
    Check([&](int x, int y) { return y % 26 < level + 1 ? Old(x, y) : kNew; });
  }
  EXPECT_EQ(gTransitionLevel, 0);
  EXPECT_EQ(gTransitionDir, 0);
  Frame();
  Check([](int, int) { return kNew; });
}

TEST_F(Present, ShakingDissolveFollowsTheRandomSequence) {
  StartWipe(3, 30);
  for (int level : {30, 29, 15, 2, 1}) {
    SCOPED_TRACE(level);
    gTransitionLevel = level;
    const uint32_t state = RandState();
    Frame();
    const uint32_t after = RandState();
    // One draw per old row; no row on the last level, where every y % 1 is 0.
    std::vector<int> rows;
    for (int y = 0; y < 480; ++y)
      if (y % level != 0) rows.push_back(y);
    const std::vector<int> jitter = Jitters(state, static_cast<int>(rows.size()), 30, level);
    EXPECT_EQ(RandState(), after);
    std::vector<int> shift(480, 0);
    std::vector<bool> old(480, false);
    for (size_t i = 0; i < rows.size(); ++i) {
      shift[rows[i]] = jitter[i];
      old[rows[i]] = true;
      ASSERT_GE(jitter[i], -(30 - level + 1));
      ASSERT_LE(jitter[i], 30 - level);
    }
    Check([&](int x, int y) { return old[y] ? Moved(x, y, shift[y], 0, 0, 0, 800, 480) : kNew; });
  }
}

TEST_F(Present, EveryStyleAtItsFirstAndLastLevel) {
  const int S = 26;
  for (int style = 0; style <= 13; ++style) {
    for (int level : {S, 1}) {
      SCOPED_TRACE("style " + std::to_string(style) + " level " + std::to_string(level));
      const int k = S - level + 1;
      gTransitionStyle = style;
      gTransitionSteps = S;
      gTransitionLevel = level;
      gTransitionDir = -1;
      const uint32_t state = RandState();
      Frame();
      EXPECT_EQ(gTransitionLevel, level - 1);
      Expect expect;
      switch (style) {
        case 1: expect = [&](int x, int y) { return y % level != 0 ? Old(x, y) : kNew; }; break;
        case 2: expect = [&](int x, int y) { return y % S < level + 1 ? Old(x, y) : kNew; }; break;
        case 4: {
          const std::vector<int> jitter = Jitters(state, (480 + S - 1) / S, S, level);
          // Each band covers level + 1 rows; a later band is drawn over an earlier one.
          expect = [=](int x, int y) {
            uint16_t v = kNew;
            for (int band = 0; band * S < 480; ++band) {
              if (y < band * S || y > band * S + level) continue;
              const uint16_t drawn = Moved(x, y, jitter[band], 0, 0, 0, 800, 480);
              if (drawn != kNew) v = drawn;
            }
            return v;
          };
          break;
        }
        case 5:
          expect = [&](int x, int y) { return Moved(x, y, 0, -18 * k, 0, 0, 800, 480); };
          break;
        case 6:
          expect = [&](int x, int y) { return Moved(x, y, 0, 18 * k, 0, 0, 800, 480); };
          break;
        case 7:
          expect = [&](int x, int y) { return Moved(x, y, -30 * k, 0, 0, 0, 800, 480); };
          break;
        case 8:
          expect = [&](int x, int y) { return Moved(x, y, 30 * k, 0, 0, 0, 800, 480); };
          break;
        case 9:
          expect = [&](int x, int y) {
            const uint16_t top = Moved(x, y, 0, -9 * k, 0, 0, 800, 240);
            return top != kNew ? top : Moved(x, y, 0, 9 * k, 0, 240, 800, 480);
          };
          break;
        case 10:
          expect = [&](int x, int y) {
            const uint16_t left = Moved(x, y, -15 * k, 0, 0, 0, 400, 480);
            return left != kNew ? left : Moved(x, y, 15 * k, 0, 400, 0, 800, 480);
          };
          break;
        case 11: expect = [&](int x, int y) { return x < 30 * level ? Old(x, y) : kNew; }; break;
        case 12: expect = [&](int x, int y) { return x >= 30 * k ? Old(x, y) : kNew; }; break;
        default:
          // 0 without a pattern draws black engine object 0 with its black key; 13 draws nothing.
          expect = [](int, int) { return kNew; };
          break;
      }
      if (style == 3) continue;  // the shaking dissolve has its own test
      Check(expect);
    }
  }
}

TEST_F(Present, OnlyTheClipRectangleChangesInTheFullScreenProfile) {
  Open(kStdProfile);
  StartWipe(2, 26);
  Frame();
  for (int y : {0, 59, 60, 61, 539, 540, 599}) {
    const bool inside = y >= 60 && y < 540;
    EXPECT_EQ(BackBufferPixel(5, y), inside && y % 26 < 27 ? Old(5, y) : kNew) << y;
  }
  gTransitionLevel = 1;
  Frame();
  for (int y = 0; y < 600; ++y) {
    const bool old = y >= 60 && y < 540 && y % 26 < 2;
    ASSERT_EQ(BackBufferPixel(123, y), old ? Old(123, y) : kNew) << y;
  }
}

TEST_F(Present, CountersOfWipesAndFades) {
  // A wipe of 26 steps draws 26 frames and is idle on the 27th present.
  StartWipe(13, 26);  // a style that draws nothing still counts
  int frames = 0;
  while (gTransitionLevel != 0 && frames < 100) {
    Frame();
    ++frames;
    Check([](int, int) { return kNew; });
  }
  EXPECT_EQ(frames, 26);
  // A fade-out runs levels 1 to 10; a fade-in 10 down to 1.
  gTransitionStyle = 99;
  gvDraw::FadeOut();
  std::vector<int> levels;
  while (gTransitionLevel != 0 && levels.size() < 100) {
    levels.push_back(gTransitionLevel);
    Frame();
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  gvDraw::FadeIn();
  levels.clear();
  while (gTransitionLevel != 0 && levels.size() < 100) {
    levels.push_back(gTransitionLevel);
    Frame();
  }
  EXPECT_EQ(levels, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  // Level 0 draws nothing whatever the style.
  gTransitionStyle = 2;
  Frame();
  Check([](int, int) { return kNew; });
  // Fewer than one step: nothing drawn, the counter runs.
  gTransitionSteps = 0;
  gTransitionLevel = 3;
  gTransitionDir = -1;
  for (int style = 1; style <= 12; ++style) {
    gTransitionStyle = style;
    gTransitionLevel = 3;
    Frame();
    Check([](int, int) { return kNew; });
    EXPECT_EQ(gTransitionLevel, 2);
  }
}

TEST_F(Present, PatternFade) {
  drawtest::TempFolder folder;
  // Ten frames of 64 x 48; frame k has the colour k + 1 in blue, and a black (transparent) pixel.
  drawtest::Picture pattern{640, 48, {}};
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 640; ++x)
      pattern.rgb.push_back(x % 64 == 5 && y == 5 ? 0 : uint32_t((x / 64 + 1) * 8));
  folder.Write("FADE.BMP", drawtest::EncodeBmp(pattern, 24));
  gvDraw::SetDefaultKey(0x00FF00);
  const int fade = gvDraw::LoadFadePattern("FADE.BMP");
  EXPECT_EQ(fade, 4);
  EXPECT_EQ(gFadePattern, 4);
  EXPECT_EQ(gDefaultKey, 0);
  gTransitionStyle = 0;
  gvDraw::FadeOut();
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    Frame();
    const uint16_t colour = static_cast<uint16_t>(level);  // blue (level * 8) >> 3
    EXPECT_EQ(BackBufferPixel(0, 0), colour);
    EXPECT_EQ(BackBufferPixel(639, 479), colour);
    EXPECT_EQ(BackBufferPixel(64 * 3 + 5, 48 * 7 + 5), kNew);  // the transparent pixel
    EXPECT_EQ(BackBufferPixel(640, 10), kNew);                 // the grid is 640 wide
  }
  EXPECT_EQ(gTransitionLevel, 0);
}

TEST_F(Present, VerticalBlankWaitOnlyWhenAsked) {
  int64_t before = 0, after = 0;
  gvDraw::SetVSync(0);
  pf::QueryPerformanceCounter(&before);
  gvDraw::Present();
  pf::QueryPerformanceCounter(&after);
  EXPECT_EQ(after, before);
  gvDraw::SetVSync(1);
  pf::AdvanceClockMicros(1000);
  pf::QueryPerformanceCounter(&before);
  gvDraw::Present();
  pf::QueryPerformanceCounter(&after);
  int64_t frequency = 0;
  pf::QueryPerformanceFrequency(&frequency);
  EXPECT_GT(after, before);
  EXPECT_EQ(after % (frequency / 60), 0);  // on a tick of the 60 Hz clock
  EXPECT_LT(after - before, frequency / 60 + 1);
}

TEST_F(Present, ALostBackBufferIsRestored) {
  pf::MarkSurfaceLost(gBackBuffer);
  gvDraw::Present();
  EXPECT_FALSE(pf::IsSurfaceLost(gBackBuffer));
  pf::MarkSurfaceLost(gBackBuffer);
  EXPECT_EQ(gvDraw::CaptureScreen(1, 0, 0, 800, 480), pf::kSurfaceLost);
  EXPECT_FALSE(pf::IsSurfaceLost(gBackBuffer));
  EXPECT_NE(gvDraw::CaptureScreen(500, 0, 0, 800, 480), pf::kSurfaceOk);
}

TEST_F(Present, ScrollView) {
  drawtest::TempFolder folder;
  drawtest::Picture tall{800, 1000, {}};
  for (int y = 0; y < 1000; ++y)
    for (int x = 0; x < 800; ++x) tall.rgb.push_back(uint32_t(((y % 200) + 8) << 16) | 0xFF);
  folder.Write("TALL.BMP", drawtest::EncodeBmp(tall, 24));
  folder.Write("TILE.BMP", drawtest::EncodeBmp(drawtest::Solid(64, 48, 0x00FF00), 24));
  // Nothing loaded: it stays off.
  gvDraw::ToggleScrollView();
  EXPECT_EQ(gScrollViewOn, 0);
  gvDraw::LoadScrollView("TALL.BMP", "TILE.BMP", 1000);
  EXPECT_EQ(gScrollViewImage, 4);
  EXPECT_EQ(gScrollViewTile, 5);
  gvDraw::ToggleScrollView();
  ASSERT_EQ(gScrollViewOn, 1);
  gFrameSeconds = 1.0f;
  gScrollViewKey = 40;  // down: 100 rows per second
  Frame();
  EXPECT_EQ(BackBufferPixel(0, 0), drawtest::To565(uint32_t((0 + 8) << 16) | 0xFF));
  Frame();
  EXPECT_EQ(BackBufferPixel(0, 0), drawtest::To565(uint32_t((100 + 8) << 16) | 0xFF));
  EXPECT_EQ(gScrollViewY, 200.0f);
  // Each key's speed read where no bound hides it, then both bounds; the tile grid drifts
  // 10 pixels a second up and left and comes back by a tile once it reaches one tile's size.
  struct Step {
    int key;
    float tileX, tileY;  // set before the frame when not 0
    float y, wantTileX, wantTileY;
  };
  const Step steps[] = {
      {38, 0, 0, 100, -30, -30},   // up: 100 rows per second
      {39, 0, 0, 400, -40, -40},   // right: 300 rows per second
      {37, 0, 0, 100, -50, -2},    // left: 300 rows per second up; -50 passes -48
      {39, 0, 0, 400, -60, -12},   //
      {39, 0, 0, 520, -6, -22},    // the picture's length less the clip rectangle's height
      {37, 0, 0, 220, -16, -32},   //
      {37, 0, 0, 0, -26, -42},     // not above the top
      {0, -53, -37, 0, -63, -47},  // just short of a tile: no wrap
      {0, -54, -38, 0, 0, 0},      // a whole tile: back to 0
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(&s - steps);
    gScrollViewKey = s.key;
    if (s.tileX != 0) {
      gScrollViewTileX = s.tileX;
      gScrollViewTileY = s.tileY;
    }
    Frame();
    EXPECT_EQ(gScrollViewY, s.y);
    EXPECT_EQ(gScrollViewTileX, s.wantTileX);
    EXPECT_EQ(gScrollViewTileY, s.wantTileY);
  }
  // A picture shorter than the clip rectangle ends at a negative offset.
  gvDraw::LoadScrollView("TALL.BMP", "TILE.BMP", 300);
  EXPECT_EQ(gScrollViewImage, 4);  // reloaded into the same objects
  gScrollViewKey = 0;
  Frame();
  EXPECT_EQ(gScrollViewY, -180.0f);
  gvDraw::ToggleScrollView();
  EXPECT_EQ(gScrollViewOn, 0);
}

// Runs a clip wipe to its end; the number of steps it took (or -1 past the limit).
int RunClipWipe() {
  for (int steps = 0; steps < 2000; ++steps) {
    if (gClipWipeState <= 0) return steps;
    EXPECT_EQ(gvDraw::StepClipWipe(), 1);
  }
  return -1;
}

TEST_F(Present, ClipWipesOpenAndCloseToCompletion) {
  const pf::Rect full{0, 0, 800, 480};
  auto clip = [] { return pf::Rect{gClipLeft, gClipTop, gClipRight, gClipBottom}; };
  auto same = [](const pf::Rect& a, const pf::Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };
  struct Start {
    int kind;
    pf::Rect collapsed;
  };
  const Start starts[] = {
      {1, {0, 480, 800, 480}},   {2, {0, 0, 800, 0}},       {3, {800, 0, 800, 480}},
      {4, {0, 0, 0, 480}},       {5, {0, 240, 800, 240}},   {6, {400, 0, 400, 480}},
      {7, {400, 240, 400, 240}}, {8, {350, 240, 450, 240}}, {9, {400, 190, 400, 290}},
  };
  gFrameSeconds = 0.125f;
  for (float speed : {0.0f, 1000.0f}) {
    for (const Start& s : starts) {
      SCOPED_TRACE("kind " + std::to_string(s.kind) + " speed " + std::to_string(speed));
      gvDraw::SetClip(0, 0, 800, 480);
      ASSERT_EQ(gvDraw::StartClipWipe(0, s.kind, speed, 100), 1);
      EXPECT_EQ(gClipWipeState, 1);
      EXPECT_TRUE(same(clip(), s.collapsed));
      // A second start while it runs changes nothing.
      EXPECT_EQ(gvDraw::StartClipWipe(1, 3, speed, 0), 0);
      EXPECT_EQ(gClipWipeKind, s.kind);
      EXPECT_GT(RunClipWipe(), 0);
      EXPECT_EQ(gClipWipeState, 0);
      EXPECT_TRUE(same(clip(), full));

      ASSERT_EQ(gvDraw::StartClipWipe(1, s.kind, speed, 100), 1);
      EXPECT_EQ(gClipWipeState, 2);
      EXPECT_TRUE(same(clip(), full));
      EXPECT_GT(RunClipWipe(), 0);
      EXPECT_EQ(gClipWipeState, -1);
      EXPECT_TRUE(gClipLeft >= gClipRight || gClipTop >= gClipBottom);
      EXPECT_EQ(gvDraw::StepClipWipe(), 0);
      // The next start puts the saved rectangle back first.
      ASSERT_EQ(gvDraw::StartClipWipe(1, s.kind, speed, 100), 1);
      EXPECT_TRUE(same(clip(), full));
      EXPECT_GT(RunClipWipe(), 0);
    }
  }
  // One pixel per step at speed 0: kind 1 opens 480 rows in 480 steps.
  gvDraw::SetClip(0, 0, 800, 480);
  gvDraw::StartClipWipe(0, 1, 0, 0);
  EXPECT_EQ(RunClipWipe(), 480);
  // A step is trunc(1/8 s x 1000) + 1 = 126 pixels.
  gvDraw::StartClipWipe(0, 1, 1000, 0);
  gvDraw::StepClipWipe();
  EXPECT_EQ(gClipTop, 480 - 126);
  RunClipWipe();
  // Kind 0 picks one of the nine at random: 1 + r mod 9, every kind in a few dozen starts.
  std::vector<int> kinds;
  for (uint32_t seed = 70; seed < 130; ++seed) {
    SeedRand(seed);
    const int expected = 1 + Rand() % 9;
    SeedRand(seed);
    gvDraw::StartClipWipe(0, 0, 1000, 10);
    ASSERT_EQ(gClipWipeKind, expected) << seed;
    kinds.push_back(gClipWipeKind);
    RunClipWipe();
  }
  std::sort(kinds.begin(), kinds.end());
  kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Closed at once: nothing is drawn until a wipe starts again.
  gvDraw::CloseClip();
  EXPECT_EQ(gClipWipeState, -1);
  gvDraw::Clear();
  gvDraw::Blit(0, 0, 1, 0, 0, 800, 480);
  EXPECT_EQ(BackBufferPixel(10, 10), 0);
  gvDraw::StartClipWipe(1, 1, 1000, 0);
  EXPECT_TRUE(same(clip(), full));
  // Kinds that do not exist are refused.
  RunClipWipe();
  gvDraw::SetClip(0, 0, 800, 480);
  gClipWipeState = 0;
  EXPECT_EQ(gvDraw::StartClipWipe(0, 10, 1000, 0), 0);
  EXPECT_EQ(gvDraw::StartClipWipe(0, -1, 1000, 0), 0);
  EXPECT_TRUE(same(clip(), full));
}

TEST(ScreenOrder, TheClipRectangleIsSetBeforeTheDisplayOpens) {
  Harness h;  // no window: the display cannot be opened
  EXPECT_EQ(gvDraw::Screen(640, 400, 2), 0);
  EXPECT_EQ(gClipLeft, 0);
  EXPECT_EQ(gClipTop, 0);
  EXPECT_EQ(gClipRight, 640);
  EXPECT_EQ(gClipBottom, 400);
}

}  // namespace
