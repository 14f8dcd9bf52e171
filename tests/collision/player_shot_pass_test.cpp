// The player's shot pass: the power-up pickup, the thirteen sections with their motions and
// exit edges, and the cells of the target list that differ inside the grouped sections, as
// the pass applies them.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "tests/collision/collision_fixture.h"

namespace {

using namespace collisiontest;

// The pools in the order of the pass's sections.
std::span<PlayerShot> SectionPool(int section) {
  switch (section) {
    case 1: return gUpShots;
    case 2: return gUpShotsLeft;
    case 3: return gUpShotsRight;
    case 4: return gLaserShots;
    case 5: return gLaserShotsUp;
    case 6: return gLaserShotsDown;
    case 7: return gSpareShotsA;
    case 8: return gSpareShotsB;
    case 9: return gMainShots;
    case 10: return gMainShotsUp;
    case 11: return gMainShotsDown;
    case 12: return gMainShotsSteepUp;
    default: return gMainShotsSteepDown;
  }
}

class ShotPass : public CollisionTest {
 protected:
  // Puts a live shot in slot k of a section's pool.
  static PlayerShot& Fire(int section, int x, int y, int dx = 0, int dy = 0, int k = 0) {
    PlayerShot& shot = SectionPool(section)[k];
    shot = PlayerShot{x, y, dx, dy, 1};
    return shot;
  }
};

// Every live shot moves by its section's motion, in whole pixels per call: the upward
// sections subtract dy (section 1 two pixels more), the left-going ones subtract dx.
TEST_F(ShotPass, EachSectionMovesItsShots) {
  struct Case {
    int section;
    int x, y;
  };
  // From (400, 200) with dx 10, dy 3.
  const Case cases[] = {
      {1, 400, 195},  {2, 390, 197},  {3, 410, 197},  {4, 410, 200}, {5, 410, 197},
      {6, 410, 203},  {7, 390, 197},  {8, 410, 197},  {9, 410, 200}, {10, 410, 197},
      {11, 410, 203}, {12, 410, 197}, {13, 410, 203},
  };
  for (const Case& c : cases) {
    const int k = static_cast<int>(SectionPool(c.section).size()) - 1;
    Fire(c.section, 400, 200, 10, 3, k);
  }
  PlayerShotsCollide();
  for (const Case& c : cases) {
    const PlayerShot& shot = SectionPool(c.section).back();
    EXPECT_EQ(shot.x, c.x) << "section " << c.section;
    EXPECT_EQ(shot.y, c.y) << "section " << c.section;
    EXPECT_EQ(shot.active, 1) << "section " << c.section;
  }
  // A shot whose flag is down stays where it is.
  PlayerShot& idle = gLaserShots[0];
  idle = PlayerShot{100, 100, 10, 0, 0};
  PlayerShotsCollide();
  EXPECT_EQ(idle.x, 100);
}

// A shot that passes its exit edge is retired but still tested at its new position in that
// call; one that lands exactly on the edge stays live.
TEST_F(ShotPass, ARetiredShotIsTestedOnce) {
  Place(gZak1StraightPool[0], 750.0f, 200.0f);  // section 4 box: x 690 to 810
  PlayerShot& past = Fire(4, 795, 200, 10, 0, 0);
  PlayerShot& onEdge = Fire(4, 790, 400, 10, 0, 1);
  PlayerShotsCollide();
  EXPECT_EQ(past.x, 805);
  EXPECT_EQ(past.active, 0);
  EXPECT_EQ(gZak1StraightPool[0].hit, 1);
  EXPECT_EQ(onEdge.x, 800);
  EXPECT_EQ(onEdge.active, 1);
  // Retired, it is neither moved nor tested again.
  gZak1StraightPool[0].hit = 0;
  PlayerShotsCollide();
  EXPECT_EQ(past.x, 805);
  EXPECT_EQ(gZak1StraightPool[0].hit, 0);

  // The top edge of the upward sections: -60 stays, -61 is retired and tested.
  ParkAll();
  Place(gZak1StraightPool[1], 300.0f, -20.0f);  // section 1 box: y -80 to 30
  PlayerShot& up = Fire(1, 300, -59, 0, 0, 0);
  PlayerShot& upEdge = Fire(1, 500, -58, 0, 0, 1);
  PlayerShotsCollide();
  EXPECT_EQ(up.y, -61);
  EXPECT_EQ(up.active, 0);
  EXPECT_EQ(gZak1StraightPool[1].hit, 1);
  EXPECT_EQ(upEdge.y, -60);
  EXPECT_EQ(upEdge.active, 1);
}

// A steep falling main shot below the field stays live, and hits, until its x passes 800.
TEST_F(ShotPass, AFallingShotLivesUntilItPassesTheRightEdge) {
  Place(gZak1StraightPool[0], 110.0f, 500.0f);
  PlayerShot& shot = Fire(13, 100, 500, 10, 5);
  PlayerShotsCollide();
  EXPECT_EQ(shot.y, 505);
  EXPECT_EQ(shot.active, 1);
  EXPECT_EQ(gZak1StraightPool[0].hit, 1);
}

// The ship picks the item up while its truncated corner lies from 60 left to 50 right and
// from 60 above to 30 below the item's truncated corner: PowerUpHit, then 500 points.
TEST_F(ShotPass, PowerUpPickupBox) {
  struct Case {
    float itemY;
    int dx, dy;  // the ship's truncated corner relative to the item's
    bool picked;
  };
  const Case cases[] = {
      {200.9f, 0, 0, true},    {200.9f, 50, 30, true}, {200.9f, -60, -60, true},
      {200.9f, 51, 0, false},  {200.9f, 0, 31, false}, {200.9f, -61, 0, false},
      {200.9f, 0, -61, false}, {0.0f, 0, 0, false},    {0.5f, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item y " + std::to_string(c.itemY) + ", ship at +" + std::to_string(c.dx) +
                 ", +" + std::to_string(c.dy));
    ParkAll();
    gPowerUp = PowerUpItem{300.7f, c.itemY, 150.0f, 1, 0};
    const int iy = static_cast<int>(c.itemY);
    gPlayerX = static_cast<float>(300 + c.dx) + 0.9f;
    gPlayerY = static_cast<float>(iy + c.dy) + 0.9f;
    const int plays = BomPlays();
    PlayerShotsCollide();
    EXPECT_EQ(gPowerUp.collected, c.picked ? 1 : 0);
    EXPECT_EQ(gScore, c.picked ? 500 : 0);
    EXPECT_EQ(BomPlays(), plays + (c.picked ? 1 : 0));
  }
  // An item off the field is never picked up.
  ParkAll();
  gPowerUp = PowerUpItem{300.0f, 200.0f, 150.0f, 0, 0};
  gPlayerX = 300.0f;
  gPlayerY = 200.0f;
  PlayerShotsCollide();
  EXPECT_EQ(gPowerUp.collected, 0);
  EXPECT_EQ(gScore, 0);
}

// ---------------------------------------------------------------------------------------
// The cells that differ inside the grouped sections, through the pass.

// FallerTall at y -10 is hit by every section except 3, 6 and 8, whose gate is y >= -3.
TEST_F(ShotPass, FallerTallGateInSections3_6And8) {
  for (int section = 1; section <= kWeaponSectionCount; ++section) {
    ParkAll();
    Place(gFallerTallPool[1], 300.0f, -10.0f);
    Fire(section, 300, 0);
    PlayerShotsCollide();
    const bool gated = section == 3 || section == 6 || section == 8;
    EXPECT_EQ(gFallerTallPool[1].hit, gated ? 0 : 1) << "section " << section;
  }
}

// GunshipA and GunshipB at x 440.0 pass the gate of section 4 (x <= 600) but not that of
// section 3 (x < 440); just left of 440 section 3 hits them too.
TEST_F(ShotPass, GunshipGateInSection3) {
  struct Case {
    float x;
    int section;
    int sy;  // inside the section's box for a ship at y 100
    int hit;
  };
  const float justLeft = Below(440.0f);
  const Case cases[] = {
      {440.0f, 4, 180, 1},
      {440.0f, 3, 100, 0},
      {justLeft, 3, 100, 1},
      {440.0f, 2, 100, 1},
  };
  for (EnemySlot* ship : {&gGunshipA, &gGunshipB}) {
    for (const Case& c : cases) {
      ParkAll();
      Place(*ship, c.x, 100.0f);
      Fire(c.section, 510, c.sy);
      PlayerShotsCollide();
      EXPECT_EQ(ship->hit, c.hit) << (ship == &gGunshipA ? "GunshipA" : "GunshipB") << ", x " << c.x
                                  << ", section " << c.section;
    }
  }
}

// Which targets use up a shot of the upward and spare sections: DiagonalCrosserLeft in 3
// and 8 only, DiagonalCrosserRight never, Zak52Heavy in 3 only.
TEST_F(ShotPass, UsingUpInTheUpwardSections) {
  struct Case {
    const char* what;
    CrosserSlot* crosser;  // the target: a crosser or a heavy, at (300, 300)
    HeavyEnemySlot* heavy;
    int sx, sy;  // inside the box of every section 1, 2, 3, 7, 8
    int usedIn[2];
  };
  const Case cases[] = {
      {"DiagonalCrosserLeft", &gDiagonalCrosserLeftPool[0], nullptr, 310, 310, {3, 8}},
      {"DiagonalCrosserRight", &gDiagonalCrosserRightPool[2], nullptr, 310, 310, {0, 0}},
      {"Zak52Heavy", nullptr, &gZak52Heavy, 370, 300, {3, 3}},
  };
  for (const Case& c : cases) {
    for (int section : {1, 2, 3, 7, 8}) {
      ParkAll();
      if (c.crosser) Place(*c.crosser, 300.0f, 300.0f);
      if (c.heavy) Place(*c.heavy, 300.0f, 300.0f);
      const PlayerShot& shot = Fire(section, c.sx, c.sy);
      PlayerShotsCollide();
      const bool used = section == c.usedIn[0] || section == c.usedIn[1];
      EXPECT_EQ(shot.active, used ? 0 : 1) << c.what << ", section " << section;
      EXPECT_GT(gScore, 0) << c.what << ", section " << section;
    }
  }
}

// Entries 20 to 25 give a flat 20 in the upward and spare sections, neither multiplied by
// the course nor raised by the bomb stock; in section 4 they go through ScoreAdd.
TEST_F(ShotPass, FlatTwentyInTheUpwardSections) {
  EnemySlot* const divers[] = {&gCornerDiverTopLeftPool[1], &gEdgeDiverLeftPool[1],
                               &gCornerDiverTopRightPool[2], &gEdgeDiverRightPool[0]};
  WaveEnemySlot* const waveDivers[] = {&gWaveDiverLeftPool[4], &gWaveDiverRightPool[3]};
  for (int section : {1, 2, 3, 7, 8, 4}) {
    for (int d = 0; d < 6; ++d) {
      ParkAll();
      gCourse1Stage = 0;
      gCourse3Stages = 1;
      gBombStock = 5;
      if (d < 4) {
        Place(*divers[d], 300.0f, 100.0f);
      } else {
        Place(*waveDivers[d - 4], 300.0f, 100.0f);
      }
      Fire(section, 310, 100);
      PlayerShotsCollide();
      EXPECT_EQ(gScore, section == 4 ? 10 * 50 + 20 * 5 : 20)
          << "diver " << d << ", section " << section;
    }
  }
}

// The flat 20 stops at the score's cap, and the high score follows.
TEST_F(ShotPass, FlatTwentyStopsAtTheCap) {
  gScore = 999999990;
  gHighScore = 5000;
  Place(gEdgeDiverLeftPool[0], 300.0f, 100.0f);
  Fire(2, 310, 100);
  PlayerShotsCollide();
  EXPECT_EQ(gScore, 999999999);
  EXPECT_EQ(gHighScore, 999999999);
}

// Zak60HeavyA counts hits in the upward and spare sections: each raises its hit points by
// 1, and from 25 up the hit breaks it and scores 500. Only section 1 uses the shot up.
TEST_F(ShotPass, Zak60HeavyACountsHitsInTheUpwardSections) {
  struct Case {
    int section;
    float hitPoints;
    int hit;
    int score;
    int active;
  };
  const Case cases[] = {
      {1, 280.0f, 1, 500, 0}, {2, 280.0f, 1, 500, 1}, {8, 280.0f, 1, 500, 1},
      {2, 10.0f, 0, 0, 1},    {2, 24.0f, 1, 500, 1},  {1, 23.0f, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ParkAll();
    Place(gZak60HeavyA, 300.0f, 300.0f);
    gZak60HeavyA.hitPoints = c.hitPoints;
    const PlayerShot& shot = Fire(c.section, 370, 300);
    PlayerShotsCollide();
    SCOPED_TRACE("section " + std::to_string(c.section) + " from " + std::to_string(c.hitPoints));
    EXPECT_EQ(gZak60HeavyA.hitPoints, c.hitPoints + 1.0f);
    EXPECT_EQ(gZak60HeavyA.hit, c.hit);
    EXPECT_EQ(gScore, c.score);
    EXPECT_EQ(shot.active, c.active);
  }
}

// Zak60HeavyB and SideEntryLeftLow are not targets of the upward and spare sections.
TEST_F(ShotPass, EntriesLeftOutOfTheUpwardSections) {
  for (int section = 1; section <= kWeaponSectionCount; ++section) {
    ParkAll();
    Place(gZak60HeavyB, 300.0f, 300.0f);
    Place(gSideEntryLeftLowPool[3], 500.0f, 100.0f);
    Fire(section, 400, 300, 0, 0, 0);
    Fire(section, 540, 130, 0, 0, 1);
    PlayerShotsCollide();
    const bool upward = section <= 3 || section == 7 || section == 8;
    EXPECT_EQ(gZak60HeavyB.hitPoints < 280.0f, !upward) << "section " << section;
    EXPECT_EQ(gSideEntryLeftLowPool[3].hit, upward ? 0 : 1) << "section " << section;
  }
}

}  // namespace
