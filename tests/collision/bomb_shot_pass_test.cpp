// The bomb shot pass: whole-pixel steps along the ten angles, the field's edges, and hits
// that never use a shot up and repeat in every frame of overlap.
#include <gtest/gtest.h>

#include <string>

#include "tests/collision/collision_fixture.h"

namespace {

using namespace collisiontest;

using BombPass = CollisionTest;

// A bomb shot standing still at (x, y), so that it overlaps the same records frame after
// frame.
BombShot& StillShot(int i, int x, int y) {
  gBombShots[i] = BombShot{x, y, 0, 1, 0.0f};
  return gBombShots[i];
}

// With speed 16 the ten angles of a wave step by these pixels per frame, each step
// truncated toward zero (16 x cos 112.5 degrees = -6.12 gives -6), also after the bomb has
// ended.
TEST_F(BombPass, TheTenAnglesStepInWholePixels) {
  const int steps[10][2] = {{-6, 14}, {-13, 8}, {-15, -1}, {-12, -10}, {-3, -15},
                            {6, -14}, {13, -8}, {15, 1},   {12, 10},   {3, 15}};
  gPlayerX = 400.0f;
  gPlayerY = 200.0f;
  gBombActive = 0;
  for (int i = 0; i < 20; ++i) BombShotFire(i);
  for (int frame = 1; frame <= 3; ++frame) {
    BombShotsCollide();
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(gBombShots[i].x, 390 + frame * steps[i % 10][0]) << "slot " << i;
      EXPECT_EQ(gBombShots[i].y, 190 + frame * steps[i % 10][1]) << "slot " << i;
      EXPECT_EQ(gBombShots[i].active, 1);
    }
  }
}

// A shot on an edge of the field stays and is tested; one pixel past, it is parked at
// (-500, 500) and not tested. The bottom edge is 480, or 540 in the 800 x 600 profile.
TEST_F(BombPass, FieldEdges) {
  struct Case {
    const DisplayProfile* profile;
    int x, y;
    bool stays;
  };
  const Case cases[] = {
      {&kWideProfile, 800, 200, true}, {&kWideProfile, 801, 200, false},
      {&kWideProfile, -80, 200, true}, {&kWideProfile, -81, 200, false},
      {&kWideProfile, 400, 480, true}, {&kWideProfile, 400, 481, false},
      {&kWideProfile, 400, -20, true}, {&kWideProfile, 400, -21, false},
      {&kStdProfile, 400, 540, true},  {&kStdProfile, 400, 541, false},
      {&kStdProfile, 801, 200, false}, {&kStdProfile, 400, -21, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.profile->programName) + " at " + std::to_string(c.x) + ", " +
                 std::to_string(c.y));
    ParkAll();
    SelectProfile(*c.profile);
    // A record that a test at (x, y) would hit.
    Place(gZak1StraightPool[0], static_cast<float>(c.x), static_cast<float>(c.y));
    const BombShot& shot = StillShot(5, c.x, c.y);
    BombShotsCollide();
    SelectProfile(kWideProfile);
    EXPECT_EQ(shot.active, c.stays ? 1 : 0);
    EXPECT_EQ(shot.x, c.stays ? c.x : -500);
    EXPECT_EQ(shot.y, c.stays ? c.y : 500);
    EXPECT_EQ(gZak1StraightPool[0].hit, c.stays ? 1 : 0);
  }
}

// A bomb shot over an enemy for five frames calls its setter and scores in each of them,
// also while the enemy explodes, and flies on.
TEST_F(BombPass, EveryFrameOfOverlapHitsAgain) {
  Place(gSideEntryRightLowPool[4], 300.0f, 200.0f);  // its setter sounds on every call
  Place(gZak1StraightPool[1], 300.0f, 200.0f);
  const BombShot& shot = StillShot(0, 310, 210);
  const int plays = BomPlays();
  for (int frame = 0; frame < 5; ++frame) BombShotsCollide();
  EXPECT_EQ(BomPlays(), plays + 5);
  EXPECT_EQ(gSideEntryRightLowPool[4].hit, 1);
  EXPECT_EQ(gZak1StraightPool[1].hit, 1);
  EXPECT_EQ(gScore, 5 * 50 + 5 * 50);
  EXPECT_EQ(shot.active, 1);
}

// Two bomb shots over Boss1 in one frame: two setter calls (two sounds), two awards, twice
// the damage; neither shot is used up.
TEST_F(BombPass, TwoShotsOverABoss) {
  gBoss1.x = 300.0f;
  gBoss1.y = 50.0f;
  StillShot(3, 400, 150);
  StillShot(70, 420, 160);
  const int plays = BomPlays();
  BombShotsCollide();
  EXPECT_EQ(BomPlays(), plays + 2);
  EXPECT_EQ(gScore, 100);
  EXPECT_EQ(gBoss1.hp, 620.0f - 2 * 50.0f * 0.125f);
  EXPECT_EQ(gBombShots[3].active, 1);
  EXPECT_EQ(gBombShots[70].active, 1);
}

// Zak54TwinBeamA (9 hit points, rate 50) under one bomb shot at 0.016 s a frame loses 0.8
// and scores 300 each frame; its setter first runs in the 12th frame, then in every frame.
TEST_F(BombPass, MidBossBreaksOnTheTwelfthFrame) {
  gFrameSeconds = 0.016f;
  Place(gZak54TwinBeamA, 200.0f, 100.0f);
  ASSERT_EQ(gZak54TwinBeamA.hitPoints, 9.0f);
  StillShot(0, 300, 150);
  for (int frame = 1; frame <= 11; ++frame) BombShotsCollide();
  EXPECT_NEAR(gZak54TwinBeamA.hitPoints, 0.2f, 1e-4f);
  EXPECT_EQ(gZak54TwinBeamA.hit, 0);
  EXPECT_EQ(gScore, 11 * 300);
  BombShotsCollide();
  EXPECT_NEAR(gZak54TwinBeamA.hitPoints, -0.6f, 1e-4f);
  EXPECT_EQ(gZak54TwinBeamA.hit, 1);
  EXPECT_EQ(gScore, 12 * 300);
}

// The bomb reaches further right than the laser on the single ships: GunshipA at
// tx + 140 is hit, at tx + 141 missed.
TEST_F(BombPass, BombBoxOfTheSingleShips) {
  for (int dx : {140, 141}) {
    ParkAll();
    Place(gGunshipA, 300.0f, 100.0f);
    StillShot(0, 300 + dx, 180);
    BombShotsCollide();
    EXPECT_EQ(gGunshipA.hit, dx == 140 ? 1 : 0) << "tx + " << dx;
  }
}

}  // namespace
