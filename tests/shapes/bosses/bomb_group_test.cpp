// The ship's box of the bomb groups, one table over a family of boss 1 and one of boss 6: a
// bomb on the box's edge ends the ship, a little past it does not, and the bomb falls on.
// Boss 1's bomb is placed one frame step above the spot, so its move lands it there before it
// tests the ship; boss 6's runs a frame of no time, so it stays where the case puts it.
#include <span>

#include "families/bosses/bombs.h"
#include "families/extra_bosses/bombs.h"
#include "shapes/enemies/family.h"
#include "tests/harness/enemy_fixture.h"
#include "tests/harness/flying.h"

namespace enemytest {
namespace {

using BombGroupShape = EnemyTest;

struct BoxRow {
  const char* name;
  std::span<BulletSlot> pool;
  void (*move)();
  int record;
  float frameSeconds;
  float backY;  // how far the frame's fall moves the bomb
};

const BoxRow kBoxRows[] = {
    {"Boss1Bomb3", gBoss1Bomb3Pool, Boss1Bomb3Move, 1, 0.125f,
     220.0f / 8},  // record 1 does not step
    {"Boss6Bomb3A", gBoss6Bomb3APool, Boss6Bomb3AMove, 0, 0.0f, 0},
};

TEST_F(BombGroupShape, TheShipsBoxIncludesItsBounds) {
  const ContactBox& b = kBulletBox;
  const float midX = (b.xlo + b.xhi) / 2, midY = (b.ylo + b.yhi) / 2;
  const struct {
    float dx, dy;
    bool kills;
  } cases[] = {
      {b.xlo, b.ylo, true},
      {b.xhi, b.yhi, true},
      {b.xlo, b.yhi, true},
      {b.xhi, b.ylo, true},
      {midX, midY, true},
      {b.xlo - 0.1f, midY, false},
      {b.xhi + 0.1f, midY, false},
      {midX, b.ylo - 0.5f, false},
      {midX, b.yhi + 0.5f, false},
      {b.xlo + 6, b.ylo - 0.1f, false},
      {b.xlo + 6, b.yhi + 0.1f, false},
  };
  for (const BoxRow& row : kBoxRows) {
    SCOPED_TRACE(row.name);
    gFrameSeconds = row.frameSeconds;
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
      gPlayerAlive = 1;
      BulletSlot& r = row.pool[row.record];
      r = Flying(gPlayerX + c.dx, gPlayerY + c.dy - row.backY);
      row.move();
      EXPECT_EQ(gPlayerAlive, c.kills ? 0 : 1);
      EXPECT_EQ(r.active, 1);  // it falls on
      EXPECT_NEAR(r.y, gPlayerY + c.dy, 1e-3f);
      ParkRecord(r);
    }
  }
}

}  // namespace
}  // namespace enemytest
