// The bosses' drop pairs: when each pair leaves on its family's clock (boss 1's twin and split
// drops never send pairs 8 and 9), where Fire puts a pair (both records, the partner even in
// flight; nothing at all for a busy record or an index outside the pool), the fall and the
// leftward flight with their exits and the bomb, the split drift and the draw. The ship's
// boxes are tested with the shape's (tests/shapes/bosses/drop_pair_family_test.cpp).
#include <utility>
#include <vector>

#include "families/bosses/core.h"
#include "families/bosses/twin_drops.h"
#include "shapes/enemies/family.h"
#include "tests/harness/enemy_fixture.h"
#include "tests/harness/flying.h"

namespace enemytest {
namespace {

using TwinDrops = EnemyTest;

enum class Boss { k1, k2, k3 };

struct Family {
  const char* name;
  BulletSlot* pool;
  Boss boss;
  void (*schedule)();
  void (*fire)(int, int);
  void (*move)();
  void (*draw)();
  int period;
  std::vector<int> ticks;  // of pairs 0 onward; pairs past the list never leave
  float even, odd, own;    // Fire's offsets: across the flight for the pair, along it for one
  bool fliesLeft;
  float speed;
  ContactBox box;
};

const std::vector<int> kEightTicks = {10, 20, 30, 70, 80, 90, 130, 140};
const std::vector<int> kTenTicks = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
constexpr ContactBox kBig{0, 20, 0, 20};
constexpr ContactBox kSmall{10, 30, 20, 30};
constexpr ContactBox kWide{-10, 30, 0, 30};

std::vector<Family> Families() {
  return {
      {"Boss1TwinDrop", gBoss1TwinDropPool, Boss::k1, Boss1TwinDropSchedule, Boss1TwinDropFire,
       Boss1TwinDropMove, Boss1TwinDropDraw, 150, kEightTicks, 120, 280, 130, false, 280, kBig},
      {"Boss1SplitDrop", gBoss1SplitDropPool, Boss::k1, Boss1SplitDropSchedule, Boss1SplitDropFire,
       Boss1SplitDropMove, Boss1SplitDropDraw, 150, kEightTicks, 120, 280, 130, false, 250, kBig},
      {"Boss1SmallTwinDropA", gBoss1SmallTwinDropAPool, Boss::k1, Boss1SmallTwinDropASchedule,
       Boss1SmallTwinDropAFire, Boss1SmallTwinDropAMove, Boss1SmallTwinDropADraw, 140, kTenTicks,
       110, 310, 170, false, 200, kSmall},
      {"Boss1SmallTwinDropB", gBoss1SmallTwinDropBPool, Boss::k1, Boss1SmallTwinDropBSchedule,
       Boss1SmallTwinDropBFire, Boss1SmallTwinDropBMove, Boss1SmallTwinDropBDraw, 140, kTenTicks,
       75, 345, 150, false, 200, kSmall},
      {"Boss2TwinDropA", gBoss2TwinDropAPool, Boss::k2, Boss2TwinDropASchedule, Boss2TwinDropAFire,
       Boss2TwinDropAMove, Boss2TwinDropADraw, 140, kTenTicks, 60, 340, 180, false, 200, kWide},
      {"Boss2TwinDropB", gBoss2TwinDropBPool, Boss::k2, Boss2TwinDropBSchedule, Boss2TwinDropBFire,
       Boss2TwinDropBMove, Boss2TwinDropBDraw, 140, kTenTicks, 30, 370, 160, false, 200, kWide},
      {"Boss3TwinDropA", gBoss3TwinDropAPool, Boss::k3, Boss3TwinDropASchedule, Boss3TwinDropAFire,
       Boss3TwinDropAMove, Boss3TwinDropADraw, 140, kTenTicks, 90, 135, 80, true, 200, kWide},
      {"Boss3TwinDropB", gBoss3TwinDropBPool, Boss::k3, Boss3TwinDropBSchedule, Boss3TwinDropBFire,
       Boss3TwinDropBMove, Boss3TwinDropBDraw, 140, kTenTicks, 30, 230, 150, true, 200, kWide},
  };
}

void PlaceBoss(Boss boss, float x, float y) {
  switch (boss) {
    case Boss::k1:
      gBoss1.x = x;
      gBoss1.y = y;
      break;
    case Boss::k2:
      gBoss2.x = x;
      gBoss2.y = y;
      break;
    case Boss::k3:
      gBoss3.x = x;
      gBoss3.y = y;
      break;
  }
}

TEST_F(TwinDrops, EachPairLeavesAtItsTickOncePerCycle) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    PlaceBoss(f.boss, 200, 50);
    // Every record that starts is noted with its call and parked again at once.
    std::vector<std::pair<int, int>> seen, want;
    const int calls = 2 * f.period + 20;
    for (int call = 1; call <= calls; ++call) {
      f.schedule();
      for (int i = 0; i < 20; ++i) {
        if (f.pool[i].active == 0) continue;
        seen.push_back({call, i});
        f.pool[i].active = 0;
      }
    }
    for (int cycle = 0; cycle * f.period < calls; ++cycle) {
      for (std::size_t k = 0; k < f.ticks.size(); ++k) {
        const int call = cycle * f.period + f.ticks[k];
        if (call > calls) continue;
        want.push_back({call, static_cast<int>(2 * k)});
        want.push_back({call, static_cast<int>(2 * k + 1)});
      }
    }
    EXPECT_EQ(seen, want);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(f.pool[i].scheduleTimer, calls % f.period);
  }
}

// Falling pairs lie side by side, leftward pairs one above the other.
float& Across(const Family& f, BulletSlot& r) { return f.fliesLeft ? r.y : r.x; }
float& Along(const Family& f, BulletSlot& r) { return f.fliesLeft ? r.x : r.y; }

TEST_F(TwinDrops, FiringAnIdleRecordPlacesBothOfItsPairEvenAFlyingPartner) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    PlaceBoss(f.boss, 200, 40);
    const float bossAcross = f.fliesLeft ? 40 : 200;
    const float bossAlong = f.fliesLeft ? 200 : 40;
    BulletSlot& even = f.pool[6];
    BulletSlot& odd = f.pool[7];
    // The partner flies elsewhere; the odd record is fired first.
    even.active = 1;
    even.x = 11;
    even.y = 22;
    f.fire(7, 6);
    EXPECT_EQ(odd.active, 1);
    EXPECT_EQ(Across(f, even), bossAcross + f.even);
    EXPECT_EQ(Across(f, odd), bossAcross + f.odd);
    EXPECT_EQ(Along(f, odd), bossAlong + f.own);
    EXPECT_EQ(Along(f, even), f.fliesLeft ? 11.0f : 22.0f);  // the partner keeps its own

    // A busy record changes nothing, its partner included.
    PlaceBoss(f.boss, 300, 90);
    even.x = 1;
    even.y = 2;
    odd.x = 3;
    odd.y = 4;
    f.fire(7, 6);
    f.fire(6, 6);
    EXPECT_EQ(even.x, 1.0f);
    EXPECT_EQ(even.y, 2.0f);
    EXPECT_EQ(odd.x, 3.0f);
    EXPECT_EQ(odd.y, 4.0f);

    // Indices outside the pool do nothing.
    f.fire(20, 18);
    f.fire(19, 19);
    f.fire(-1, 0);
    EXPECT_EQ(f.pool[18].active, 0);
    EXPECT_EQ(f.pool[19].active, 0);
  }
}

TEST_F(TwinDrops, RecordsFlyAndLeaveOnlyPastTheirExit) {
  gPlayerAlive = 0;
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    const float step = f.speed / 8;
    BulletSlot& r = f.pool[4];
    r = Flying(300, 100);
    f.move();
    if (f.fliesLeft) {
      EXPECT_EQ(r.vx, -f.speed);
      EXPECT_EQ(r.x, 300 - step);
      EXPECT_EQ(r.y, 100.0f);
      r.x = -40 + step;  // lands on x -40: stays
      f.move();
      EXPECT_EQ(r.active, 1);
      f.move();
    } else {
      EXPECT_EQ(r.vy, f.speed);
      EXPECT_EQ(r.y, 100 + step);
      r.y = 480 - step;  // lands on y 480: stays
      f.move();
      EXPECT_EQ(r.active, 1);
      f.move();
    }
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.x, -500.0f);
    EXPECT_EQ(r.y, 2550.0f);
    // Idle records are not moved (the split pairs drift, see below).
    EXPECT_EQ(f.pool[5].y, 2550.0f);
  }
}

TEST_F(TwinDrops, TheFallingPairsLeaveAt480OnTheTallScreenToo) {
  Open(kStdProfile);
  gPlayerAlive = 0;
  BulletSlot& r = gBoss2TwinDropAPool[0];
  r = Flying(300, 480 - 25);
  Boss2TwinDropAMove();
  EXPECT_EQ(r.active, 1);
  Boss2TwinDropAMove();
  EXPECT_EQ(r.active, 0);
}

TEST_F(TwinDrops, ABombParksEveryFlyingRecord) {
  gBombActive = 1;
  for (const Family& f : Families()) {
    f.pool[9] = Flying(gPlayerX, gPlayerY);
    f.move();
    EXPECT_EQ(f.pool[9].active, 0) << f.name;
    EXPECT_EQ(gPlayerAlive, 1) << f.name;
  }
}

TEST_F(TwinDrops, SplitPairsDriftApartParkedOrFlying) {
  BulletSlot(&pool)[20] = gBoss1SplitDropPool;
  pool[2] = Flying(300, 100);
  pool[3] = Flying(460, 100);
  gPlayerAlive = 0;
  Boss1SplitDropMove();
  EXPECT_EQ(pool[2].x, 285.0f);
  EXPECT_EQ(pool[3].x, 475.0f);
  EXPECT_EQ(pool[2].y, 131.25f);
  EXPECT_EQ(pool[0].x, -515.0f);
  EXPECT_EQ(pool[1].x, -485.0f);
  EXPECT_EQ(pool[1].y, 2550.0f);
  // The twin drop's pairs keep their places.
  gBoss1TwinDropPool[2] = Flying(300, 100);
  Boss1TwinDropMove();
  EXPECT_EQ(gBoss1TwinDropPool[2].x, 300.0f);
}

TEST_F(TwinDrops, DrawShowsEveryRecordAndBoss3sCellOfItsSheet) {
  gvDraw::Clear();
  gBoss3TwinDropAPool[0] = Flying(300.5f, 200.75f);
  gBoss3TwinDropBPool[1] = Flying(100, 50);
  gBoss3TwinDropAPool[3].x = 500;  // parked or not, every record is drawn
  gBoss3TwinDropAPool[3].y = 300;
  Boss3TwinDropADraw();
  Boss3TwinDropBDraw();
  EXPECT_EQ(MarkAt(300, 200), MarkOf(gImgBLZBS2_7, 3));
  EXPECT_EQ(MarkAt(100, 50), MarkOf(gImgBLZBS2_7, 3));
  EXPECT_EQ(MarkAt(500, 300), MarkOf(gImgBLZBS2_7, 3));
  // Bosses 1 and 2 draw through the handles that no file fills: engine object 0 shows nothing.
  EXPECT_EQ(gImgSmallDrop, 0);
  EXPECT_EQ(gImgDropSheet, 0);
  gvDraw::Clear();
  for (const Family& f : Families()) {
    if (f.boss == Boss::k3) continue;
    f.pool[0] = Flying(300, 200);
    f.draw();
  }
  for (int d = 0; d < 40; d += 5) EXPECT_EQ(harness::BackBufferPixel(300 + d, 200 + d), 0) << d;
}

}  // namespace
}  // namespace enemytest
