// The bosses' spread bombs: a group starts at one point under the boss (only its idle
// records), each listed record steps sideways once for every record of the pool while the
// records fall in turn, the exit at y 480 in both profiles, the bomb and the draw. The ship's
// box is tested with the shape's (tests/shapes/bosses/bomb_group_test.cpp).
#include <vector>

#include "families/bosses/bombs.h"
#include "families/bosses/core.h"
#include "tests/harness/enemy_fixture.h"
#include "tests/harness/flying.h"

namespace enemytest {
namespace {

using BossBombs = EnemyTest;

struct Family {
  const char* name;
  BulletSlot* pool;
  int size;
  float* bossX;
  float* bossY;
  void (*fire)();
  void (*move)();
  void (*draw)();
  float ox, oy, fall;
  std::vector<float> steps;  // px/s of records 0 onward
};

std::vector<Family> Families() {
  // clang-format off
  return {
      {"Boss1Bomb2", gBoss1Bomb2Pool, 2, &gBoss1.x, &gBoss1.y, Boss1Bomb2Fire, Boss1Bomb2Move,
       Boss1Bomb2Draw, 212, 200, 190, {-30, 30}},
      {"Boss1Bomb3", gBoss1Bomb3Pool, 3, &gBoss1.x, &gBoss1.y, Boss1Bomb3Fire, Boss1Bomb3Move,
       Boss1Bomb3Draw, 212, 200, 220, {-23, 0, 23}},
      {"Boss1Bomb4", gBoss1Bomb4Pool, 4, &gBoss1.x, &gBoss1.y, Boss1Bomb4Fire, Boss1Bomb4Move,
       Boss1Bomb4Draw, 212, 200, 260, {-7, 7, -20, 20}},
      {"Boss2Bomb2", gBoss2Bomb2Pool, 2, &gBoss2.x, &gBoss2.y, Boss2Bomb2Fire, Boss2Bomb2Move,
       Boss2Bomb2Draw, 212, 200, 140, {-20, 20}},
      {"Boss2Bomb3A", gBoss2Bomb3APool, 3, &gBoss2.x, &gBoss2.y, Boss2Bomb3AFire,
       Boss2Bomb3AMove, Boss2Bomb3ADraw, 212, 200, 220, {-33, 0, 33}},
      {"Boss2Bomb3B", gBoss2Bomb3BPool, 3, &gBoss2.x, &gBoss2.y, Boss2Bomb3BFire,
       Boss2Bomb3BMove, Boss2Bomb3BDraw, 182, 150, 220, {-23, 0, 23}},
      {"Boss2Bomb3C", gBoss2Bomb3CPool, 3, &gBoss2.x, &gBoss2.y, Boss2Bomb3CFire,
       Boss2Bomb3CMove, Boss2Bomb3CDraw, 282, 150, 220, {-23, 0, 23}},
      {"Boss2Bomb4", gBoss2Bomb4Pool, 4, &gBoss2.x, &gBoss2.y, Boss2Bomb4Fire, Boss2Bomb4Move,
       Boss2Bomb4Draw, 232, 200, 210, {-17, 17, -30, 30}},
      {"Boss3Bomb2", gBoss3Bomb2Pool, 2, &gBoss3.x, &gBoss3.y, Boss3Bomb2Fire, Boss3Bomb2Move,
       Boss3Bomb2Draw, 222, 200, 140, {-15, 15}},
      {"Boss3Bomb3A", gBoss3Bomb3APool, 3, &gBoss3.x, &gBoss3.y, Boss3Bomb3AFire,
       Boss3Bomb3AMove, Boss3Bomb3ADraw, 222, 200, 120, {-13, 0, 13}},
      {"Boss3Bomb3B", gBoss3Bomb3BPool, 3, &gBoss3.x, &gBoss3.y, Boss3Bomb3BFire,
       Boss3Bomb3BMove, Boss3Bomb3BDraw, 172, 150, 120, {-13, 0, 13}},
      {"Boss3Bomb3C", gBoss3Bomb3CPool, 3, &gBoss3.x, &gBoss3.y, Boss3Bomb3CFire,
       Boss3Bomb3CMove, Boss3Bomb3CDraw, 272, 150, 120, {-13, 0, 13}},
      {"Boss3Bomb3D", gBoss3Bomb3DPool, 3, &gBoss3.x, &gBoss3.y, Boss3Bomb3DFire,
       Boss3Bomb3DMove, Boss3Bomb3DDraw, 142, 110, 120, {-13, 0, 13}},
      {"Boss3Bomb3E", gBoss3Bomb3EPool, 3, &gBoss3.x, &gBoss3.y, Boss3Bomb3EFire,
       Boss3Bomb3EMove, Boss3Bomb3EDraw, 302, 110, 120, {-13, 0, 13}},
      {"Boss3Bomb4", gBoss3Bomb4Pool, 4, &gBoss3.x, &gBoss3.y, Boss3Bomb4Fire, Boss3Bomb4Move,
       Boss3Bomb4Draw, 222, 200, 110, {-7, 7, -20, 20}},
  };
  // clang-format on
}

TEST_F(BossBombs, AGroupStartsUnderTheBossAndFansOutAsItFalls) {
  gPlayerAlive = 0;
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    *f.bossX = 100;
    *f.bossY = 20;
    f.fire();
    for (int i = 0; i < f.size; ++i) {
      EXPECT_EQ(f.pool[i].active, 1);
      EXPECT_EQ(f.pool[i].x, 100 + f.ox);
      EXPECT_EQ(f.pool[i].y, 20 + f.oy);
    }
    // One move of 1/8 s: each record falls its step and drifts by its sideways step once for
    // every record of the pool.
    f.move();
    for (int i = 0; i < f.size; ++i) {
      EXPECT_EQ(f.pool[i].vy, f.fall) << i;
      EXPECT_EQ(f.pool[i].y, 20 + f.oy + f.fall / 8) << i;
      EXPECT_EQ(f.pool[i].x, 100 + f.ox + f.size * f.steps[i] / 8) << i;
    }
  }
}

TEST_F(BossBombs, ParkedRecordsDriftButDoNotFall) {
  for (const Family& f : Families()) {
    f.move();
    for (int i = 0; i < f.size; ++i) {
      EXPECT_EQ(f.pool[i].x, -500 + f.size * f.steps[i] / 8) << f.name << " " << i;
      EXPECT_EQ(f.pool[i].y, 2550.0f) << f.name << " " << i;
    }
  }
}

TEST_F(BossBombs, ATenthOfASecondShiftsAFourBombGroupAsItsStepsSay) {
  gFrameSeconds = 0.1f;
  gPlayerAlive = 0;
  gBoss1.x = 100;
  gBoss1.y = 20;
  Boss1Bomb4Fire();
  Boss1Bomb4Move();
  const float shifts[] = {-2.8f, 2.8f, -8, 8};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(gBoss1Bomb4Pool[i].x, 312 + shifts[i], 1e-4) << i;
    EXPECT_NEAR(gBoss1Bomb4Pool[i].y, 246, 1e-4) << i;
  }
}

TEST_F(BossBombs, FireSendsOnlyTheIdleRecords) {
  gBoss2.x = 100;
  gBoss2.y = 20;
  gBoss2Bomb3APool[1].active = 1;
  gBoss2Bomb3APool[1].x = 7;
  gBoss2Bomb3APool[1].y = 8;
  Boss2Bomb3AFire();
  EXPECT_EQ(gBoss2Bomb3APool[0].x, 312.0f);
  EXPECT_EQ(gBoss2Bomb3APool[2].x, 312.0f);
  EXPECT_EQ(gBoss2Bomb3APool[1].x, 7.0f);
  EXPECT_EQ(gBoss2Bomb3APool[1].y, 8.0f);
  // With every record falling nothing changes.
  gBoss2.x = 300;
  Boss2Bomb3AFire();
  EXPECT_EQ(gBoss2Bomb3APool[0].x, 312.0f);
}

// The middle bomb of three falls straight down, so it lands exactly where it is aimed.
TEST_F(BossBombs, BombsLeaveBelow480OnBothScreens) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    Open(*profile);
    gPlayerAlive = 0;
    BulletSlot& r = gBoss3Bomb3CPool[1];
    r = Flying(300, 480 - 15);  // 120 px/s for 1/8 s
    Boss3Bomb3CMove();
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(r.y, 480.0f);
    Boss3Bomb3CMove();
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.x, -500.0f);
    EXPECT_EQ(r.y, 2550.0f);
  }
}

TEST_F(BossBombs, ABombParksEveryFallingRecord) {
  gBombActive = 1;
  for (const Family& f : Families()) {
    for (int i = 0; i < f.size; ++i) f.pool[i] = Flying(gPlayerX + 20, gPlayerY + 26);
    f.move();
    for (int i = 0; i < f.size; ++i) EXPECT_EQ(f.pool[i].active, 0) << f.name << " " << i;
    EXPECT_EQ(gPlayerAlive, 1) << f.name;
  }
}

TEST_F(BossBombs, DrawShowsEveryRecordsBomb) {
  gvDraw::Clear();
  gBoss3Bomb4Pool[3] = Flying(300.5f, 200.5f);
  gBoss3Bomb4Pool[0].x = 100;  // parked or not, every record is drawn
  gBoss3Bomb4Pool[0].y = 120;
  Boss3Bomb4Draw();
  EXPECT_EQ(MarkAt(300, 200), MarkOf(gImgVAL12));
  EXPECT_EQ(MarkAt(100, 120), MarkOf(gImgVAL12));
}

}  // namespace
}  // namespace enemytest
