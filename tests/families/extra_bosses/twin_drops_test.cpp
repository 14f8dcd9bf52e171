// The twin and split drops of bosses 4, 6 and 7: when each pair leaves on its pool's clock
// and again after the wrap (boss 7 never sends pairs 8 and 9), where Fire puts a pair from
// the boss's corner, the fall with its exit below 480 on both screens, the split drift of
// flying and parked records, and the bomb. The ship's boxes are tested with the shape's
// (tests/shapes/bosses/drop_pair_family_test.cpp).
#include <map>
#include <vector>

#include "families/extra_bosses/twin_drops.h"
#include "play/assets.h"
#include "tests/families/extra_bosses/boss_place.h"
#include "tests/harness/aimed_fixture.h"
#include "tests/harness/flying.h"

namespace enemytest {
namespace {

using ExtraTwinDrops = EnemyTest;

struct Pool {
  const char* name;
  BulletSlot* pool;
  int boss;
  void (*schedule)();
  void (*fire)(int, int);
  void (*move)();
  void (*draw)();
  int period;
  std::vector<int> ticks;  // of pairs 0 onward; pairs past the list never leave
  float left, right, y;    // launch offsets from the boss's corner
  float speed;             // px/s downward
  float drift;             // px/s each way of a split pair, 0 for twin drops
  ContactBox box;
};

const std::vector<int> kTenTicks = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
const std::vector<int> kEightTicks = {10, 20, 30, 70, 80, 90, 130, 140};
constexpr ContactBox kWide{-10, 30, 0, 30};
constexpr ContactBox kNarrow{0, 20, 0, 20};

std::vector<Pool> Pools() {
  return {
      {"Boss4TwinDropA", gBoss4TwinDropAPool, 4, Boss4TwinDropASchedule, Boss4TwinDropAFire,
       Boss4TwinDropAMove, Boss4TwinDropADraw, 140, kTenTicks, 120, 280, 200, 200, 0, kWide},
      {"Boss4TwinDropB", gBoss4TwinDropBPool, 4, Boss4TwinDropBSchedule, Boss4TwinDropBFire,
       Boss4TwinDropBMove, Boss4TwinDropBDraw, 140, kTenTicks, 100, 300, 180, 200, 0, kWide},
      {"Boss4SplitDrop", gBoss4SplitDropPool, 4, Boss4SplitDropSchedule, Boss4SplitDropFire,
       Boss4SplitDropMove, Boss4SplitDropDraw, 140, kTenTicks, 80, 320, 180, 200, 20, kWide},
      {"Boss6TwinDropA", gBoss6TwinDropAPool, 6, Boss6TwinDropASchedule, Boss6TwinDropAFire,
       Boss6TwinDropAMove, Boss6TwinDropADraw, 140, kTenTicks, 110, 310, 200, 200, 0, kWide},
      {"Boss6TwinDropB", gBoss6TwinDropBPool, 6, Boss6TwinDropBSchedule, Boss6TwinDropBFire,
       Boss6TwinDropBMove, Boss6TwinDropBDraw, 140, kTenTicks, 70, 350, 180, 200, 0, kWide},
      {"Boss7TwinDrop", gBoss7TwinDropPool, 7, Boss7TwinDropSchedule, Boss7TwinDropFire,
       Boss7TwinDropMove, Boss7TwinDropDraw, 150, kEightTicks, 150, 310, 130, 280, 0, kNarrow},
      {"Boss7SplitDrop", gBoss7SplitDropPool, 7, Boss7SplitDropSchedule, Boss7SplitDropFire,
       Boss7SplitDropMove, Boss7SplitDropDraw, 150, kEightTicks, 150, 310, 130, 250, 120, kNarrow},
  };
}

// The launches a pool's clock should give over `calls` calls: pair p at its tick in every
// round of the clock.
std::map<int, std::vector<int>> PairLaunches(const Pool& p, int calls) {
  std::map<int, std::vector<int>> want;
  for (int round = 0; round * p.period < calls; ++round) {
    for (std::size_t k = 0; k < p.ticks.size(); ++k) {
      const int call = round * p.period + p.ticks[k];
      if (call <= calls) want[call] = Records(static_cast<int>(2 * k), 2);
    }
  }
  return want;
}

TEST_F(ExtraTwinDrops, PairsLeaveAtTheirTicksAndAgainAfterTheWrap) {
  // Boss 7's pools have no tick for pairs 8 and 9: records 16 to 19 never fly.
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    PlaceBoss(p.boss, 200, 50);
    const int calls = 2 * p.period + 25;
    EXPECT_EQ(Launches(p.pool, 20, p.schedule, calls), PairLaunches(p, calls));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(p.pool[i].scheduleTimer, calls % p.period) << i;
  }
}

TEST_F(ExtraTwinDrops, TheClockCountsCallsNotFrames) {
  // Between the timetable's windows nothing calls Schedule: the frames moved and drawn
  // meanwhile do not bring the next pair nearer.
  PlaceBoss(4, 100, 20);
  for (int i = 0; i < 15; ++i) Boss4TwinDropASchedule();
  gPlayerAlive = 0;
  for (int i = 0; i < 40; ++i) {
    Boss4TwinDropAMove();
    Boss4TwinDropADraw();
  }
  EXPECT_EQ(gBoss4TwinDropAPool[2].active, 0);
  for (int i = 0; i < 5; ++i) Boss4TwinDropASchedule();
  EXPECT_EQ(gBoss4TwinDropAPool[2].active, 1);
  EXPECT_EQ(gBoss4TwinDropAPool[3].active, 1);
}

TEST_F(ExtraTwinDrops, APairLeavesSideBySideUnderTheBoss) {
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    PlaceBoss(p.boss, 210, 35);
    for (int i = 0; i < 10; ++i) p.schedule();
    const BulletSlot& l = p.pool[0];
    const BulletSlot& r = p.pool[1];
    EXPECT_EQ(l.active, 1);
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(l.x, 210 + p.left);
    EXPECT_EQ(r.x, 210 + p.right);
    EXPECT_EQ(l.y, 35 + p.y);
    EXPECT_EQ(r.y, 35 + p.y);

    // The boss's corner is read when the pair is fired, not afterwards.
    PlaceBoss(p.boss, 0, 0);
    EXPECT_EQ(l.x, 210 + p.left);
  }
}

TEST_F(ExtraTwinDrops, FireMovesTheFlyingPartnerAcrossButLeavesItsHeight) {
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    PlaceBoss(p.boss, 100, 40);
    p.pool[4] = Flying(11, 222);
    p.fire(5, 4);
    EXPECT_EQ(p.pool[5].active, 1);
    EXPECT_EQ(p.pool[5].x, 100 + p.right);
    EXPECT_EQ(p.pool[5].y, 40 + p.y);
    EXPECT_EQ(p.pool[4].x, 100 + p.left);
    EXPECT_EQ(p.pool[4].y, 222.0f);

    // A record still falling is not launched again, and its partner stays put too.
    PlaceBoss(p.boss, 300, 90);
    p.fire(5, 4);
    p.fire(4, 4);
    EXPECT_EQ(p.pool[4].x, 100 + p.left);
    EXPECT_EQ(p.pool[5].x, 100 + p.right);
    EXPECT_EQ(p.pool[5].y, 40 + p.y);

    // Indices that name no record or no whole pair do nothing.
    p.fire(20, 18);
    p.fire(19, 19);
    p.fire(-1, 0);
    p.fire(0, -1);
    EXPECT_EQ(p.pool[0].active, 0);
    EXPECT_EQ(p.pool[18].active, 0);
    EXPECT_EQ(p.pool[19].active, 0);
  }
}

TEST_F(ExtraTwinDrops, PairsFallTogetherAndLeaveOnlyBelow480OnBothScreens) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    Open(*profile);
    gPlayerAlive = 0;
    for (const Pool& p : Pools()) {
      SCOPED_TRACE(p.name);
      const float step = p.speed / 8;
      p.pool[2] = Flying(300, 480 - 2 * step);
      p.pool[3] = Flying(400, 480 - 2 * step);
      p.move();
      EXPECT_EQ(p.pool[2].vy, p.speed);
      EXPECT_EQ(p.pool[2].y, 480 - step);
      p.move();  // exactly on 480: still falling
      EXPECT_EQ(p.pool[2].active, 1);
      EXPECT_EQ(p.pool[3].active, 1);
      EXPECT_EQ(p.pool[2].y, 480.0f);
      p.move();
      for (int i : {2, 3}) {
        EXPECT_EQ(p.pool[i].active, 0) << i;
        EXPECT_EQ(p.pool[i].x, -500.0f) << i;
        EXPECT_EQ(p.pool[i].y, 2550.0f) << i;
      }
    }
  }
}

TEST_F(ExtraTwinDrops, SplitPairsDriftApartFlyingOrParked) {
  gPlayerAlive = 0;
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    const float d = p.drift / 8;  // one frame of 0.125 s
    p.pool[2] = Flying(300, 100);
    p.pool[3] = Flying(460, 100);
    p.move();
    EXPECT_EQ(p.pool[2].x, 300 - d);
    EXPECT_EQ(p.pool[3].x, 460 + d);
    EXPECT_EQ(p.pool[2].y, 100 + p.speed / 8);  // and they fall as the twins do
    EXPECT_EQ(p.pool[0].x, -500 - d);           // parked records drift as well
    EXPECT_EQ(p.pool[1].x, -500 + d);
    EXPECT_EQ(p.pool[1].y, 2550.0f);
  }
}

TEST_F(ExtraTwinDrops, APairLaunchedUnderABombIsGoneBeforeItIsDrawn) {
  gBombActive = 1;
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    PlaceBoss(p.boss, gPlayerX - p.left, gPlayerY - p.y);  // the left bullet on the ship
    for (int i = 0; i < 10; ++i) p.schedule();
    EXPECT_EQ(p.pool[0].active, 1);
    p.move();
    EXPECT_EQ(p.pool[0].active, 0);
    EXPECT_EQ(p.pool[1].active, 0);
    EXPECT_EQ(p.pool[0].y, 2550.0f);
    EXPECT_EQ(gPlayerAlive, 1);
  }
}

TEST_F(ExtraTwinDrops, DrawShowsEveryRecordFromTheUnloadedSheet) {
  // The sheet is never loaded: every blit reads engine object 0 and shows nothing, and
  // drawing changes no record.
  EXPECT_EQ(gImgTwinDrop, 0);
  for (const Pool& p : Pools()) {
    p.pool[0] = Flying(300, 200);
    p.pool[1] = Flying(340, 200);
    p.draw();
    EXPECT_EQ(p.pool[0].x, 300.0f) << p.name;
    EXPECT_EQ(p.pool[0].active, 1) << p.name;
  }
  for (int d = 0; d < 80; d += 5) {
    EXPECT_EQ(harness::BackBufferPixel(300 + d, 200 + d / 2), 0u) << d;
  }
}

}  // namespace
}  // namespace enemytest
