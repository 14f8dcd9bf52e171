// The bosses' aimed spreads: the volley clock of each kind of family (first and last volley,
// the wrap, the first volley after it), the muzzles, speeds and turns of the bullets of a
// volley for the wide and narrow steps and for an aim straight along either axis, and the
// draw of the bullets in flight.
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "families/bosses/core.h"
#include "families/bosses/spreads.h"
#include "scenes/timetable.h"
#include "tests/harness/aimed_fixture.h"

namespace enemytest {
namespace {

using BossSpreads = EnemyTest;

TEST_F(BossSpreads, VolleysComeAtTheirTicksAndAgainAfterTheWrap) {
  const LaunchCase cases[] = {
      {"Boss1Spread5: every 40 ticks of 260",
       [](int n) { return Launches(gBoss1Spread5Pool, Boss1Spread5Schedule, n); },
       300,
       {{40, Records(0, 5)},
        {80, Records(5, 5)},
        {120, Records(10, 5)},
        {160, Records(15, 5)},
        {200, Records(20, 5)},
        {300, Records(0, 5)}}},
      {"Boss1Spread7: 35, 70, then 120, 160, 200 of 210",
       [](int n) { return Launches(gBoss1Spread7Pool, Boss1Spread7Schedule, n); },
       280,
       {{35, Records(0, 7)},
        {70, Records(7, 7)},
        {120, Records(14, 7)},
        {160, Records(21, 7)},
        {200, Records(28, 7)},
        {245, Records(0, 7)},
        {280, Records(7, 7)}}},
      {"Boss1NarrowSpread5: a pair and a triple in 150",
       [](int n) { return Launches(gBoss1NarrowSpread5Pool, Boss1NarrowSpread5Schedule, n); },
       180,
       {{20, Records(0, 5)},
        {30, Records(5, 5)},
        {90, Records(10, 5)},
        {100, Records(15, 5)},
        {110, Records(20, 5)},
        {170, Records(0, 5)},
        {180, Records(5, 5)}}},
      {"Boss3Spread5Low runs boss 1's five-bullet clock",
       [](int n) { return Launches(gBoss3Spread5LowPool, Boss3Spread5LowSchedule, n); },
       300,
       {{40, Records(0, 5)},
        {80, Records(5, 5)},
        {120, Records(10, 5)},
        {160, Records(15, 5)},
        {200, Records(20, 5)},
        {300, Records(0, 5)}}},
      {"Boss3Spread7High runs the seven-bullet clock",
       [](int n) { return Launches(gBoss3Spread7HighPool, Boss3Spread7HighSchedule, n); },
       245,
       {{35, Records(0, 7)},
        {70, Records(7, 7)},
        {120, Records(14, 7)},
        {160, Records(21, 7)},
        {200, Records(28, 7)},
        {245, Records(0, 7)}}},
  };
  ExpectLaunches(cases);
}

// Boss 1's attack timetable ticks the five-bullet spread from counter 100: its first volley
// leaves on the 40th tick.
TEST_F(BossSpreads, Boss1sTimetableFiresTheFiveBulletSpread) {
  gBoss1.hp = 600;  // inside the attack gate
  gBoss1.attackCounter = 99;
  for (int i = 0; i < 39; ++i) RunBossPhase(kBoss1Phase, 400, gBoss1.hp, gBoss1.attackCounter);
  EXPECT_EQ(gBoss1Spread5Pool[0].active, 0);
  RunBossPhase(kBoss1Phase, 400, gBoss1.hp, gBoss1.attackCounter);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gBoss1Spread5Pool[i].active, 1) << i;
}

TEST_F(BossSpreads, TheClockStandsBetweenCallsAndTheWrapSetsEveryTimerToZero) {
  for (int i = 0; i < 259; ++i) Boss1Spread5Schedule();
  for (const AimedBulletSlot& r : gBoss1Spread5Pool) EXPECT_EQ(r.volleyTimer, 259);
  Boss1Spread5Schedule();
  for (const AimedBulletSlot& r : gBoss1Spread5Pool) EXPECT_EQ(r.volleyTimer, 0);
}

// A volley fired by hand: every bullet leaves the muzzle at the family's speed, the middle
// one straight at the point 20 px inside the ship's corner, the others whole steps either
// side (a larger angle turns clockwise on the screen).
TEST_F(BossSpreads, AVolleyFansOutAboutTheAimLine) {
  constexpr float kStep12 = 2 * kPi / 30;
  constexpr float kStep4 = 2 * kPi / 90;
  struct Case {
    const char* name;
    void (*fire)(int, int);
    AimedBulletSlot* pool;
    int first, members;
    float muzzleX, muzzleY;  // with the boss at (300, 100)
    float playerX, playerY;
    float speed, base, step;
  };
  const Case cases[] = {
      // Aim point (80, 230) level with the muzzle and to its left: the volley flies left.
      {"seven, aimed left", Boss1Spread7Fire, gBoss1Spread7Pool, 14, 7, 510, 230, 60, 210, 200, kPi,
       kStep12},
      // Straight below the muzzle: the base angle is a quarter turn.
      {"narrow, aimed down", Boss1NarrowSpread5Fire, gBoss1NarrowSpread5Pool, 5, 5, 445, 320, 425,
       380, 220, kPi / 2, kStep4},
      // Straight above the muzzle: three quarters of a turn, straight up.
      {"boss 3 high, aimed up", Boss3Spread5HighFire, gBoss3Spread5HighPool, 20, 5, 510, 180, 490,
       0, 220, 3 * kPi / 2, kStep12},
      {"boss 3 seven low, aimed left", Boss3Spread7LowFire, gBoss3Spread7LowPool, 0, 7, 510, 280,
       60, 260, 200, kPi, kStep12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gBoss1.x = gBoss3.x = 300;
    gBoss1.y = gBoss3.y = 100;
    gPlayerX = c.playerX;
    gPlayerY = c.playerY;
    for (int i = c.first; i < c.first + c.members; ++i) c.fire(i, c.first);
    const int half = c.members / 2;
    for (int j = 0; j < c.members; ++j) {
      const AimedBulletSlot& r = c.pool[c.first + j];
      EXPECT_EQ(r.active, 1);
      EXPECT_EQ(r.x, c.muzzleX);
      EXPECT_EQ(r.y, c.muzzleY);
      EXPECT_EQ(r.speed, c.speed);
      EXPECT_NEAR(r.angle, c.base + static_cast<float>(j - half) * c.step, 1e-5f) << j;
    }
    // The records before the group are not touched.
    for (int i = 0; i < c.first; ++i) EXPECT_EQ(c.pool[i].active, 0) << i;
  }
}

TEST_F(BossSpreads, ABulletInFlightIsNotFiredAgain) {
  gBoss1.x = 300;
  gBoss1.y = 100;
  AimedBulletSlot& r = gBoss1Spread5Pool[7];
  r.active = 1;
  r.x = 123;
  r.y = 45;
  r.angle = 1;
  Boss1Spread5Fire(7, 5);
  EXPECT_EQ(r.x, 123.0f);
  EXPECT_EQ(r.y, 45.0f);
  EXPECT_EQ(r.angle, 1.0f);
  // Indices that name no record, or a first record that starts no whole volley of the pool,
  // do nothing: the turn is never worked out from them.
  Boss1Spread5Fire(25, 25);
  Boss1Spread5Fire(-1, 0);
  Boss1Spread5Fire(0, INT_MIN);
  Boss1Spread5Fire(0, -5);
  Boss1Spread7Fire(34, 30);
  EXPECT_EQ(gBoss1Spread5Pool[0].active, 0);
  EXPECT_EQ(gBoss1Spread7Pool[34].active, 0);
}

TEST_F(BossSpreads, BulletsFlyAlongTheirAngleAndLeaveStrictlyPastTheBounds) {
  struct Case {
    float x, y, angle;
    bool stays;
  };
  // 8 px/s for 0.125 s: one pixel per move.
  const Case cases[] = {
      {799, 100, 0, true},        {799.5f, 100, 0, false},        {-19, 100, kPi, true},
      {-19.5f, 100, kPi, false},  {300, 479, kPi / 2, true},      {300, 479.5f, kPi / 2, false},
      {300, -19, -kPi / 2, true}, {300, -19.5f, -kPi / 2, false},
  };
  gPlayerX = 0;
  gPlayerY = 0;
  for (const Case& c : cases) {
    AimedBulletSlot& r = gBoss1Spread7Pool[0];
    r = AimedBulletSlot{};
    r.active = 1;
    r.x = c.x;
    r.y = c.y;
    r.angle = c.angle;
    r.speed = 8;
    Boss1Spread7Move();
    EXPECT_EQ(r.active == 1, c.stays) << c.x << ", " << c.y;
    if (!c.stays) {
      EXPECT_EQ(r.x, -500.0f);
      EXPECT_EQ(r.y, 2550.0f);
    }
  }
}

TEST_F(BossSpreads, ATouchEndsTheShipAndTheBulletFliesOn) {
  gFrameSeconds = 0;  // nothing moves: the box is tested where the bullets stand
  struct Case {
    float dx, dy;
    bool kills;
  };
  const Case cases[] = {{10, 20, true},     {30, 30, true},     {9.9f, 25, false},
                        {30.1f, 25, false}, {20, 19.9f, false}, {20, 30.1f, false}};
  for (const Case& c : cases) {
    gPlayerAlive = 1;
    AimedBulletSlot& r = gBoss3Spread7MidPool[3];
    r.active = 1;
    r.x = gPlayerX + c.dx;
    r.y = gPlayerY + c.dy;
    Boss3Spread7MidMove();
    EXPECT_EQ(gPlayerAlive == 0, c.kills) << c.dx << ", " << c.dy;
    EXPECT_EQ(r.active, 1);
  }
}

TEST_F(BossSpreads, ABombParksEveryBulletInFlight) {
  AimedBulletSlot& r = gBoss1NarrowSpread5Pool[12];
  r.active = 1;
  r.x = 400;
  r.y = 200;
  gBombActive = 1;
  Boss1NarrowSpread5Move();
  EXPECT_EQ(r.active, 0);
  EXPECT_EQ(r.y, 2550.0f);
}

TEST_F(BossSpreads, OnlyBulletsInFlightAreDrawnAndAnimated) {
  AimedBulletSlot& flying = gBoss1Spread5Pool[0];
  flying.active = 1;
  flying.x = 200.75f;
  flying.y = 100.5f;
  flying.animFrame = 23;
  AimedBulletSlot& parked = gBoss1Spread5Pool[1];
  parked.animFrame = 4;
  Boss1Spread5Draw();
  EXPECT_EQ(MarkAt(200, 100), MarkOf(gImgVAL2024, 23));
  EXPECT_EQ(flying.animFrame, 0);  // wraps after the 24th cell
  EXPECT_EQ(parked.animFrame, 4);
  Boss1Spread5Draw();
  EXPECT_EQ(MarkAt(200, 100), MarkOf(gImgVAL2024, 0));
}

}  // namespace
}  // namespace enemytest
