// The group fans of the three bosses (groups of three, five and seven): where each family's
// first group starts, the clocks with their irregular ticks and wraps, the group opening as
// it flies with the drift applied to every record (parked ones too), the group line written
// again over members in flight, the exits, which families a bomb parks, the seven-bullet fans
// held back by boss 1's big laser, and the draws. The contact boxes are tested with the shape's
// (tests/shapes/bosses/group_fan_test.cpp).
#include <climits>
#include <functional>
#include <optional>

#include "families/bosses/big_laser.h"
#include "families/bosses/core.h"
#include "families/bosses/fan_drops.h"
#include "families/bosses/fans.h"
#include "tests/harness/aimed_fixture.h"

namespace enemytest {
namespace {

using BossFans = EnemyTest;

enum class Own { kX, kY };

struct StartCase {
  const char* name;
  BulletSlot* pool;
  void (*schedule)();
  int firstTick;
  int members;
  Own own;         // the axis all fired records share
  float ownValue;  // with every boss at (300, 100)
  float arc[7];    // the other axis, member 0 onward
};

// Each family's first group, started by its own clock with every boss at (300, 100).
// clang-format off
const StartCase kStarts[] = {
    {"Boss2Fan5A", gBoss2Fan5APool, Boss2Fan5ASchedule, 30, 5, Own::kY, 240,
     {454, 444, 440, 444, 454}},
    {"Boss2Fan5B", gBoss2Fan5BPool, Boss2Fan5BSchedule, 10, 5, Own::kX, 420,
     {220, 213, 190, 213, 220}},
    {"Boss2Fan5C", gBoss2Fan5CPool, Boss2Fan5CSchedule, 10, 5, Own::kX, 460,
     {220, 213, 190, 213, 220}},
    {"Boss2Fan5D", gBoss2Fan5DPool, Boss2Fan5DSchedule, 30, 5, Own::kX, 440,
     {200, 193, 170, 193, 200}},
    {"Boss2Fan5E", gBoss2Fan5EPool, Boss2Fan5ESchedule, 30, 5, Own::kX, 440,
     {360, 353, 330, 353, 360}},
    {"Boss1FanDrop5A", gBoss1FanDrop5APool, Boss1FanDrop5ASchedule, 30, 5, Own::kX, 450,
     {190, 213, 220, 213, 190}},
    {"Boss1FanDrop5B", gBoss1FanDrop5BPool, Boss1FanDrop5BSchedule, 30, 5, Own::kX, 570,
     {190, 213, 220, 213, 190}},
    {"Boss3FanDrop5A", gBoss3FanDrop5APool, Boss3FanDrop5ASchedule, 30, 5, Own::kX, 520,
     {210, 233, 240, 233, 210}},
    {"Boss3FanDrop5B", gBoss3FanDrop5BPool, Boss3FanDrop5BSchedule, 30, 5, Own::kX, 470,
     {190, 213, 220, 213, 190}},
    {"Boss3FanDrop5C", gBoss3FanDrop5CPool, Boss3FanDrop5CSchedule, 30, 5, Own::kX, 570,
     {190, 213, 220, 213, 190}},
    {"Boss3FanDrop5D", gBoss3FanDrop5DPool, Boss3FanDrop5DSchedule, 80, 5, Own::kX, 440,
     {270, 293, 300, 293, 270}},
    {"Boss3FanDrop5E", gBoss3FanDrop5EPool, Boss3FanDrop5ESchedule, 80, 5, Own::kX, 600,
     {270, 293, 300, 293, 270}},
    {"Boss1FanDrop3A", gBoss1FanDrop3APool, Boss1FanDrop3ASchedule, 60, 3, Own::kX, 390,
     {190, 213, 220}},
    {"Boss1FanDrop3B", gBoss1FanDrop3BPool, Boss1FanDrop3BSchedule, 60, 3, Own::kX, 630,
     {190, 213, 220}},
    {"Boss2FanDrop3A", gBoss2FanDrop3APool, Boss2FanDrop3ASchedule, 20, 3, Own::kX, 380,
     {190, 213, 220}},
    {"Boss2FanDrop3B", gBoss2FanDrop3BPool, Boss2FanDrop3BSchedule, 20, 3, Own::kX, 620,
     {190, 213, 220}},
    {"Boss1FanDrop7", gBoss1FanDrop7Pool, Boss1FanDrop7Schedule, 25, 7, Own::kX, 510,
     {254, 283, 294, 300, 294, 283, 254}},
    {"Boss2FanDrop7", gBoss2FanDrop7Pool, Boss2FanDrop7Schedule, 25, 7, Own::kX, 430,
     {380, 363, 352, 346, 352, 363, 380}},
};
// clang-format on

void PlaceBosses() {
  gBoss1.x = gBoss2.x = gBoss3.x = 300;
  gBoss1.y = gBoss2.y = gBoss3.y = 100;
}

TEST_F(BossFans, EachFamilysFirstGroupStartsOnItsArc) {
  for (const StartCase& c : kStarts) {
    SCOPED_TRACE(c.name);
    PlaceBosses();
    for (int i = 1; i < c.firstTick; ++i) c.schedule();
    EXPECT_EQ(c.pool[0].active, 0);
    c.schedule();
    for (int m = 0; m < c.members; ++m) {
      const BulletSlot& r = c.pool[m];
      EXPECT_EQ(r.active, 1) << m;
      EXPECT_EQ(c.own == Own::kX ? r.x : r.y, c.ownValue) << m;
      EXPECT_EQ(c.own == Own::kX ? r.y : r.x, c.arc[m]) << m;
    }
    EXPECT_EQ(c.pool[c.members].active, 0);
  }
}

TEST_F(BossFans, GroupsComeAtTheirTicksAndAgainAfterTheWrap) {
  const LaunchCase cases[] = {
      {"Boss2Fan5A: every 30 of 340",
       [](int n) { return Launches(gBoss2Fan5APool, Boss2Fan5ASchedule, n); },
       370,
       {{30, Records(0, 5)},
        {60, Records(5, 5)},
        {90, Records(10, 5)},
        {120, Records(15, 5)},
        {150, Records(20, 5)},
        {180, Records(25, 5)},
        {210, Records(30, 5)},
        {240, Records(35, 5)},
        {270, Records(40, 5)},
        {300, Records(45, 5)},
        {370, Records(0, 5)}}},
      // 101 calls fire the six groups up to 80 once each; the clock goes on from there.
      {"Boss2Fan5B: three bursts in 170",
       [](int n) { return Launches(gBoss2Fan5BPool, Boss2Fan5BSchedule, n); },
       180,
       {{10, Records(0, 5)},
        {20, Records(5, 5)},
        {30, Records(10, 5)},
        {60, Records(15, 5)},
        {70, Records(20, 5)},
        {80, Records(25, 5)},
        {110, Records(30, 5)},
        {120, Records(35, 5)},
        {130, Records(40, 5)},
        {140, Records(45, 5)},
        {180, Records(0, 5)}}},
      {"Boss3FanDrop5D: every 80 of 900",
       [](int n) { return Launches(gBoss3FanDrop5DPool, Boss3FanDrop5DSchedule, n); },
       980,
       {{80, Records(0, 5)},
        {160, Records(5, 5)},
        {240, Records(10, 5)},
        {320, Records(15, 5)},
        {400, Records(20, 5)},
        {480, Records(25, 5)},
        {560, Records(30, 5)},
        {640, Records(35, 5)},
        {720, Records(40, 5)},
        {800, Records(45, 5)},
        {980, Records(0, 5)}}},
      {"Boss1FanDrop3A: every 60 of 800",
       [](int n) { return Launches(gBoss1FanDrop3APool, Boss1FanDrop3ASchedule, n); },
       860,
       {{60, Records(0, 3)},
        {120, Records(3, 3)},
        {180, Records(6, 3)},
        {240, Records(9, 3)},
        {300, Records(12, 3)},
        {360, Records(15, 3)},
        {420, Records(18, 3)},
        {480, Records(21, 3)},
        {540, Records(24, 3)},
        {600, Records(27, 3)},
        {860, Records(0, 3)}}},
      // A gap of 40 after the fifth group, and 30 from the tenth to the next first.
      {"Boss2FanDrop3B: every 20 of 230 with one gap",
       [](int n) { return Launches(gBoss2FanDrop3BPool, Boss2FanDrop3BSchedule, n); },
       250,
       {{20, Records(0, 3)},
        {40, Records(3, 3)},
        {60, Records(6, 3)},
        {80, Records(9, 3)},
        {100, Records(12, 3)},
        {140, Records(15, 3)},
        {160, Records(18, 3)},
        {180, Records(21, 3)},
        {200, Records(24, 3)},
        {220, Records(27, 3)},
        {250, Records(0, 3)}}},
      {"Boss2FanDrop7: every 25 of 140",
       [](int n) { return Launches(gBoss2FanDrop7Pool, Boss2FanDrop7Schedule, n); },
       165,
       {{25, Records(0, 7)},
        {50, Records(7, 7)},
        {75, Records(14, 7)},
        {100, Records(21, 7)},
        {125, Records(28, 7)},
        {165, Records(0, 7)}}},
  };
  ExpectLaunches(cases);
}

TEST_F(BossFans, AGroupOpensAsItFliesAndEveryRecordDrifts) {
  PlaceBosses();
  gPlayerX = 0;
  gPlayerY = 0;
  for (int i = 0; i < 30; ++i) Boss2Fan5DSchedule();  // x 440, y 200, 193, 170, 193, 200
  Boss2Fan5DMove();
  // 0.125 s of 180 px/s left and 40 down, plus the member's drift along x.
  const float wantX[5] = {405, 411.25f, 417.5f, 423.75f, 430};
  const float wantY[5] = {205, 198, 175, 198, 205};
  for (int m = 0; m < 5; ++m) {
    EXPECT_EQ(gBoss2Fan5DPool[m].x, wantX[m]) << m;
    EXPECT_EQ(gBoss2Fan5DPool[m].y, wantY[m]) << m;
    EXPECT_EQ(gBoss2Fan5DPool[m].vx, -180.0f);
    EXPECT_EQ(gBoss2Fan5DPool[m].vy, 40.0f);
  }
  // Parked records drift too, out of sight, and get no speeds.
  EXPECT_EQ(gBoss2Fan5DPool[5].x, -512.5f);
  EXPECT_EQ(gBoss2Fan5DPool[9].x, -487.5f);
  EXPECT_EQ(gBoss2Fan5DPool[9].y, 2550.0f);
  EXPECT_EQ(gBoss2Fan5DPool[9].vx, 0.0f);

  // Boss2Fan5A opens up and down while it flies left; it writes no vertical speed.
  for (int i = 0; i < 30; ++i) Boss2Fan5ASchedule();  // y 240, x 454, 444, 440, 444, 454
  Boss2Fan5AMove();
  const float wantAX[5] = {432, 422, 418, 422, 432};
  const float wantAY[5] = {230, 235, 240, 245, 250};
  for (int m = 0; m < 5; ++m) {
    EXPECT_EQ(gBoss2Fan5APool[m].x, wantAX[m]) << m;
    EXPECT_EQ(gBoss2Fan5APool[m].y, wantAY[m]) << m;
    EXPECT_EQ(gBoss2Fan5APool[m].vy, 0.0f);
  }
  EXPECT_EQ(gBoss2Fan5APool[49].y, 2560.0f);

  // A three-bullet group leans one way: boss 2's at 30, 105 and 165 px/s while it falls.
  for (int i = 0; i < 20; ++i) Boss2FanDrop3ASchedule();  // x 380, y 190, 213, 220
  Boss2FanDrop3AMove();
  EXPECT_EQ(gBoss2FanDrop3APool[0].x, 383.75f);
  EXPECT_EQ(gBoss2FanDrop3APool[1].x, 393.125f);
  EXPECT_EQ(gBoss2FanDrop3APool[2].x, 400.625f);
  EXPECT_EQ(gBoss2FanDrop3APool[2].y, 243.75f);
}

TEST_F(BossFans, FiringAnIdleMemberPutsTheWholeGroupBackOnItsArc) {
  PlaceBosses();
  BulletSlot(&pool)[50] = gBoss2Fan5BPool;
  // Member 2 of group 3 still flies; member 1 lies parked and drifted.
  pool[17].active = 1;
  pool[17].x = 50;
  pool[17].y = 60;
  pool[16].y = 999;
  Boss2Fan5BFire(17, 15);  // in flight: nothing at all changes
  EXPECT_EQ(pool[17].x, 50.0f);
  EXPECT_EQ(pool[17].y, 60.0f);
  EXPECT_EQ(pool[16].y, 999.0f);
  Boss2Fan5BFire(15, 15);
  EXPECT_EQ(pool[15].active, 1);
  EXPECT_EQ(pool[15].x, 420.0f);
  EXPECT_EQ(pool[17].x, 50.0f);   // keeps its own x
  EXPECT_EQ(pool[17].y, 190.0f);  // but jumps back onto the arc
  EXPECT_EQ(pool[16].y, 213.0f);
  EXPECT_EQ(pool[16].active, 0);
  // Indices that name no record or no whole group do nothing.
  Boss2Fan5BFire(50, 50);
  Boss2Fan5BFire(49, 47);
  Boss2FanDrop7Fire(-1, 0);
  Boss2Fan5BFire(49, INT_MAX);
  EXPECT_EQ(pool[49].active, 0);
}

TEST_F(BossFans, ExitsAndBombs) {
  struct Case {
    const char* name;
    BulletSlot* pool;
    void (*move)();
    int record;
    float x, y;
    int bomb;
    bool stays;
  };
  // Starting points chosen so one move (0.125 s) ends exactly on the bound, or half a pixel
  // past it.
  const Case cases[] = {
      // Boss 2's fans: 180 px/s left, member 2 without drift.
      {"boss 2 fan on x -20", gBoss2Fan5DPool, Boss2Fan5DMove, 2, 2.5f, 100, 0, true},
      {"boss 2 fan past x -20", gBoss2Fan5DPool, Boss2Fan5DMove, 2, 2, 100, 0, false},
      // Boss 3's fans leave on the left too (90 px/s).
      {"boss 3 fan on x -20", gBoss3FanDrop5BPool, Boss3FanDrop5BMove, 2, -8.75f, 100, 0, true},
      {"boss 3 fan past x -20", gBoss3FanDrop5BPool, Boss3FanDrop5BMove, 2, -9.25f, 100, 0, false},
      // Boss 1's five-bullet fans fall at 130 px/s.
      {"boss 1 fan on y 480", gBoss1FanDrop5APool, Boss1FanDrop5AMove, 2, 300, 463.75f, 0, true},
      {"boss 1 fan past y 480", gBoss1FanDrop5APool, Boss1FanDrop5AMove, 2, 300, 464.25f, 0, false},
      // Three-bullet drops: 190 px/s down; they fall on through a bomb.
      {"drop on y 480", gBoss2FanDrop3APool, Boss2FanDrop3AMove, 1, 300, 456.25f, 0, true},
      {"drop past y 480", gBoss2FanDrop3APool, Boss2FanDrop3AMove, 1, 300, 456.75f, 0, false},
      {"drop under a bomb", gBoss1FanDrop3BPool, Boss1FanDrop3BMove, 0, 300, 100, 1, true},
      // Seven-bullet fans: boss 2's leaves past x -40 (175 px/s), both go under a bomb.
      {"seven on x -40", gBoss2FanDrop7Pool, Boss2FanDrop7Move, 3, -18.125f, 100, 0, true},
      {"seven past x -40", gBoss2FanDrop7Pool, Boss2FanDrop7Move, 3, -18.625f, 100, 0, false},
      {"seven under a bomb", gBoss2FanDrop7Pool, Boss2FanDrop7Move, 3, 300, 100, 1, false},
      {"boss 1 seven under a bomb", gBoss1FanDrop7Pool, Boss1FanDrop7Move, 3, 300, 100, 1, false},
      {"boss 2 fan under a bomb", gBoss2Fan5APool, Boss2Fan5AMove, 0, 300, 100, 1, false},
      {"boss 3 fan under a bomb", gBoss3FanDrop5EPool, Boss3FanDrop5EMove, 0, 300, 100, 1, false},
  };
  gPlayerX = 600;
  gPlayerY = 0;
  for (const Case& c : cases) {
    BulletSlot& r = c.pool[c.record];
    r = BulletSlot{};
    r.active = 1;
    r.x = c.x;
    r.y = c.y;
    gBombActive = c.bomb;
    c.move();
    EXPECT_EQ(r.active == 1, c.stays) << c.name;
    if (!c.stays) {
      EXPECT_EQ(r.x, -500.0f) << c.name;
      EXPECT_EQ(r.y, 2550.0f) << c.name;
    }
  }
}

TEST_F(BossFans, SevenBulletFansStartFromTheirOwnLinesUnlessBoss1sBigLaserIsOut) {
  PlaceBosses();
  Boss1FanDrop7Fire(9, 7);
  EXPECT_EQ(gBoss1FanDrop7Pool[9].active, 1);
  EXPECT_EQ(gBoss1FanDrop7Pool[9].x, 510.0f);
  EXPECT_EQ(gBoss1FanDrop7Pool[7].y, 254.0f);
  EXPECT_EQ(gBoss1FanDrop7Pool[10].y, 300.0f);
  EXPECT_EQ(gBoss1FanDrop7Pool[7].active, 0);

  gBoss1BigLaserSpawned = 1;
  Boss1FanDrop7Fire(14, 14);
  EXPECT_EQ(gBoss1FanDrop7Pool[14].active, 0);
  EXPECT_EQ(gBoss1FanDrop7Pool[14].y, 2550.0f);

  Boss2FanDrop7Fire(30, 28);
  EXPECT_EQ(gBoss2FanDrop7Pool[30].active, 1);
  EXPECT_EQ(gBoss2FanDrop7Pool[30].x, 430.0f);
  EXPECT_EQ(gBoss2FanDrop7Pool[28].y, 380.0f);
  EXPECT_EQ(gBoss2FanDrop7Pool[31].y, 346.0f);
}

TEST_F(BossFans, Boss2sFansAnimateInFlightWhileTheSevenFanDrawsEachMembersCell) {
  BulletSlot& fan = gBoss2Fan5EPool[3];
  fan.active = 1;
  fan.x = 100;
  fan.y = 40;
  fan.animFrame = 23;
  gBoss2Fan5EPool[4].animFrame = 6;  // parked: not drawn, not animated
  Boss2Fan5EDraw();
  EXPECT_EQ(MarkAt(100, 40), MarkOf(gImgVAL2024, 23));
  EXPECT_EQ(fan.animFrame, 0);
  EXPECT_EQ(gBoss2Fan5EPool[4].animFrame, 6);

  // Every record is drawn, active or not, from its member's cell down the sheet's column.
  gBoss2FanDrop7Pool[3].x = 350;  // member 3 of group 0
  gBoss2FanDrop7Pool[3].y = 300;
  gBoss2FanDrop7Pool[12].x = 500;  // member 5 of group 1
  gBoss2FanDrop7Pool[12].y = 300;
  Boss2FanDrop7Draw();
  EXPECT_EQ(MarkAt(350, 300), MarkOf(gImgBLZBS2_7, 3));
  EXPECT_EQ(MarkAt(500, 300), MarkOf(gImgBLZBS2_7, 5));
}

}  // namespace
}  // namespace enemytest
