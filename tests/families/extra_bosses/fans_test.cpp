// The fan volleys of bosses 4 to 8: every family's clock (ticks and wrap over two cycles),
// where a group starts and how it opens as it falls, the group heights written again over
// members still falling, the drift of parked records taken in five steps, the exits (bottom
// only, y 480 itself stays), the bomb, and the animated draw. The contact boxes are tested
// with the shape's (tests/shapes/bosses/group_fan_test.cpp).
#include <map>
#include <vector>

#include "families/extra_bosses/bosses.h"
#include "families/extra_bosses/fans.h"
#include "tests/harness/aimed_fixture.h"
#include "tests/harness/flying.h"

namespace enemytest {
namespace {

using ExtraBossFans = EnemyTest;

enum class Look { kPlain, kAnimated, kCells };

struct Fan {
  const char* name;
  BulletSlot (&pool)[50];
  void (*schedule)();
  void (*fire)(int, int);
  void (*move)();
  void (*draw)();
  BossState<>* boss;
  float muzzle, top, fall, groupVx;
  Look look;
  int wrap;
  std::vector<int> ticks;  // groups 0 to 9
};

std::vector<int> Every(int step) {
  std::vector<int> t;
  for (int k = 1; k <= 10; ++k) t.push_back(step * k);
  return t;
}

#define FAN(F, boss) #F, g##F##Pool, F##Schedule, F##Fire, F##Move, F##Draw, &boss

std::vector<Fan> Fans() {
  const std::vector<int> k4A{10, 20, 30, 40, 50, 80, 90, 100, 120, 130};
  const std::vector<int> k4BC{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
  const std::vector<int> k4DE{10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
  const std::vector<int> k7DE{10, 20, 30, 40, 100, 110, 120, 180, 190, 200};
  return {
      {FAN(Boss4FanDrop5A, gBoss4), 210, 60, 210, 0, Look::kPlain, 150, k4A},
      {FAN(Boss4FanDrop5B, gBoss4), 180, 30, 250, 30, Look::kAnimated, 140, k4BC},
      {FAN(Boss4FanDrop5C, gBoss4), 240, 30, 250, -30, Look::kAnimated, 140, k4BC},
      {FAN(Boss4FanDrop5D, gBoss4), 150, 60, 110, 90, Look::kPlain, 170, k4DE},
      {FAN(Boss4FanDrop5E, gBoss4), 270, 60, 110, -90, Look::kPlain, 170, k4DE},
      {FAN(Boss4FanDrop5F, gBoss4), 90, 30, 280, 0, Look::kPlain, 720, Every(60)},
      {FAN(Boss4FanDrop5G, gBoss4), 330, 30, 280, 0, Look::kPlain, 720, Every(60)},
      {FAN(Boss5FanDrop5A, gBoss5), 170, 90, 155, 0, Look::kCells, 140, Every(10)},
      {FAN(Boss5FanDrop5B, gBoss5), 110, 60, 155, 0, Look::kCells, 150, Every(10)},
      {FAN(Boss5FanDrop5C, gBoss5), 230, 60, 155, 0, Look::kCells, 150, Every(10)},
      {FAN(Boss5FanDrop5D, gBoss5), 160, 60, 120, 100, Look::kAnimated, 150, Every(10)},
      {FAN(Boss5FanDrop5E, gBoss5), 200, 60, 120, -100, Look::kAnimated, 150, Every(10)},
      {FAN(Boss5FanDrop5F, gBoss5), 130, 60, 120, 0, Look::kAnimated, 330, Every(30)},
      {FAN(Boss5FanDrop5G, gBoss5), 230, 60, 120, 0, Look::kAnimated, 330, Every(30)},
      {FAN(Boss6FanDrop5A, gBoss6), 220, 110, 130, 0, Look::kAnimated, 330, Every(30)},
      {FAN(Boss6FanDrop5B, gBoss6), 170, 60, 120, 0, Look::kCells, 860, Every(80)},
      {FAN(Boss6FanDrop5C, gBoss6), 250, 60, 120, 0, Look::kCells, 860, Every(80)},
      {FAN(Boss6FanDrop5D, gBoss6), 90, 60, 120, 0, Look::kCells, 860, Every(80)},
      {FAN(Boss6FanDrop5E, gBoss6), 330, 60, 120, 0, Look::kCells, 860, Every(80)},
      {FAN(Boss7FanDrop5A, gBoss7), 240, 110, 130, 0, Look::kAnimated, 230, Every(20)},
      {FAN(Boss7FanDrop5B, gBoss7), 200, 60, 120, 0, Look::kCells, 860, Every(80)},
      {FAN(Boss7FanDrop5C, gBoss7), 260, 60, 120, 0, Look::kCells, 860, Every(80)},
      {FAN(Boss7FanDrop5D, gBoss7), 110, 60, 120, 0, Look::kCells, 260, k7DE},
      {FAN(Boss7FanDrop5E, gBoss7), 350, 60, 120, 0, Look::kCells, 260, k7DE},
      {FAN(Boss8FanDrop5A, gBoss8), 230, 110, 130, 0, Look::kPlain, 230, Every(20)},
      {FAN(Boss8FanDrop5B, gBoss8), 180, 60, 120, 0, Look::kCells, 660, Every(60)},
      {FAN(Boss8FanDrop5C, gBoss8), 260, 60, 120, 0, Look::kCells, 660, Every(60)},
      {FAN(Boss8FanDrop5D, gBoss8), 100, 60, 120, 0, Look::kCells, 660, Every(60)},
      {FAN(Boss8FanDrop5E, gBoss8), 340, 60, 120, 0, Look::kCells, 660, Every(60)},
  };
}

#undef FAN

constexpr float kHeight[5] = {0, 23, 30, 23, 0};
constexpr float kLateral[5] = {-100, -50, 0, 50, 100};

TEST_F(ExtraBossFans, EachGroupLeavesAtItsTickOncePerCycle) {
  for (const Fan& f : Fans()) {
    SCOPED_TRACE(f.name);
    // Two whole cycles: group g at call tick g and again one wrap later, nothing else.
    std::map<int, std::vector<int>> want;
    for (int g = 0; g < 10; ++g) {
      want[f.ticks[g]] = Records(5 * g, 5);
      want[f.ticks[g] + f.wrap] = Records(5 * g, 5);
    }
    EXPECT_EQ(Launches(f.pool, f.schedule, 2 * f.wrap), want);
    // After two whole cycles every counter is back at 0.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(f.pool[i].scheduleTimer, 0) << i;
  }
}

TEST_F(ExtraBossFans, TheCounterKeepsItsValueBetweenWindows) {
  // Nine calls, a pause with moves and draws, then the tenth call fires group 0.
  for (int c = 0; c < 9; ++c) Boss4FanDrop5ASchedule();
  for (int c = 0; c < 20; ++c) {
    Boss4FanDrop5AMove();
    Boss4FanDrop5ADraw();
  }
  EXPECT_EQ(gBoss4FanDrop5APool[0].active, 0);
  Boss4FanDrop5ASchedule();
  for (int i = 0; i < 50; ++i) EXPECT_EQ(gBoss4FanDrop5APool[i].active, i < 5 ? 1 : 0) << i;
}

TEST_F(ExtraBossFans, AGroupStartsAsAColumnAtTheMuzzleAndOpensAsItFalls) {
  gPlayerAlive = 0;
  for (const Fan& f : Fans()) {
    SCOPED_TRACE(f.name);
    f.boss->x = 300;
    f.boss->y = 50;
    for (int i = 5; i < 10; ++i) f.fire(i, 5);  // group 1, as its Schedule fires it
    for (int m = 0; m < 5; ++m) {
      const BulletSlot& r = f.pool[5 + m];
      EXPECT_EQ(r.active, 1);
      EXPECT_EQ(r.x, 300 + f.muzzle);
      EXPECT_EQ(r.y, 50 + f.top + kHeight[m]);
    }
    // One second of moves: each member falls and moves by its own spread plus the group's
    // speed; member 2 only by the group's.
    for (int k = 0; k < 8; ++k) f.move();
    for (int m = 0; m < 5; ++m) {
      const BulletSlot& r = f.pool[5 + m];
      EXPECT_EQ(r.active, 1);
      EXPECT_EQ(r.x, 300 + f.muzzle + kLateral[m] + f.groupVx) << m;
      EXPECT_EQ(r.y, 50 + f.top + kHeight[m] + f.fall) << m;
      EXPECT_EQ(r.vy, f.fall);
      EXPECT_EQ(r.vx, f.groupVx);  // only the drifting families write it; the rest keep 0
    }
    // The other groups stayed parked.
    EXPECT_EQ(f.pool[0].active, 0);
    EXPECT_EQ(f.pool[10].active, 0);
  }
}

TEST_F(ExtraBossFans, TheWorkedVolleyOfBoss4) {
  gPlayerAlive = 0;
  gBoss4.x = 300;
  gBoss4.y = 50;
  for (int c = 0; c < 10; ++c) Boss4FanDrop5ASchedule();
  const float x0[5] = {510, 510, 510, 510, 510};
  const float y0[5] = {110, 133, 140, 133, 110};
  for (int m = 0; m < 5; ++m) {
    EXPECT_EQ(gBoss4FanDrop5APool[m].x, x0[m]);
    EXPECT_EQ(gBoss4FanDrop5APool[m].y, y0[m]);
  }
  for (int k = 0; k < 8; ++k) Boss4FanDrop5AMove();
  const float x1[5] = {410, 460, 510, 560, 610};
  const float y1[5] = {320, 343, 350, 343, 320};
  for (int m = 0; m < 5; ++m) {
    EXPECT_EQ(gBoss4FanDrop5APool[m].x, x1[m]);
    EXPECT_EQ(gBoss4FanDrop5APool[m].y, y1[m]);
  }
}

TEST_F(ExtraBossFans, ARepeatedTickRestartsOnlyFreeMembersButResetsEveryHeight) {
  gPlayerAlive = 0;
  gBoss5.x = 100;
  gBoss5.y = 20;
  // Group 2 of Boss5FanDrop5B: members 0 and 1 still falling, the rest free.
  gBoss5FanDrop5BPool[10] = Flying(40, 300);
  gBoss5FanDrop5BPool[11] = Flying(60, 320);
  for (int i = 10; i < 15; ++i) Boss5FanDrop5BFire(i, 10);
  EXPECT_EQ(gBoss5FanDrop5BPool[10].x, 40);  // falling ones keep x, back at firing height
  EXPECT_EQ(gBoss5FanDrop5BPool[10].y, 80);
  EXPECT_EQ(gBoss5FanDrop5BPool[11].x, 60);
  EXPECT_EQ(gBoss5FanDrop5BPool[11].y, 103);
  for (int i = 12; i < 15; ++i) {
    EXPECT_EQ(gBoss5FanDrop5BPool[i].active, 1);
    EXPECT_EQ(gBoss5FanDrop5BPool[i].x, 210);
  }
  EXPECT_EQ(gBoss5FanDrop5BPool[12].y, 110);

  // A whole group in flight: the Fire changes nothing at all.
  const BulletSlot before = gBoss5FanDrop5BPool[12];
  gBoss5.y = 200;
  Boss5FanDrop5BFire(12, 10);
  EXPECT_EQ(gBoss5FanDrop5BPool[12].y, before.y);
  EXPECT_EQ(gBoss5FanDrop5BPool[12].x, before.x);
}

TEST_F(ExtraBossFans, FireIgnoresIndicesOutsideThePool) {
  for (const auto& [i, first] :
       std::vector<std::pair<int, int>>{{-1, 0}, {50, 45}, {49, 46}, {3, -5}, {0, 1000}}) {
    Boss8FanDrop5BFire(i, first);
  }
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(gBoss8FanDrop5BPool[i].active, 0) << i;
    EXPECT_EQ(gBoss8FanDrop5BPool[i].y, kParkY) << i;
  }
}

TEST_F(ExtraBossFans, ParkedRecordsDriftInFiveEqualStepsPerMove) {
  // An awkward frame time, where five steps round differently from one step of five times
  // the speed.
  gFrameSeconds = 1.0f / 60.0f;
  const float start = 123.4f;
  for (int i = 0; i < 10; ++i) gBoss6FanDrop5APool[i].x = start;
  Boss6FanDrop5AMove();
  const float step[5] = {-20, -10, 0, 10, 20};
  for (int i = 0; i < 10; ++i) {
    float want = start;
    for (int s = 0; s < 5; ++s) want += step[i % 5] * gFrameSeconds;
    if (i % 5 != 2) {
      ASSERT_NE(want, start + 5 * step[i % 5] * gFrameSeconds) << "pick another start";
    }
    EXPECT_EQ(gBoss6FanDrop5APool[i].x, want) << i;
    EXPECT_EQ(gBoss6FanDrop5APool[i].y, kParkY) << i;  // parked: no fall
    EXPECT_EQ(gBoss6FanDrop5APool[i].active, 0);
  }
}

TEST_F(ExtraBossFans, BulletsLeaveOnlyBelowTheBottom) {
  gPlayerAlive = 0;
  gFrameSeconds = 0.0f;
  gBoss7FanDrop5APool[2] = Flying(200, 480);     // exactly on the line: stays
  gBoss7FanDrop5APool[3] = Flying(200, 480.5f);  // past it: parked
  gBoss7FanDrop5APool[4] = Flying(-300, 100);    // past the left edge: falls on
  gBoss7FanDrop5APool[5] = Flying(900, 100);     // past the right edge: falls on
  Boss7FanDrop5AMove();
  EXPECT_EQ(gBoss7FanDrop5APool[2].active, 1);
  EXPECT_EQ(gBoss7FanDrop5APool[3].active, 0);
  EXPECT_EQ(gBoss7FanDrop5APool[3].x, kParkX);
  EXPECT_EQ(gBoss7FanDrop5APool[3].y, kParkY);
  EXPECT_EQ(gBoss7FanDrop5APool[4].active, 1);
  EXPECT_EQ(gBoss7FanDrop5APool[5].active, 1);

  // The 800 x 600 screen has the same bottom line.
  Open(kStdProfile);
  gPlayerAlive = 0;
  gFrameSeconds = 0.0f;
  gBoss7FanDrop5APool[3] = Flying(200, 480.5f);
  Boss7FanDrop5AMove();
  EXPECT_EQ(gBoss7FanDrop5APool[3].active, 0);
}

TEST_F(ExtraBossFans, ABombParksEveryBulletInFlightEvenOneJustFired) {
  gBoss4.x = 100;
  gBoss4.y = 0;
  gBoss4FanDrop5DPool[20] = Flying(100, 100);
  gBombActive = 1;
  Boss4FanDrop5DFire(0, 0);
  Boss4FanDrop5DMove();
  for (int i : {0, 20}) {
    EXPECT_EQ(gBoss4FanDrop5DPool[i].active, 0) << i;
    EXPECT_EQ(gBoss4FanDrop5DPool[i].y, kParkY) << i;
  }
  EXPECT_EQ(gPlayerAlive, 1);
}

TEST_F(ExtraBossFans, AnimatedFansCycleSevenCellsOnEveryRecord) {
  BulletSlot& shown = gBoss7FanDrop5APool[3];
  shown = Flying(100, 50);
  shown.animFrame = 5;
  gBoss7FanDrop5APool[9].animFrame = 2;  // parked: drawn off screen and animated too
  for (int cell : {5, 6, 0, 1, 2, 3, 4, 5}) {
    gvDraw::Clear();
    Boss7FanDrop5ADraw();
    EXPECT_EQ(MarkAt(100, 50), MarkOf(gImgVAL201, cell));
  }
  EXPECT_EQ(shown.animFrame, 6);
  EXPECT_EQ(gBoss7FanDrop5APool[9].animFrame, 3);

  // The still families never touch the frame.
  gBoss4FanDrop5APool[0].animFrame = 4;
  gBoss6FanDrop5BPool[0].animFrame = 4;
  Boss4FanDrop5ADraw();
  Boss6FanDrop5BDraw();
  EXPECT_EQ(gBoss4FanDrop5APool[0].animFrame, 4);
  EXPECT_EQ(gBoss6FanDrop5BPool[0].animFrame, 4);
}

}  // namespace
}  // namespace enemytest
