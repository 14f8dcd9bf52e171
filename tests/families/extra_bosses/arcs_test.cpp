// The arc volleys of bosses 6 and 7: ten groups on a 150-call clock, each leaving whole as a
// bowl under the boss, the relaunch of a group whose members partly still fly, the fall with
// the outer members drifting outward (parked ones too), the exit below 480, the bomb, and the
// ship's box that leaves out dx and dy of 0.
#include <map>
#include <vector>

#include "families/extra_bosses/arcs.h"
#include "tests/families/extra_bosses/boss_place.h"
#include "tests/harness/aimed_fixture.h"
#include "tests/harness/flying.h"

namespace enemytest {
namespace {

using ExtraArcs = EnemyTest;

struct Pool {
  const char* name;
  BulletSlot* pool;
  int boss;
  void (*schedule)();
  void (*fire)(int, int);
  void (*move)();
  float centre;  // from the boss's x
  float spread;  // px/s the outer members move outward
};

std::vector<Pool> Pools() {
  return {
      {"Boss6Arc5A", gBoss6Arc5APool, 6, Boss6Arc5ASchedule, Boss6Arc5AFire, Boss6Arc5AMove, 120,
       200},
      {"Boss6Arc5B", gBoss6Arc5BPool, 6, Boss6Arc5BSchedule, Boss6Arc5BFire, Boss6Arc5BMove, 320,
       100},
      {"Boss7Arc5A", gBoss7Arc5APool, 7, Boss7Arc5ASchedule, Boss7Arc5AFire, Boss7Arc5AMove, 120,
       100},
      {"Boss7Arc5B", gBoss7Arc5BPool, 7, Boss7Arc5BSchedule, Boss7Arc5BFire, Boss7Arc5BMove, 360,
       100},
  };
}

constexpr float kRowX[] = {-44, -22, 0, 22, 44};
constexpr float kRowY[] = {50, 73, 80, 73, 50};

TEST_F(ExtraArcs, GroupsFollowTenCallsApartAndComeBackAfter150) {
  std::map<int, std::vector<int>> want;
  for (int g = 0; g < 10; ++g) want[10 * (g + 1)] = Records(5 * g, 5);
  for (int g = 0; g < 10; ++g) want[150 + 10 * (g + 1)] = Records(5 * g, 5);
  want[310] = Records(0, 5);  // group 0 again, 60 calls after group 9
  for (const Pool& p : Pools()) {
    EXPECT_EQ(Launches(p.pool, 50, p.schedule, 315), want) << p.name;
    EXPECT_EQ(p.pool[0].scheduleTimer, 15) << p.name;
  }
}

TEST_F(ExtraArcs, AGroupLeavesAsABowlUnderTheBoss) {
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    PlaceBoss(p.boss, 100, 60);
    for (int i = 0; i < 20; ++i) p.schedule();  // group 1: records 5 to 9
    for (int m = 0; m < 5; ++m) {
      const BulletSlot& r = p.pool[5 + m];
      EXPECT_EQ(r.active, 1) << m;
      EXPECT_EQ(r.x, 100 + p.centre + kRowX[m]) << m;
      EXPECT_EQ(r.y, 60 + kRowY[m]) << m;
    }
    // 22 px apart, the middle one 30 below the outer ones and 7 below its neighbours.
    EXPECT_EQ(p.pool[7].y - p.pool[5].y, 30.0f);
    EXPECT_EQ(p.pool[7].y - p.pool[6].y, 7.0f);
    EXPECT_EQ(p.pool[6].x - p.pool[5].x, 22.0f);
  }
}

TEST_F(ExtraArcs, ARelaunchPutsTheWholeGroupBackOnTheRow) {
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    PlaceBoss(p.boss, 200, 10);
    // Members 1 and 3 of group 2 still fly when its tick comes: the three parked ones leave,
    // and all five stand on the launch row again.
    p.pool[11] = Flying(5, 400);
    p.pool[13] = Flying(6, 410);
    for (int i = 0; i < 30; ++i) p.schedule();
    for (int m = 0; m < 5; ++m) {
      EXPECT_EQ(p.pool[10 + m].active, 1) << m;
      EXPECT_EQ(p.pool[10 + m].x, 200 + p.centre + kRowX[m]) << m;
      EXPECT_EQ(p.pool[10 + m].y, 10 + kRowY[m]) << m;
    }
    // With all five in flight the group's tick changes nothing.
    PlaceBoss(p.boss, 0, 0);
    p.fire(12, 10);
    EXPECT_EQ(p.pool[12].x, 200 + p.centre);
    // Indices that name no record or no whole group do nothing.
    p.fire(50, 45);
    p.fire(49, 46);
    p.fire(-1, 45);
    p.fire(45, -1);
    for (int i = 45; i < 50; ++i) EXPECT_EQ(p.pool[i].active, 0) << i;
  }
}

TEST_F(ExtraArcs, TheGroupFallsWhileItsOuterMembersDriftOutward) {
  gPlayerAlive = 0;
  gFrameSeconds = 0.25f;
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    PlaceBoss(p.boss, 100, 0);
    for (int i = 0; i < 10; ++i) p.schedule();
    for (int f = 0; f < 4; ++f) p.move();  // one second
    for (int m = 0; m < 5; ++m) {
      const float out = m == 0 ? -p.spread : m == 4 ? p.spread : 0;
      EXPECT_EQ(p.pool[m].x, 100 + p.centre + kRowX[m] + out) << m;
      EXPECT_EQ(p.pool[m].y, kRowY[m] + 180) << m;
      EXPECT_EQ(p.pool[m].vy, 180.0f) << m;
    }
    // Parked records drift too; Fire sets their x anew.
    EXPECT_EQ(p.pool[45].x, -500 - p.spread);
    EXPECT_EQ(p.pool[49].x, -500 + p.spread);
    EXPECT_EQ(p.pool[47].x, -500.0f);
    EXPECT_EQ(p.pool[49].y, 2550.0f);
  }
}

TEST_F(ExtraArcs, BulletsLeaveOnlyBelow480AndUnderABomb) {
  gPlayerAlive = 0;
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    p.pool[7] = Flying(300, 480 - 22.5f);
    p.move();
    EXPECT_EQ(p.pool[7].y, 480.0f);
    EXPECT_EQ(p.pool[7].active, 1);
    p.move();
    EXPECT_EQ(p.pool[7].active, 0);
    EXPECT_EQ(p.pool[7].y, 2550.0f);

    // A group launched under a bomb is parked in the same frame, before it can be drawn.
    gBombActive = 1;
    for (int i = 0; i < 10; ++i) p.schedule();
    p.move();
    for (int m = 0; m < 5; ++m) EXPECT_EQ(p.pool[m].active, 0) << m;
    gBombActive = 0;
  }
}

TEST_F(ExtraArcs, TheShipsBoxIncludesItsBoundsButNotTheShipsCorner) {
  const struct {
    float dx, dy;
    bool kills;
  } cases[] = {{10, 20, true},     {30, 30, true},     {9.5f, 20, false}, {30.5f, 30, false},
               {10, 19.5f, false}, {10, 30.5f, false}, {0, 0, false}};
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    for (const auto& c : cases) {
      gPlayerAlive = 1;
      // The middle member, which keeps its x, one frame above the spot.
      p.pool[2] = Flying(gPlayerX + c.dx, gPlayerY + c.dy - 22.5f);
      p.move();
      EXPECT_EQ(gPlayerAlive, c.kills ? 0 : 1) << c.dx << ", " << c.dy;
      EXPECT_EQ(p.pool[2].active, 1);
    }
  }
}

}  // namespace
}  // namespace enemytest
