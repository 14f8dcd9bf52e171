// The ship's box of the drop pairs, one table over the families of bosses 1 to 7: a record
// on the box's edge ends the ship, half a pixel past it does not, and the record flies on.
// Each record is placed one frame step back along its flight (and its split drift), so the
// move lands it on the spot before it tests the ship.
#include <span>

#include "families/bosses/twin_drops.h"
#include "families/extra_bosses/twin_drops.h"
#include "shapes/enemies/family.h"
#include "tests/harness/enemy_fixture.h"
#include "tests/harness/flying.h"

namespace enemytest {
namespace {

using DropPairFamily = EnemyTest;

struct BoxRow {
  const char* name;
  std::span<BulletSlot> pool;
  void (*move)();
  ContactBox box;
  int record;          // the record placed; every other one parked
  float backX, backY;  // how far one frame step of 1/8 s moves it
};

constexpr ContactBox kBig{0, 20, 0, 20};
constexpr ContactBox kSmall{10, 30, 20, 30};
constexpr ContactBox kWide{-10, 30, 0, 30};

const BoxRow kBoxRows[] = {
    // Bosses 1 to 3: record 0; the falling pairs move down, boss 3's fly left, and boss 1's
    // split drop's even record drifts 15 px left as well.
    {"Boss1TwinDrop", gBoss1TwinDropPool, Boss1TwinDropMove, kBig, 0, 0, 280.0f / 8},
    {"Boss1SplitDrop", gBoss1SplitDropPool, Boss1SplitDropMove, kBig, 0, -15, 250.0f / 8},
    {"Boss1SmallTwinDropA", gBoss1SmallTwinDropAPool, Boss1SmallTwinDropAMove, kSmall, 0, 0, 25},
    {"Boss1SmallTwinDropB", gBoss1SmallTwinDropBPool, Boss1SmallTwinDropBMove, kSmall, 0, 0, 25},
    {"Boss2TwinDropA", gBoss2TwinDropAPool, Boss2TwinDropAMove, kWide, 0, 0, 25},
    {"Boss2TwinDropB", gBoss2TwinDropBPool, Boss2TwinDropBMove, kWide, 0, 0, 25},
    {"Boss3TwinDropA", gBoss3TwinDropAPool, Boss3TwinDropAMove, kWide, 0, -25, 0},
    {"Boss3TwinDropB", gBoss3TwinDropBPool, Boss3TwinDropBMove, kWide, 0, -25, 0},
    // Bosses 4, 6 and 7: record 1, the right bullet of its pair, falling and drifting right.
    {"Boss4TwinDropA", gBoss4TwinDropAPool, Boss4TwinDropAMove, kWide, 1, 0, 25},
    {"Boss4TwinDropB", gBoss4TwinDropBPool, Boss4TwinDropBMove, kWide, 1, 0, 25},
    {"Boss4SplitDrop", gBoss4SplitDropPool, Boss4SplitDropMove, kWide, 1, 20.0f / 8, 25},
    {"Boss6TwinDropA", gBoss6TwinDropAPool, Boss6TwinDropAMove, kWide, 1, 0, 25},
    {"Boss6TwinDropB", gBoss6TwinDropBPool, Boss6TwinDropBMove, kWide, 1, 0, 25},
    {"Boss7TwinDrop", gBoss7TwinDropPool, Boss7TwinDropMove, kBig, 1, 0, 280.0f / 8},
    {"Boss7SplitDrop", gBoss7SplitDropPool, Boss7SplitDropMove, kBig, 1, 120.0f / 8, 250.0f / 8},
};

TEST_F(DropPairFamily, TheShipsBoxIncludesItsBounds) {
  for (const BoxRow& row : kBoxRows) {
    SCOPED_TRACE(row.name);
    const ContactBox& b = row.box;
    const struct {
      float dx, dy;
      bool kills;
    } cases[] = {{b.xlo, b.ylo, true},         {b.xhi, b.yhi, true},
                 {b.xlo - 0.5f, b.ylo, false}, {b.xhi + 0.5f, b.yhi, false},
                 {b.xlo, b.ylo - 0.5f, false}, {b.xhi, b.yhi + 0.5f, false}};
    for (const auto& c : cases) {
      gPlayerAlive = 1;
      for (BulletSlot& r : row.pool) r = BulletSlot{0, 0, -500, 2550, 0, 0, 0};
      BulletSlot& r = row.pool[row.record];
      r = Flying(gPlayerX + c.dx - row.backX, gPlayerY + c.dy - row.backY);
      row.move();
      EXPECT_EQ(gPlayerAlive, c.kills ? 0 : 1) << c.dx << ", " << c.dy;
      EXPECT_EQ(r.active, 1);  // it flies on
      // Landed on the spot the case names.
      EXPECT_EQ(r.x, gPlayerX + c.dx) << c.dx << ", " << c.dy;
      EXPECT_EQ(r.y, gPlayerY + c.dy) << c.dx << ", " << c.dy;
    }
  }
  // The wide box reaches 10 px left of the bullet: a ship 10 px to its right is hit.
  EXPECT_EQ(kWide.xlo, -10.0f);
}

}  // namespace
}  // namespace enemytest
