// Zak1Straight and its laser: spawn values in the order drawn, flight and parking at the
// bounds, the 30-frame explosion with its sounds and pieces, the laser's segments, its
// contact box and the bomb.
#include <cmath>
#include <vector>

#include "engine/system/convert.h"
#include "engine/system/random.h"
#include "families/enemies/basic.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using Zak1Straight = EnemyTest;

void Place(EnemySlot& r, float x, float y, float vx) {
  r.x = x;
  r.y = y;
  r.vx = vx;
  r.vy = 0;
  r.active = 1;
  r.hit = 0;
}

TEST_F(Zak1Straight, SpawnFillsEveryFreeSlotWithValuesDrawnHeightFirst) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    // Slot 1 is in play and keeps everything; its neighbours carry an old explosion's loop
    // count, which Spawn leaves alone.
    Place(gZak1Straight[1], 300, 100, 150);
    gZak1Straight[0].explosionLoops = 2;
    gZak1Straight[0].explosionFrame = 5;
    gZak1Straight[0].explosionFrameAlt = 4;
    gZak1Straight[0].hit = 1;
    SeedRand(4242);
    Zak1StraightSpawn();

    SeedRand(4242);
    for (int i : {0, 2}) {
      const int y = Rand() % 410 + 20 + profile->playfieldTop;
      const int vx = Rand() % 90 + 110;
      const EnemySlot& r = gZak1Straight[i];
      EXPECT_EQ(r.x, 800.0f) << i;
      EXPECT_EQ(r.y, static_cast<float>(y)) << i;
      EXPECT_EQ(r.vx, static_cast<float>(vx)) << i;
      EXPECT_EQ(r.active, 1);
      EXPECT_EQ(r.hit, 0);
      EXPECT_EQ(r.explosionFrame, 0);
      EXPECT_EQ(r.explosionFrameAlt, 0);
    }
    EXPECT_EQ(gZak1Straight[0].explosionLoops, 2);
    // Four values were drawn, two per filled slot, and no more.
    const uint32_t after = RandState();
    SeedRand(4242);
    for (int i = 0; i < 4; ++i) Rand();
    EXPECT_EQ(after, RandState());
    EXPECT_EQ(gZak1Straight[1].x, 300.0f);
    EXPECT_EQ(gZak1Straight[1].y, 100.0f);

    // With every slot in play nothing changes and nothing is drawn.
    const uint32_t state = RandState();
    Zak1StraightSpawn();
    EXPECT_EQ(RandState(), state);
  }
}

TEST_F(Zak1Straight, FliesLeftAndIsParkedOnlyPastItsBound) {
  Place(gZak1Straight[0], -58, 123, 16);  // one step of 2 px lands exactly on x -60
  gZak1Straight[0].hit = 1;
  gZak1Straight[0].explosionFrame = 3;
  Zak1StraightMove();
  EXPECT_EQ(gZak1Straight[0].x, -60.0f);
  EXPECT_EQ(gZak1Straight[0].active, 1);
  Zak1StraightMove();
  EXPECT_EQ(gZak1Straight[0].active, 0);
  EXPECT_EQ(gZak1Straight[0].x, -500.0f);
  EXPECT_EQ(gZak1Straight[0].y, 2550.0f);
  // Move never touches the hit flag or the explosion.
  EXPECT_EQ(gZak1Straight[0].hit, 1);
  EXPECT_EQ(gZak1Straight[0].explosionFrame, 3);

  // An inactive record does not fly.
  gZak1Straight[1].x = 400;
  gZak1Straight[1].vx = 100;
  gZak1Straight[1].active = 0;
  Zak1StraightMove();
  EXPECT_EQ(gZak1Straight[1].x, 400.0f);
}

TEST_F(Zak1Straight, ShowsItsSpriteWhileNotHitParkedOrNot) {
  Place(gZak1Straight[0], 200.7f, 150.2f, 100);
  gZak1Straight[1].active = 0;
  gZak1Straight[1].x = 400;
  gZak1Straight[1].y = 300;
  Zak1StraightDraw();
  EXPECT_EQ(MarkAt(200, 150), MarkOf(gImgZAK1));
  EXPECT_EQ(MarkAt(400, 300), MarkOf(gImgZAK1));
}

TEST_F(Zak1Straight, ExplosionTakesThirtyFramesSoundsThriceAndStopsTheWreck) {
  Place(gZak1Straight[0], 300, 200, 80);
  Zak1StraightHit(0);
  const int sounds = BomPlays();
  std::vector<int> soundFrames;
  for (int frame = 1; frame <= 30; ++frame) {
    Zak1StraightMove();
    gvDraw::Clear();
    const int before = BomPlays();
    Zak1StraightDraw();
    if (BomPlays() != before) soundFrames.push_back(frame);
    if (frame == 1) {
      // That frame's move still used the old speed; the draw then stopped the wreck.
      EXPECT_EQ(gZak1Straight[0].x, 290.0f);
      EXPECT_EQ(gZak1Straight[0].vx, 0.0f);
    }
    if (frame == 5) Zak1StraightHit(0);  // a further hit changes nothing
    if (frame < 30) {
      ASSERT_EQ(gZak1Straight[0].active, 1) << frame;
      EXPECT_EQ(gZak1Straight[0].hit, 1);
      EXPECT_EQ(gZak1Straight[0].explosionFrame, frame % 10) << frame;
      EXPECT_EQ(gZak1Straight[0].explosionLoops, frame / 10) << frame;
      // Cell f of the flame strip lies at the wreck's corner.
      EXPECT_EQ(MarkAt(290, 200), MarkOf(gImgZBAK3B, (frame - 1) % 10)) << frame;
    }
  }
  EXPECT_EQ(soundFrames, (std::vector<int>{1, 11, 21}));
  EXPECT_EQ(BomPlays() - sounds, 3);
  const EnemySlot& r = gZak1Straight[0];
  EXPECT_EQ(r.active, 0);
  EXPECT_EQ(r.hit, 0);
  EXPECT_EQ(r.explosionFrame, 0);
  EXPECT_EQ(r.explosionLoops, 0);
  EXPECT_EQ(r.x, -500.0f);
  EXPECT_EQ(r.y, 2550.0f);
}

TEST_F(Zak1Straight, ExplosionPiecesFollowTheBlendSwitch) {
  // Frame 1 of the explosion: the fourth piece is a plain blit in both lists, at
  // (X + 26, Y + 14) in the plain list and at (X + 14, Y + 26) in the blend list.
  struct Case {
    int blend;
    int x, y;
  };
  for (const Case& c : {Case{0, 126, 114}, Case{1, 114, 126}}) {
    gExplosionBlend = c.blend;
    Place(gZak1Straight[2], 100, 100, 0);
    gZak1Straight[2].hit = 1;
    gZak1Straight[2].explosionFrame = 1;
    gvDraw::Clear();
    Zak1StraightDraw();
    EXPECT_EQ(MarkAt(c.x, c.y), MarkOf(gImgZBAK3B, 1)) << "blend " << c.blend;
  }
}

TEST_F(Zak1Straight, AParkedWreckStillExplodesWhereItLies) {
  gZak1Straight[0].hit = 1;  // parked by Move during its explosion
  gZak1Straight[0].explosionLoops = 2;
  gZak1Straight[0].explosionFrame = 9;
  const int sounds = BomPlays();
  Zak1StraightDraw();
  EXPECT_EQ(gZak1Straight[0].hit, 0);
  EXPECT_EQ(BomPlays(), sounds);
}

// --- The laser ---

TEST_F(Zak1Straight, LaserFiresEveryParkedGroupFromItsFlyersNose) {
  Place(gZak1Straight[0], 400, 200, 100);
  Place(gZak1Straight[1], 500, 300, 100);
  // Slot 2's flyer is parked: its group leaves from the parking place and is gone next move.
  gZak1StraightLaserPool[1][3].active = 1;  // a segment still in flight is left alone
  gZak1StraightLaserPool[1][3].x = 123;
  Zak1StraightLaserFire();
  for (int j = 0; j < 6; ++j) {
    const BulletSlot& s = gZak1StraightLaserPool[0][j];
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.x, 415.0f);
    EXPECT_EQ(s.y, 210.0f);
    EXPECT_EQ(s.vx, static_cast<float>(240 + 10 * j));
    EXPECT_EQ(s.vy, 0.0f);
    EXPECT_EQ(gZak1StraightLaserPool[1][j].vx, static_cast<float>(240 + 10 * j));
    EXPECT_EQ(gZak1StraightLaserPool[2][j].x, -485.0f);
  }
  EXPECT_EQ(gZak1StraightLaserPool[1][3].x, 123.0f);

  gPlayerAlive = 0;
  Zak1StraightLaserMove();
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(gZak1StraightLaserPool[0][j].x, 415.0f - (240 + 10 * j) * 0.125f) << j;
    EXPECT_EQ(gZak1StraightLaserPool[2][j].active, 0) << j;
  }
  // The segments draw apart: the slowest lies rightmost.
  gvDraw::Clear();
  Zak1StraightLaserDraw();
  EXPECT_EQ(MarkAt(Trunc(gZak1StraightLaserPool[0][5].x), 210), MarkOf(gImgBLZ0));
}

TEST_F(Zak1Straight, LaserGroupLeavesTogetherOnceItsLeadSegmentHasLeft) {
  for (int j = 0; j < 6; ++j) {
    BulletSlot& s = gZak1StraightLaserPool[0][j];
    s.active = 1;
    s.vx = static_cast<float>(240 + 10 * j);
    s.y = 100;
    s.x = j == 0 ? 0.0f : -100.0f;  // segment 0 lands exactly on x -30 after this move
  }
  Zak1StraightLaserMove();
  EXPECT_EQ(gZak1StraightLaserPool[0][0].x, -30.0f);
  for (int j = 0; j < 6; ++j) EXPECT_EQ(gZak1StraightLaserPool[0][j].active, 1) << j;
  Zak1StraightLaserMove();
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(gZak1StraightLaserPool[0][j].active, 0) << j;
    EXPECT_EQ(gZak1StraightLaserPool[0][j].y, 2550.0f) << j;
  }
}

TEST_F(Zak1Straight, LaserBottomBoundByProfile) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    const float bottom = static_cast<float>(profile->enemyBottomY);
    gFrameSeconds = 0;
    for (float y : {bottom, Above(bottom)}) {
      for (BulletSlot& s : gZak1StraightLaserPool[1]) {
        s.active = 1;
        s.x = 300;
        s.y = y;
      }
      Zak1StraightLaserMove();
      EXPECT_EQ(gZak1StraightLaserPool[1][5].active, y == bottom ? 1 : 0) << y;
    }
  }
}

TEST_F(Zak1Straight, LaserContactBoxIsInclusive) {
  struct Case {
    float ex, ey;
    int alive;
  };
  const Case cases[] = {
      {0, 10, 0},     {30, 30, 0},   {15, 20, 0},    {-0.5f, 20, 1},
      {30.5f, 20, 1}, {15, 9.5f, 1}, {15, 30.5f, 1},
  };
  gFrameSeconds = 0;
  for (const Case& c : cases) {
    BulletSlot& s = gZak1StraightLaserPool[2][4];
    s.active = 1;
    s.x = gPlayerX + c.ex;
    s.y = gPlayerY + c.ey;
    gZak1StraightLaserPool[2][0].x = 300;  // the lead keeps the group in play
    gZak1StraightLaserPool[2][0].y = 100;
    gPlayerAlive = 1;
    Zak1StraightLaserMove();
    EXPECT_EQ(gPlayerAlive, c.alive) << c.ex << ", " << c.ey;
    EXPECT_EQ(s.active, 1);  // a touch does not use the segment up
  }
}

TEST_F(Zak1Straight, BombParksTheLaserBeforeItCanTouch) {
  gFrameSeconds = 0;
  Place(gZak1Straight[0], gPlayerX - 15, gPlayerY + 5, 100);  // segments land on the ship
  Zak1StraightLaserFire();
  gBombActive = 1;
  Zak1StraightLaserMove();
  EXPECT_EQ(gPlayerAlive, 1);
  for (const auto& group : gZak1StraightLaserPool) {
    for (const BulletSlot& s : group) EXPECT_EQ(s.active, 0);
  }
  // Without the bomb the same laser ends the ship.
  gBombActive = 0;
  Zak1StraightLaserFire();
  Zak1StraightLaserMove();
  EXPECT_EQ(gPlayerAlive, 0);
}

}  // namespace
}  // namespace enemytest
