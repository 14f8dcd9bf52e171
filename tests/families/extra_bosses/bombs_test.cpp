// The spread bombs of bosses 4 to 8: every family's starting point (boss 6's nearer 2B and
// 2C), the fall and the sideways steps taken once per member in each move, so that the ship
// test of member i sees i + 1 of them; only idle bombs relaunch; the exit at y 480, the bomb,
// and the still and animated draws. The ship's box is tested with the shape's
// (tests/shapes/bosses/bomb_group_test.cpp).
#include <vector>

#include "families/extra_bosses/bombs.h"
#include "families/extra_bosses/bosses.h"
#include "shapes/enemies/family.h"
#include "tests/harness/enemy_fixture.h"
#include "tests/harness/flying.h"

namespace enemytest {
namespace {

using ExtraBossBombs = EnemyTest;

struct Family {
  const char* name;
  BulletSlot* pool;
  int size;
  BossState<>* boss;
  void (*fire)();
  void (*move)();
  void (*draw)();
  float ox, oy, fall;
  std::vector<float> steps;  // px/s of members 0 onward, taken once per member each move
};

#define BOMB(F, n, boss) #F, g##F##Pool, n, &boss, F##Fire, F##Move, F##Draw

// The kinds are the same for every boss; only the muzzle differs (boss 6's 2B and 2C from
// x + 212 instead of its + 222).
std::vector<Family> Families() {
  const std::vector<float> k2{-15, 15}, k3{-13, 0, 13}, k4{-7, 7, -20, 20};
  return {
      {BOMB(Boss4Bomb2A, 2, gBoss4), 212, 200, 140, k2},
      {BOMB(Boss4Bomb2B, 2, gBoss4), 182, 110, 140, k2},
      {BOMB(Boss4Bomb2C, 2, gBoss4), 242, 110, 140, k2},
      {BOMB(Boss4Bomb3A, 3, gBoss4), 212, 200, 120, k3},
      {BOMB(Boss4Bomb3B, 3, gBoss4), 162, 150, 120, k3},
      {BOMB(Boss4Bomb3C, 3, gBoss4), 262, 150, 120, k3},
      {BOMB(Boss4Bomb3D, 3, gBoss4), 132, 110, 120, k3},
      {BOMB(Boss4Bomb3E, 3, gBoss4), 292, 110, 120, k3},
      {BOMB(Boss4Bomb4, 4, gBoss4), 212, 200, 110, k4},
      {BOMB(Boss5Bomb2A, 2, gBoss5), 182, 200, 140, k2},
      {BOMB(Boss5Bomb2B, 2, gBoss5), 152, 110, 140, k2},
      {BOMB(Boss5Bomb2C, 2, gBoss5), 212, 110, 140, k2},
      {BOMB(Boss5Bomb3A, 3, gBoss5), 182, 200, 120, k3},
      {BOMB(Boss5Bomb3B, 3, gBoss5), 132, 150, 120, k3},
      {BOMB(Boss5Bomb3C, 3, gBoss5), 232, 150, 120, k3},
      {BOMB(Boss5Bomb3D, 3, gBoss5), 102, 110, 120, k3},
      {BOMB(Boss5Bomb3E, 3, gBoss5), 262, 110, 120, k3},
      {BOMB(Boss5Bomb4, 4, gBoss5), 182, 200, 110, k4},
      {BOMB(Boss6Bomb2A, 2, gBoss6), 222, 200, 140, k2},
      {BOMB(Boss6Bomb2B, 2, gBoss6), 182, 110, 140, k2},
      {BOMB(Boss6Bomb2C, 2, gBoss6), 242, 110, 140, k2},
      {BOMB(Boss6Bomb3A, 3, gBoss6), 222, 200, 120, k3},
      {BOMB(Boss6Bomb3B, 3, gBoss6), 172, 150, 120, k3},
      {BOMB(Boss6Bomb3C, 3, gBoss6), 272, 150, 120, k3},
      {BOMB(Boss6Bomb3D, 3, gBoss6), 142, 110, 120, k3},
      {BOMB(Boss6Bomb3E, 3, gBoss6), 302, 110, 120, k3},
      {BOMB(Boss6Bomb4, 4, gBoss6), 222, 200, 110, k4},
      {BOMB(Boss7Bomb2A, 2, gBoss7), 242, 200, 140, k2},
      {BOMB(Boss7Bomb2B, 2, gBoss7), 212, 110, 140, k2},
      {BOMB(Boss7Bomb2C, 2, gBoss7), 272, 110, 140, k2},
      {BOMB(Boss7Bomb3A, 3, gBoss7), 242, 200, 120, k3},
      {BOMB(Boss7Bomb3B, 3, gBoss7), 192, 150, 120, k3},
      {BOMB(Boss7Bomb3C, 3, gBoss7), 292, 150, 120, k3},
      {BOMB(Boss7Bomb3D, 3, gBoss7), 162, 110, 120, k3},
      {BOMB(Boss7Bomb3E, 3, gBoss7), 322, 110, 120, k3},
      {BOMB(Boss7Bomb4, 4, gBoss7), 242, 200, 110, k4},
      {BOMB(Boss8Bomb2A, 2, gBoss8), 232, 200, 140, k2},
      {BOMB(Boss8Bomb2B, 2, gBoss8), 202, 110, 140, k2},
      {BOMB(Boss8Bomb2C, 2, gBoss8), 262, 110, 140, k2},
      {BOMB(Boss8Bomb3A, 3, gBoss8), 232, 200, 120, k3},
      {BOMB(Boss8Bomb3B, 3, gBoss8), 182, 150, 120, k3},
      {BOMB(Boss8Bomb3C, 3, gBoss8), 282, 150, 120, k3},
      {BOMB(Boss8Bomb3D, 3, gBoss8), 152, 110, 120, k3},
      {BOMB(Boss8Bomb3E, 3, gBoss8), 312, 110, 120, k3},
      {BOMB(Boss8Bomb4, 4, gBoss8), 232, 200, 110, k4},
  };
}

#undef BOMB

TEST_F(ExtraBossBombs, AGroupStartsUnderTheBossAndFansOutAsItFalls) {
  gPlayerAlive = 0;
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    f.boss->x = 100;
    f.boss->y = 20;
    f.fire();
    for (int i = 0; i < f.size; ++i) {
      EXPECT_EQ(f.pool[i].active, 1);
      EXPECT_EQ(f.pool[i].x, 100 + f.ox);
      EXPECT_EQ(f.pool[i].y, 20 + f.oy);
    }
    // One move of 1/8 s: each member falls one step and drifts once for every member.
    f.move();
    for (int i = 0; i < f.size; ++i) {
      EXPECT_EQ(f.pool[i].x, 100 + f.ox + f.size * f.steps[i] * 0.125f) << i;
      EXPECT_EQ(f.pool[i].y, 20 + f.oy + f.fall * 0.125f) << i;
      EXPECT_EQ(f.pool[i].vy, f.fall);
    }
  }
}

TEST_F(ExtraBossBombs, OnlyParkedMembersRelaunchAndTheyDriftWhileParked) {
  gPlayerAlive = 0;
  gBoss4.x = 0;
  gBoss4.y = 0;
  gBoss4Bomb3BPool[0] = Flying(10, 300);
  gBoss4Bomb3BPool[2].x = 50;  // parked: drifts on, out of sight
  Boss4Bomb3BMove();
  EXPECT_EQ(gBoss4Bomb3BPool[2].x, 50 + 3 * 13 * 0.125f);
  EXPECT_EQ(gBoss4Bomb3BPool[2].y, kParkY);
  Boss4Bomb3BFire();
  EXPECT_EQ(gBoss4Bomb3BPool[0].x, 10 - 3 * 13 * 0.125f);  // kept its place
  EXPECT_EQ(gBoss4Bomb3BPool[0].y, 300 + 120 * 0.125f);
  for (int i : {1, 2}) {
    EXPECT_EQ(gBoss4Bomb3BPool[i].x, 162) << i;  // set afresh at the start point
    EXPECT_EQ(gBoss4Bomb3BPool[i].y, 150) << i;
  }
  // All in flight: a Fire changes nothing.
  const BulletSlot before = gBoss4Bomb3BPool[1];
  gBoss4.x = 200;
  Boss4Bomb3BFire();
  EXPECT_EQ(gBoss4Bomb3BPool[1].x, before.x);
}

TEST_F(ExtraBossBombs, EachMembersShipTestSeesTheStepsTakenSoFar) {
  // Boss8Bomb4 at 1/8 s: member 2 steps -2.5 px per member, member 1 +0.875.
  gFrameSeconds = 0.125f;
  // Member 2 is tested after three of the four steps: dx 14 then, 11.5 once the move ends.
  gBoss8Bomb4Pool[2] = Flying(gPlayerX + 14 + 7.5f, gPlayerY + 24 - 110 * 0.125f);
  Boss8Bomb4Move();
  EXPECT_EQ(gPlayerAlive, 0);
  EXPECT_EQ(gBoss8Bomb4Pool[2].x - gPlayerX, 11.5f);
  EXPECT_EQ(gBoss8Bomb4Pool[2].active, 1);  // the bomb falls on

  // Member 1 is tested after two steps: dx 13.25 then (no touch), 15 once the move ends.
  gPlayerAlive = 1;
  ParkRecord(gBoss8Bomb4Pool[2]);
  gBoss8Bomb4Pool[1] = Flying(gPlayerX + 13.25f - 1.75f, gPlayerY + 24 - 110 * 0.125f);
  Boss8Bomb4Move();
  EXPECT_EQ(gBoss8Bomb4Pool[1].x - gPlayerX, 15);
  EXPECT_EQ(gPlayerAlive, 1);
}

TEST_F(ExtraBossBombs, BombsLeaveBelowY480OrUnderABomb) {
  gPlayerAlive = 0;
  gFrameSeconds = 0.0f;
  gBoss7Bomb2APool[0] = Flying(-900, 480);    // exactly on the line and far left: stays
  gBoss7Bomb2APool[1] = Flying(100, 480.1f);  // past it: parked
  Boss7Bomb2AMove();
  EXPECT_EQ(gBoss7Bomb2APool[0].active, 1);
  EXPECT_EQ(gBoss7Bomb2APool[1].active, 0);
  EXPECT_EQ(gBoss7Bomb2APool[1].x, kParkX);
  EXPECT_EQ(gBoss7Bomb2APool[1].y, kParkY);

  // The 800 x 600 screen parks them at the same line.
  Open(kStdProfile);
  gPlayerAlive = 0;
  gFrameSeconds = 0.0f;
  gBoss7Bomb2APool[1] = Flying(100, 480.1f);
  Boss7Bomb2AMove();
  EXPECT_EQ(gBoss7Bomb2APool[1].active, 0);

  // Launched under a running bomb, a group is parked by the same frame's move.
  gBombActive = 1;
  gPlayerAlive = 1;
  gBoss8.x = gPlayerX - 232 + 20;
  gBoss8.y = gPlayerY - 200 + 25;  // would touch the ship
  Boss8Bomb4Fire();
  Boss8Bomb4Move();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(gBoss8Bomb4Pool[i].active, 0) << i;
  EXPECT_EQ(gPlayerAlive, 1);
}

TEST_F(ExtraBossBombs, Bosses4And5DrawStillBombsAndBosses6To8AnimateSixteenCells) {
  // After the reset every animated member starts at a cell from 0 to 9.
  for (BulletSlot& r : gBoss7Bomb3EPool) {
    EXPECT_GE(r.animFrame, 0);
    EXPECT_LE(r.animFrame, 9);
  }
  gBoss5Bomb2APool[1] = Flying(300, 200);
  gBoss5Bomb2APool[1].animFrame = 3;
  Boss5Bomb2ADraw();
  EXPECT_EQ(MarkAt(300, 200), MarkOf(gImgVAL13));
  EXPECT_EQ(gBoss5Bomb2APool[1].animFrame, 3);

  gBoss6Bomb4Pool[2] = Flying(100, 120);
  gBoss6Bomb4Pool[2].animFrame = 14;
  gBoss6Bomb4Pool[3].animFrame = 15;  // parked: drawn off screen, animated all the same
  for (int cell : {14, 15, 0, 1}) {
    gvDraw::Clear();
    Boss6Bomb4Draw();
    EXPECT_EQ(MarkAt(100, 120), MarkOf(gImgVAL1, cell));
  }
  EXPECT_EQ(gBoss6Bomb4Pool[3].animFrame, 3);
}

TEST_F(ExtraBossBombs, TheDoubleMoveOfABoostedFrameFallsAndDriftsTwice) {
  gPlayerAlive = 0;
  gBoss5.x = 0;
  gBoss5.y = 0;
  Boss5Bomb3CFire();
  Boss5Bomb3CMove();
  Boss5Bomb3CMove();
  EXPECT_EQ(gBoss5Bomb3CPool[0].x, 232 - 2 * 3 * 13 * 0.125f);
  EXPECT_EQ(gBoss5Bomb3CPool[1].x, 232);  // the middle one falls straight down
  EXPECT_EQ(gBoss5Bomb3CPool[2].x, 232 + 2 * 3 * 13 * 0.125f);
  EXPECT_EQ(gBoss5Bomb3CPool[1].y, 150 + 2 * 120 * 0.125f);
}

}  // namespace
}  // namespace enemytest
