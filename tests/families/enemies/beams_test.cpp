// The eight beams: launch from the owner's truncated corner, the whole-pixel slide, the growth
// on every draw, the contact edges, the parking and the bomb that leaves them alone.
#include <vector>

#include "families/enemies/beams.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using Beams = EnemyTest;

struct BeamCase {
  const char* name;
  void (*fire)();
  void (*move)();
  void (*draw)();
  BeamSlot* beam;
  float* ownerX;
  float* ownerY;
  int32_t* ownerActive;
  int dx, dy, step, maxLength, contactTop, leftLimit;
  int* picture;
};

// Steps at a frame of 0.017 s: 520 px/s gives 8 px, 420 px/s gives 7 px.
std::vector<BeamCase> AllBeams() {
  return {
      {"LaserGunshipA", LaserGunshipABeamFire, LaserGunshipABeamMove, LaserGunshipABeamDraw,
       &gLaserGunshipABeam, &gLaserGunshipA.x, &gLaserGunshipA.y, &gLaserGunshipA.active, 85, 95, 8,
       240, -14, -270, &gImgLZ1},
      {"LaserGunshipB", LaserGunshipBBeamFire, LaserGunshipBBeamMove, LaserGunshipBBeamDraw,
       &gLaserGunshipBBeam, &gLaserGunshipB.x, &gLaserGunshipB.y, &gLaserGunshipB.active, 85, 95, 8,
       240, -14, -270, &gImgLZ1},
      {"A1", Zak54TwinBeamABeam1Fire, Zak54TwinBeamABeam1Move, Zak54TwinBeamABeam1Draw,
       &gZak54TwinBeamABeam1, &gZak54TwinBeamA.x, &gZak54TwinBeamA.y, &gZak54TwinBeamA.active, 100,
       40, 7, 200, -24, -200, &gImgBLZS12},
      {"A2", Zak54TwinBeamABeam2Fire, Zak54TwinBeamABeam2Move, Zak54TwinBeamABeam2Draw,
       &gZak54TwinBeamABeam2, &gZak54TwinBeamA.x, &gZak54TwinBeamA.y, &gZak54TwinBeamA.active, 120,
       95, 7, 200, -24, -200, &gImgBLZS12},
      {"B1", Zak54TwinBeamBBeam1Fire, Zak54TwinBeamBBeam1Move, Zak54TwinBeamBBeam1Draw,
       &gZak54TwinBeamBBeam1, &gZak54TwinBeamB.x, &gZak54TwinBeamB.y, &gZak54TwinBeamB.active, 100,
       40, 7, 200, -24, -200, &gImgBLZS12},
      {"B2", Zak54TwinBeamBBeam2Fire, Zak54TwinBeamBBeam2Move, Zak54TwinBeamBBeam2Draw,
       &gZak54TwinBeamBBeam2, &gZak54TwinBeamB.x, &gZak54TwinBeamB.y, &gZak54TwinBeamB.active, 120,
       95, 7, 200, -24, -200, &gImgBLZS12},
      {"C1", Zak54TwinBeamCBeam1Fire, Zak54TwinBeamCBeam1Move, Zak54TwinBeamCBeam1Draw,
       &gZak54TwinBeamCBeam1, &gZak54TwinBeamC.x, &gZak54TwinBeamC.y, &gZak54TwinBeamC.active, 100,
       40, 7, 200, -24, -200, &gImgBLZS12},
      {"C2", Zak54TwinBeamCBeam2Fire, Zak54TwinBeamCBeam2Move, Zak54TwinBeamCBeam2Draw,
       &gZak54TwinBeamCBeam2, &gZak54TwinBeamC.x, &gZak54TwinBeamC.y, &gZak54TwinBeamC.active, 120,
       95, 7, 200, -24, -200, &gImgBLZS12},
  };
}

TEST_F(Beams, LeaveTheTruncatedHullGrowFourPixelsADrawAndSlideWholePixels) {
  gFrameSeconds = 0.017f;
  gPlayerX = 0;  // out of every beam's way
  gPlayerY = 0;
  for (const BeamCase& c : AllBeams()) {
    SCOPED_TRACE(c.name);
    *c.ownerX = 600.9f;
    *c.ownerY = 200.7f;
    c.fire();
    EXPECT_EQ(c.beam->active, 1);
    EXPECT_EQ(c.beam->x, 600 + c.dx);
    EXPECT_EQ(c.beam->y, 200 + c.dy);
    EXPECT_EQ(c.beam->length, 0);
    // In flight, a further Fire changes nothing.
    *c.ownerX = 100;
    c.fire();
    EXPECT_EQ(c.beam->x, 600 + c.dx);

    c.move();
    gvDraw::Clear();
    c.draw();
    EXPECT_EQ(c.beam->x, 600 + c.dx - c.step);
    EXPECT_EQ(c.beam->length, 4);
    EXPECT_EQ(MarkAt(c.beam->x, c.beam->y), MarkOf(*c.picture));
    EXPECT_EQ(MarkAt(c.beam->x + 4, c.beam->y), std::nullopt);
    // Full length after as many draws as it takes, then it stays there.
    const int draws = c.maxLength / 4;
    for (int i = 2; i <= draws; ++i) c.draw();
    EXPECT_EQ(c.beam->length, c.maxLength);
    c.draw();
    EXPECT_EQ(c.beam->length, c.maxLength);
    EXPECT_EQ(c.beam->active, 1);
  }
}

TEST_F(Beams, ParkPastTheLeftLimitOrTheBottomAndKeepTheirLengthWhileParked) {
  gFrameSeconds = 0.017f;
  for (const BeamCase& c : AllBeams()) {
    SCOPED_TRACE(c.name);
    *c.beam = BeamSlot{c.maxLength, c.leftLimit + c.step, 200, 0, 1};
    c.beam->speed = static_cast<float>(c.step) / 0.017f + 1;  // a step of exactly `step`
    c.move();
    EXPECT_EQ(c.beam->x, c.leftLimit);
    EXPECT_EQ(c.beam->active, 1);
    c.move();
    EXPECT_EQ(c.beam->active, 0);
    EXPECT_EQ(c.beam->x, -500);
    EXPECT_EQ(c.beam->y, 500);
    // Parked: still drawn at full length, never touching a ship on the field.
    gPlayerAlive = 1;
    gPlayerX = 0;
    gPlayerY = 480;
    c.draw();
    EXPECT_EQ(c.beam->length, c.maxLength);
    EXPECT_EQ(gPlayerAlive, 1);
  }
}

TEST_F(Beams, ABeamFiredFromAParkedOwnerIsParkedByItsFirstMove) {
  for (const BeamCase& c : AllBeams()) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(*c.ownerActive, 0);
    ASSERT_EQ(*c.ownerY, 2550.0f);
    c.fire();
    EXPECT_EQ(c.beam->active, 1);
    EXPECT_EQ(c.beam->y, 2550 + c.dy);
    c.move();
    EXPECT_EQ(c.beam->active, 0);
    EXPECT_EQ(c.beam->x, -500);
    EXPECT_EQ(c.beam->y, 500);
  }
}

TEST_F(Beams, TheShipDiesInsideTheContactEdgesInclusive) {
  struct Case {
    float shipX, shipY;  // against a beam of length 4 at (400, 200)
    bool dies;
  };
  for (const BeamCase& c : AllBeams()) {
    SCOPED_TRACE(c.name);
    const float bottom = static_cast<float>(200 - c.contactTop);  // ship y at the upper edge
    const Case cases[] = {
        {340, 180, true},   // 60 px left of the beam's left end
        {339, 180, false},  // 61 px
        {374, 180, true},   // the right edge: x - ship x = 30 - length
        {374.5f, 180, false},
        {360, 146, true},  // y - ship y = 54
        {360, 145.5f, false},
        {360, bottom, true},  // y - ship y at the top of the contact range
        {360, bottom + 0.5f, false},
    };
    for (const Case& k : cases) {
      *c.beam = BeamSlot{0, 400, 200, 0, 1};
      gPlayerAlive = 1;
      gPlayerX = k.shipX;
      gPlayerY = k.shipY;
      c.draw();
      EXPECT_EQ(gPlayerAlive, k.dies ? 0 : 1) << k.shipX << ", " << k.shipY;
    }
    // A ship already gone is left alone.
    *c.beam = BeamSlot{0, 400, 200, 0, 1};
    gPlayerAlive = 0;
    gPlayerX = 340;
    gPlayerY = 180;
    c.draw();
    EXPECT_EQ(gPlayerAlive, 0);
  }
}

TEST_F(Beams, ABombLeavesTheBeamsFlying) {
  gBombActive = 1;
  gFrameSeconds = 0.017f;
  gLaserGunshipA.x = 500;
  gLaserGunshipA.y = 100;
  LaserGunshipABeamFire();
  LaserGunshipABeamMove();
  LaserGunshipABeamDraw();
  EXPECT_EQ(gLaserGunshipABeam.active, 1);
  EXPECT_EQ(gLaserGunshipABeam.x, 577);
}

}  // namespace
}  // namespace enemytest

namespace enemytest {
namespace {

TEST_F(Beams, OnTheTallScreenTheBottomLiesAt540) {
  Open(kStdProfile);
  for (int y : {540, 541}) {
    gLaserGunshipBBeam = BeamSlot{0, 300, y, 0, 1};
    LaserGunshipBBeamMove();
    EXPECT_EQ(gLaserGunshipBBeam.active, y == 540 ? 1 : 0) << y;
  }
}

}  // namespace
}  // namespace enemytest
