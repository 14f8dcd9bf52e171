// The diagonal crossers' five-way spreads (volley clock, aim and fan, limits, drawing) and
// Zak9Faller's clusters (groups from their fallers, the five fall speeds, drift, limits, bomb,
// contact box and picture).
#include "families/extra_enemies/spreads.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "families/extra_enemies/families.h"
#include "tests/families/extra_enemies/contact_check.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using CrosserSpreads = EnemyTest;
using FallerClusters = EnemyTest;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStep = 2 * kPi / 30;  // 12 degrees

struct SpreadCase {
  const char* name;
  void (*fire)();
  void (*move)();
  void (*draw)();
  AimedBulletSlot* pool;
  CrosserSlot* crossers;
};

const SpreadCase kSpreads[] = {
    {"left", DiagonalCrosserLeftSpread5Fire, DiagonalCrosserLeftSpread5Move,
     DiagonalCrosserLeftSpread5Draw, gDiagonalCrosserLeftSpread5Pool, gDiagonalCrosserLeftPool},
    {"right", DiagonalCrosserRightSpread5Fire, DiagonalCrosserRightSpread5Move,
     DiagonalCrosserRightSpread5Draw, gDiagonalCrosserRightSpread5Pool, gDiagonalCrosserRightPool},
};

// Volley g comes out on the calls where the timers read 40 (g + 1), and only then; all from
// record 0 of the family, whichever crosser records are in play.
TEST_F(CrosserSpreads, VolleysComeOutAtTheirTicksFromRecordZero) {
  gPlayerAlive = 0;
  for (const SpreadCase& c : kSpreads) {
    c.crossers[0].x = 300;
    c.crossers[0].y = 100;
    c.crossers[2].x = 100;
    c.crossers[2].y = 50;
    for (int call = 1; call <= 500; ++call) {
      c.fire();
      for (int k = 0; k < 25; ++k) {
        AimedBulletSlot& r = c.pool[k];
        const int tick = 40 * (k / 5 + 1);
        EXPECT_EQ(r.active, call % 250 == tick ? 1 : 0) << c.name << " call " << call << " k " << k;
        if (r.active == 1) {
          EXPECT_EQ(r.x, 332) << c.name;
          EXPECT_EQ(r.y, 140) << c.name;
          EXPECT_EQ(r.speed, 180) << c.name;
          r.active = 0;  // free again for its next round
        }
      }
    }
  }
}

// A member still in flight at its tick misses the volley while its partners fire.
TEST_F(CrosserSpreads, MemberInFlightMissesItsVolley) {
  for (const SpreadCase& c : kSpreads) {
    c.crossers[0].x = 300;
    c.crossers[0].y = 100;
    c.pool[7].active = 1;
    c.pool[7].x = 50;
    c.pool[7].y = 60;
    for (int call = 0; call < 80; ++call) c.fire();
    for (int k = 5; k < 10; ++k) EXPECT_EQ(c.pool[k].active, 1) << c.name << k;
    EXPECT_EQ(c.pool[7].x, 50) << c.name;
    EXPECT_EQ(c.pool[7].y, 60) << c.name;
    EXPECT_EQ(c.pool[6].x, 332) << c.name;
  }
}

// Member m is turned (m - 2) x 12 degrees from the aim at the ship's corner + (20, 20); a
// target straight below gives pi/2 for the middle member, straight above or on the muzzle
// 3 pi/2, and a target to the left has pi added after the turn.
TEST_F(CrosserSpreads, FanOfFiveAboutTheAimAtTheShip) {
  struct Aim {
    float playerX, playerY;  // muzzle at (332, 140)
    float middle;            // expected angle of member 2
  };
  const Aim aims[] = {
      {312, 300, kPi / 2},
      {312, 0, 3 * kPi / 2},
      {312, 120, 3 * kPi / 2},
      {412, 200, std::atan(80.0f / 100.0f)},
      {112, 200, std::atan(80.0f / -200.0f) + kPi},
      {112, 20, std::atan(-100.0f / -200.0f) + kPi},
  };
  for (const SpreadCase& c : kSpreads) {
    c.crossers[0].x = 300;
    c.crossers[0].y = 100;
    for (const Aim& a : aims) {
      gPlayerX = a.playerX;
      gPlayerY = a.playerY;
      for (int k = 0; k < 25; ++k) c.pool[k] = AimedBulletSlot{};
      for (int call = 0; call < 40; ++call) c.fire();
      for (int m = 0; m < 5; ++m) {
        EXPECT_NEAR(c.pool[m].angle, a.middle + static_cast<float>(m - 2) * kStep, 1e-5f)
            << c.name << " target " << a.playerX << ", " << a.playerY << " member " << m;
      }
    }
  }
}

// Limits at x 640 and -16, y 480 and -16; a step along the angle; the 16 x 16 bullets' box;
// a bomb parks them before they can touch.
TEST_F(CrosserSpreads, MoveLimitsBombAndContact) {
  gFrameSeconds = 0;
  struct Place {
    float x, y;
    bool stays;
  };
  const Place places[] = {{640, 100, true},     {640.1f, 100, false}, {-16, 100, true},
                          {-16.1f, 100, false}, {300, 480, true},     {300, 480.1f, false},
                          {300, -16, true},     {300, -16.1f, false}};
  for (const SpreadCase& c : kSpreads) {
    gPlayerAlive = 0;
    for (const Place& p : places) {
      c.pool[3].active = 1;
      c.pool[3].x = p.x;
      c.pool[3].y = p.y;
      c.move();
      EXPECT_EQ(c.pool[3].active, p.stays ? 1 : 0) << c.name << " " << p.x << ", " << p.y;
    }
    // One step along the angle.
    gFrameSeconds = 0.125f;
    c.pool[3] = AimedBulletSlot{};
    c.pool[3].active = 1;
    c.pool[3].x = 300;
    c.pool[3].y = 100;
    c.pool[3].angle = kPi / 3;
    c.pool[3].speed = 180;
    c.move();
    EXPECT_FLOAT_EQ(c.pool[3].x, 300 + std::cos(kPi / 3) * 22.5f) << c.name;
    EXPECT_FLOAT_EQ(c.pool[3].y, 100 + std::sin(kPi / 3) * 22.5f) << c.name;
    gFrameSeconds = 0;
    ExpectContactBox(c.pool[3], c.move, kBulletBox, c.name);
    // A bomb parks them, on the ship or not, and they touch nothing.
    gPlayerAlive = 1;
    gBombActive = 1;
    c.pool[3].x = gPlayerX + 20;
    c.pool[3].y = gPlayerY + 26;
    c.pool[4].active = 1;
    c.pool[4].x = 300;
    c.pool[4].y = 300;
    c.move();
    EXPECT_EQ(c.pool[3].active, 0) << c.name;
    EXPECT_EQ(c.pool[4].active, 0) << c.name;
    EXPECT_EQ(gPlayerAlive, 1) << c.name;
    gBombActive = 0;
  }
}

// Every record is drawn and steps its frame, in flight or not.
TEST_F(CrosserSpreads, DrawShowsTheFrameOfEveryRecordAndStepsIt) {
  for (const SpreadCase& c : kSpreads) {
    gvDraw::Clear();
    c.pool[0].active = 1;
    c.pool[0].x = 200.5f;
    c.pool[0].y = 100.5f;
    c.pool[0].animFrame = 15;
    c.pool[1].active = 0;
    c.pool[1].x = 300;
    c.pool[1].y = 100;
    c.pool[1].animFrame = 4;
    c.draw();
    EXPECT_EQ(MarkAt(200, 100), MarkOf(gImgVAL1, 15)) << c.name;
    EXPECT_EQ(MarkAt(300, 100), MarkOf(gImgVAL1, 4)) << c.name;
    EXPECT_EQ(c.pool[0].animFrame, 0) << c.name;
    EXPECT_EQ(c.pool[1].animFrame, 5) << c.name;
    EXPECT_EQ(c.pool[24].animFrame, 1) << c.name;  // parked, stepped all the same
  }
}

// --- Clusters ---

struct ClusterCase {
  const char* name;
  void (*fire)();
  void (*move)();
  void (*draw)();
  BulletSlot* pool;
  float oy;
  float vx;  // signed
};

const ClusterCase kClusters[] = {
    {"down", Zak9FallerClusterDownFire, Zak9FallerClusterDownMove, Zak9FallerClusterDownDraw,
     gZak9FallerClusterDownPool, 70, 0},
    {"down left", Zak9FallerClusterDownLeftFire, Zak9FallerClusterDownLeftMove,
     Zak9FallerClusterDownLeftDraw, gZak9FallerClusterDownLeftPool, 67, -8},
    {"down right", Zak9FallerClusterDownRightFire, Zak9FallerClusterDownRightMove,
     Zak9FallerClusterDownRightDraw, gZak9FallerClusterDownRightPool, 67, 8},
    {"down left wide", Zak9FallerClusterDownLeftWideFire, Zak9FallerClusterDownLeftWideMove,
     Zak9FallerClusterDownLeftWideDraw, gZak9FallerClusterDownLeftWidePool, 63, -17},
    {"down right wide", Zak9FallerClusterDownRightWideFire, Zak9FallerClusterDownRightWideMove,
     Zak9FallerClusterDownRightWideDraw, gZak9FallerClusterDownRightWidePool, 63, 17},
};

// Group i leaves faller record i + (30, y offset) as a column of five falling at 140 to 220
// px/s with the variant's drift; the groups of parked fallers are parked at the next move.
TEST_F(FallerClusters, GroupLeavesItsFallerAndFallsAtFiveSpeeds) {
  gPlayerAlive = 0;
  const float fall[5] = {140, 160, 180, 200, 220};
  for (const ClusterCase& c : kClusters) {
    gZak9FallerPool[1].x = 200;
    gZak9FallerPool[1].y = 100;
    c.fire();
    for (int j = 0; j < 5; ++j) {
      const BulletSlot& b = c.pool[5 + j];
      EXPECT_EQ(b.active, 1) << c.name;
      EXPECT_EQ(b.x, 230) << c.name;
      EXPECT_EQ(b.y, 100 + c.oy) << c.name;
      EXPECT_EQ(b.vx, c.vx) << c.name;
      EXPECT_EQ(b.vy, fall[j]) << c.name;
    }
    c.move();
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(c.pool[5 + j].x, 230 + c.vx * 0.125f) << c.name;
      EXPECT_EQ(c.pool[5 + j].y, 100 + c.oy + fall[j] * 0.125f) << c.name;
    }
    for (int k : {0, 4, 10, 14}) {
      EXPECT_EQ(c.pool[k].active, 0) << c.name << k;
      EXPECT_EQ(c.pool[k].y, 2550) << c.name << k;
    }
  }
}

// Only free members start; starting one sets the fall speeds of its whole group again.
TEST_F(FallerClusters, MemberInFlightKeepsItsPlaceButTakesTheGroupSpeed) {
  gZak9FallerPool[2].x = 200;
  gZak9FallerPool[2].y = 100;
  BulletSlot& flying = gZak9FallerClusterDownRightPool[12];
  flying.active = 1;
  flying.x = 50;
  flying.y = 60;
  flying.vy = 999;
  Zak9FallerClusterDownRightFire();
  EXPECT_EQ(flying.x, 50);
  EXPECT_EQ(flying.y, 60);
  EXPECT_EQ(flying.vy, 180);
  EXPECT_EQ(gZak9FallerClusterDownRightPool[13].x, 230);
}

// Limits only at the top edge and y 480; the 20 x 20 bullets' box; a bomb parks them before
// they can touch.
TEST_F(FallerClusters, LimitsBombAndContact) {
  for (const ClusterCase& c : kClusters) {
    gFrameSeconds = 0;
    gPlayerAlive = 0;
    struct Place {
      float x, y;
      bool stays;
    };
    const Place places[] = {{100, -16, true},     {100, -16.1f, false}, {100, 480, true},
                            {100, 480.1f, false}, {-300, 200, true},    {900, 200, true}};
    for (const Place& p : places) {
      c.pool[6].active = 1;
      c.pool[6].x = p.x;
      c.pool[6].y = p.y;
      c.move();
      EXPECT_EQ(c.pool[6].active, p.stays ? 1 : 0) << c.name << " " << p.x << ", " << p.y;
    }
    ExpectContactBox(c.pool[6], c.move, kBurstBox, c.name);
    // A bomb parks every bullet, one on the ship included, before it can touch.
    gPlayerAlive = 1;
    gBombActive = 1;
    c.pool[6].x = gPlayerX + 20;
    c.pool[6].y = gPlayerY + 25;
    c.move();
    EXPECT_EQ(c.pool[6].active, 0) << c.name;
    EXPECT_EQ(gPlayerAlive, 1) << c.name;
    gBombActive = 0;
  }
}

// The straight cluster moves only y, whatever its side speed holds.
TEST_F(FallerClusters, StraightClusterNeverMovesAcross) {
  BulletSlot& b = gZak9FallerClusterDownPool[0];
  b.active = 1;
  b.x = 100;
  b.y = 100;
  b.vx = 40;
  b.vy = 160;
  gPlayerAlive = 0;
  Zak9FallerClusterDownMove();
  EXPECT_EQ(b.x, 100);
  EXPECT_EQ(b.y, 120);
}

// Bullets in flight show the 20 x 20 cell of the cluster picture; free ones nothing.
TEST_F(FallerClusters, DrawShowsBulletsInFlight) {
  gImgSmallDrop = gImgZAK3;  // a stand-in: nothing loads the real one
  for (const ClusterCase& c : kClusters) {
    gvDraw::Clear();
    c.pool[0].active = 1;
    c.pool[0].x = 200.9f;
    c.pool[0].y = 100.2f;
    c.pool[1].active = 0;
    c.pool[1].x = 300;
    c.pool[1].y = 100;
    c.draw();
    EXPECT_EQ(MarkAt(200, 100), MarkOf(gImgZAK3)) << c.name;
    EXPECT_FALSE(MarkAt(300, 100).has_value()) << c.name;
  }
  gImgSmallDrop = 0;
}

}  // namespace
}  // namespace enemytest
