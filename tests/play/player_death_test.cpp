// The ship on screen and its death: drawing in each control mode, the five rings of
// fragments, the lives a death costs, the revival and the invincible period.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tests/play/player_fixture.h"

namespace {

using namespace playertest;

using DeathTest = PlayerTest;

constexpr double kDeg = std::numbers::pi / 180.0;

// The dead frame in which each ring left: a launched fragment keeps its speed of 280 even
// after it has flown off and been parked.
int RingsLaunched() {
  int rings = 0;
  for (int r = 0; r < 5; ++r) rings += gPlayerDebris[16 * r].speed == 280.0f ? 1 : 0;
  return rings;
}

// One death from contact to the end of the invincible period, frame by frame: the rings at
// dead frames 1, 10, 20, 30, 40, the 16 lives at frame 40, the revival at 50, then 249
// invincible frames whose end resets every fragment. The fragment counters start every
// death from 0, so the 63rd death of a new game plays like the first and ends at -9 lives.
TEST_F(DeathTest, TimelineOfEveryDeath) {
  gPlayerX = 240.0f;
  gPlayerY = 200.0f;
  const int ringFrames[] = {1, 10, 20, 30, 40};
  for (int death = 1; death <= 63; ++death) {
    SCOPED_TRACE(testing::Message() << "death " << death);
    const int livesBefore = gLives;
    const int bomPlaysBefore = h_->PlaysOf(gSndBOM);
    gPlayerAlive = 0;
    for (int frame = 1; frame <= 50; ++frame) {
      SCOPED_TRACE(testing::Message() << "dead frame " << frame);
      gWeaponPower1 = gWeaponPower2 = 1;
      gPowerUpCount = 4;
      gPlayerVelX = gPlayerVelY = 100.0f;
      PlayerDraw();
      int rings = 0;
      for (int f : ringFrames) rings += frame >= f ? 1 : 0;
      ASSERT_EQ(RingsLaunched(), rings);
      ASSERT_EQ(gLives, frame >= 40 ? livesBefore - 16 : livesBefore);
      ASSERT_EQ(gPlayerAlive, frame >= 50 ? 1 : 0);
      ASSERT_EQ(gPlayerInvincible, frame >= 50 ? 1 : 0);
      ASSERT_EQ(gWeaponPower1 + gWeaponPower2 + gPowerUpCount, 0);
      ASSERT_EQ(gPlayerVelX, 0);
      ASSERT_EQ(gPlayerVelY, 0);
      ASSERT_EQ(gPlayerDebris[79].frameCounter, frame);
    }
    EXPECT_EQ(h_->PlaysOf(gSndBOM), bomPlaysBefore + 50);  // restarted in every dead frame
    for (int frame = 1; frame <= 249; ++frame) {
      gWeaponPower1 = 1;
      PlayerDraw();
      ASSERT_EQ(gInvincibleFrames, frame % 249);
      ASSERT_EQ(gPlayerInvincible, frame < 249 ? 1 : 0);
      ASSERT_EQ(gPlayerAlive, 1);
    }
    EXPECT_EQ(gWeaponPower1, 1);
    EXPECT_EQ(h_->PlaysOf(gSndBOM), bomPlaysBefore + 50);
    for (const PlayerDebris& f : gPlayerDebris) {
      ASSERT_EQ(f.active, 0);
      ASSERT_EQ(f.x, -500.0f);
      ASSERT_EQ(f.y, 2550.0f);
      ASSERT_EQ(f.speed, 0);
      ASSERT_EQ(f.cellColumn + f.cellRow + f.cellClock + f.frameCounter, 0);
    }
    EXPECT_EQ(gLives, 999 - 16 * death);
  }
  EXPECT_EQ(gLives, -9);
}

// A contact during the invincible period is undone at the next draw, which then neither
// counts an invincible frame nor plays the explosion.
TEST_F(DeathTest, ContactWhileInvincibleIsUndone) {
  gPlayerInvincible = 1;
  gInvincibleFrames = 100;
  gPlayerAlive = 0;
  PlayerDraw();
  EXPECT_EQ(gPlayerAlive, 1);
  EXPECT_EQ(gPlayerInvincible, 1);
  EXPECT_EQ(gInvincibleFrames, 100);
  EXPECT_EQ(gLives, 999);
  EXPECT_EQ(h_->PlaysOf(gSndBOM), 0);
  EXPECT_EQ(RingsLaunched(), 0);
  PlayerDraw();
  EXPECT_EQ(gInvincibleFrames, 101);
}

// A ring leaves from wherever the ship is at its frame, turned so that fragment k points
// k x 22.5 degrees past the direction from the ship's corner to (20, 20); a corner on that
// very point takes 270 degrees.
TEST_F(DeathTest, RingLaunchPlaceAndAngles) {
  struct Case {
    float x, y;
    double baseDegrees;
  };
  const Case cases[] = {
      {20.0f, 20.0f, 270.0}, {120.0f, 20.0f, 180.0}, {20.0f, 120.0f, -90.0},
      {0.0f, 0.0f, 45.0},    {420.0f, 20.0f, 180.0}, {20.0f, 0.0f, 90.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    WavePoolsReset();
    gLives = 999;
    gPlayerX = c.x;
    gPlayerY = c.y;
    // Ring 2 is due: every counter reaches 10 in this update.
    for (PlayerDebris& f : gPlayerDebris) f.frameCounter = 9;
    PlayerDeathUpdate();
    for (int k = 0; k < 80; ++k) {
      const PlayerDebris& f = gPlayerDebris[k];
      if (k < 16 || k >= 32) {
        ASSERT_EQ(f.active, 0);
        continue;
      }
      ASSERT_EQ(f.active, 1);
      ASSERT_EQ(f.x, c.x);
      ASSERT_EQ(f.y, c.y);
      ASSERT_EQ(f.speed, 280.0f);
      ASSERT_NEAR(f.angle, (c.baseDegrees + 22.5 * k) * kDeg, 1e-4) << "fragment " << k;
    }
    EXPECT_EQ(gLives, 999);
  }
}

// A fragment still flying when its ring's frame comes is not launched again, and then costs
// no life either.
TEST_F(DeathTest, FlyingFragmentIsNotRelaunched) {
  gPlayerX = 300.0f;
  gPlayerY = 200.0f;
  for (PlayerDebris& f : gPlayerDebris) f.frameCounter = 39;
  gPlayerDebris[70] = PlayerDebris{500.0f, 100.0f, 1.0f, 280.0f, 1, 3, 0, 3, 39};
  PlayerDeathUpdate();
  EXPECT_EQ(gPlayerDebris[70].x, 500.0f);
  EXPECT_EQ(gPlayerDebris[70].angle, 1.0f);
  EXPECT_EQ(gPlayerDebris[71].x, 300.0f);
  EXPECT_EQ(gLives, 999 - 15);
}

// The fragment cells cycle over 15 frames: columns 0 to 7 of row 0, then 1 to 7 of row 1.
TEST_F(DeathTest, FragmentCellCycle) {
  gPlayerDebris[5] = PlayerDebris{100.7f, 150.2f, 0.0f, 280.0f, 1, 0, 0, 0, 0};
  std::vector<int> seen;
  for (int frame = 0; frame < 16; ++frame) {
    gvDraw::Clear();
    PlayerDebrisDraw();
    const uint16_t pixel = BackBufferPixel(100, 150);
    ASSERT_EQ(pixel >> 8, kDebrisTag);
    seen.push_back(pixel & 0xFF);
    EXPECT_EQ(BackBufferPixel(159, 209), pixel);
    EXPECT_EQ(BackBufferPixel(160, 150), 0);
  }
  // Cell index: column + 8 x row.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 0}));
  // Parked fragments are drawn too, outside the playfield; their cells advance alike.
  EXPECT_EQ(gPlayerDebris[0].cellClock, 1);
}

// Fragments fly 280 px per second along their angle and are parked past the edges of the
// playfield (the bottom edge by profile), their counters kept.
TEST_F(DeathTest, FragmentFlightAndEdges) {
  struct Case {
    const char* name;
    float x, y;
    double angle;
    float endX, endY;  // after one move of 35 px
    bool parkedWide, parkedStd;
  };
  const double right = 0, left = std::numbers::pi, down = std::numbers::pi / 2, up = -down;
  const Case cases[] = {
      {"right to 800 stays", 765, 300, right, 800, 300, false, false},
      {"right past 800", 770, 300, right, 805, 300, true, true},
      {"left to -55 stays", -20, 300, left, -55, 300, false, false},
      {"left past -60", -30, 300, left, -65, 300, true, true},
      {"up to -55 stays", 400, -20, up, 400, -55, false, false},
      {"up past -60", 400, -30, up, 400, -65, true, true},
      {"down past 480", 400, 450, down, 400, 485, true, false},
      {"down past 540", 400, 510, down, 400, 545, true, true},
  };
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    Open(*profile);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << profile->programName << ": " << c.name);
      gPlayerDebris[3] =
          PlayerDebris{c.x, c.y, static_cast<float>(c.angle), 280.0f, 1, 2, 1, 9, 33};
      gPlayerDebris[4] = PlayerDebris{c.x, c.y, static_cast<float>(c.angle), 280.0f, 0, 0, 0, 0, 0};
      PlayerDebrisMove();
      const PlayerDebris& f = gPlayerDebris[3];
      const bool parked = profile == &kWideProfile ? c.parkedWide : c.parkedStd;
      EXPECT_EQ(f.active, parked ? 0 : 1);
      EXPECT_EQ(f.x, parked ? -500.0f : c.endX);
      EXPECT_EQ(f.y, parked ? 2550.0f : c.endY);
      EXPECT_EQ(f.frameCounter, 33);
      EXPECT_EQ(f.cellClock, 9);
      EXPECT_EQ(f.speed, 280.0f);
      EXPECT_EQ(gPlayerDebris[4].x, c.x);  // an inactive fragment does not move
    }
  }
}

// The ship is drawn at its truncated corner in keyboard control; in mouse control it is
// drawn where it was and then put under the pointer, unclamped until the next move.
TEST_F(DeathTest, ShipDrawnByControlMode) {
  struct Case {
    const char* name;
    int keyboard, mouse;
    bool drawn;
    float x, y;  // position after the draw
  };
  const Case cases[] = {
      {"keyboard", 1, 0, true, 100.7f, 50.9f},
      {"mouse", 0, 1, true, 750.0f, 445.0f},
      {"both", 1, 1, true, 750.0f, 445.0f},
      {"neither", 0, 0, false, 100.7f, 50.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gKeyboardControl = c.keyboard;
    gMouseControl = c.mouse;
    gMouseX = 790;
    gMouseY = 475;
    gPlayerX = 100.7f;
    gPlayerY = 50.9f;
    gvDraw::Clear();
    PlayerDraw();
    EXPECT_EQ(BackBufferPixel(100, 50), c.drawn ? Mark(kShipTag) : 0);
    EXPECT_EQ(BackBufferPixel(179, 109) >> 8, c.drawn ? kShipTag : 0);
    EXPECT_EQ(BackBufferPixel(180, 50), 0);
    EXPECT_EQ(gPlayerX, c.x);
    EXPECT_EQ(gPlayerY, c.y);
    // The next move clamps the pointer's position.
    PlayerMove();
    EXPECT_EQ(gPlayerX, std::min(c.x, 480.0f));
    EXPECT_EQ(gPlayerY, std::min(c.y, 420.0f));
  }
}

// The ship stays visible, without blinking, while it explodes and while it is invincible.
TEST_F(DeathTest, ShipVisibleInEveryState) {
  // Fragments without a visible pixel, so only the ship shows.
  gImgGFBAK1 = gvDraw::CreateObject(480, 120, 1);
  gvDraw::ClearObject(gImgGFBAK1);
  gPlayerX = 300.0f;
  gPlayerY = 100.0f;
  gPlayerAlive = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    gvDraw::Clear();
    PlayerDraw();
    ASSERT_EQ(BackBufferPixel(300, 100), Mark(kShipTag)) << "frame " << frame;
  }
  EXPECT_EQ(gPlayerInvincible, 1);
}

}  // namespace
