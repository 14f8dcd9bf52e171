// The contact boxes of the group fans, one table over the families of bosses 1 to 6: a bullet
// on the box's edge ends the ship, half a pixel past it does not, the bullet flies on, and
// with the ship already gone nothing changes. The frame takes no time, so no bullet moves or
// drifts from where the case puts it.
#include <span>

#include "families/bosses/fan_drops.h"
#include "families/bosses/fans.h"
#include "families/extra_bosses/fans.h"
#include "shapes/enemies/family.h"
#include "tests/harness/enemy_fixture.h"
#include "tests/harness/flying.h"

namespace enemytest {
namespace {

using GroupFanShape = EnemyTest;

struct BoxCase {
  const char* name;
  BulletSlot* pool;
  int record;
  void (*move)();
  float dx, dy;
  bool kills;
};

const BoxCase kBoxCases[] = {
    {"fan corner", gBoss2Fan5CPool, 0, Boss2Fan5CMove, 30, 20, true},
    {"fan 30.5 right", gBoss2Fan5CPool, 0, Boss2Fan5CMove, 30.5f, 20, false},
    {"fan 9.5 right", gBoss3FanDrop5APool, 0, Boss3FanDrop5AMove, 9.5f, 25, false},
    {"drop sheet on the corner", gBoss2FanDrop3APool, 0, Boss2FanDrop3AMove, 0, 0, true},
    {"drop sheet 20, 20", gBoss2FanDrop3BPool, 0, Boss2FanDrop3BMove, 20, 20, true},
    {"drop sheet 20.5 right", gBoss2FanDrop3APool, 0, Boss2FanDrop3AMove, 20.5f, 20, false},
    {"small drop 10, 30", gBoss1FanDrop3APool, 0, Boss1FanDrop3AMove, 10, 30, true},
    {"small drop above", gBoss1FanDrop3APool, 0, Boss1FanDrop3AMove, 10, 19.5f, false},
    {"boss 1 seven -10, 0", gBoss1FanDrop7Pool, 0, Boss1FanDrop7Move, -10, 0, true},
    {"boss 1 seven above", gBoss1FanDrop7Pool, 0, Boss1FanDrop7Move, 0, -0.5f, false},
    {"boss 2 seven -10, -10", gBoss2FanDrop7Pool, 0, Boss2FanDrop7Move, -10, -10, true},
    {"boss 2 seven left", gBoss2FanDrop7Pool, 0, Boss2FanDrop7Move, -10.5f, 0, false},
    // Bosses 4 to 6. 20 x 20 bullets: dx 10 to 30, dy 20 to 30.
    {"plain", gBoss4FanDrop5APool, 7, Boss4FanDrop5AMove, 10, 20, true},
    {"plain", gBoss4FanDrop5APool, 7, Boss4FanDrop5AMove, 30, 30, true},
    {"plain", gBoss4FanDrop5APool, 7, Boss4FanDrop5AMove, 9.5f, 25, false},
    {"plain", gBoss4FanDrop5APool, 7, Boss4FanDrop5AMove, 30.5f, 25, false},
    {"plain", gBoss4FanDrop5APool, 7, Boss4FanDrop5AMove, 20, 19.5f, false},
    {"plain", gBoss4FanDrop5APool, 7, Boss4FanDrop5AMove, 20, 30.5f, false},
    {"animated", gBoss5FanDrop5DPool, 7, Boss5FanDrop5DMove, 10, 30, true},
    {"animated", gBoss5FanDrop5DPool, 7, Boss5FanDrop5DMove, 0, 0, false},
    // 40 x 40 cells: dx and dy 0 to 20.
    {"cells", gBoss6FanDrop5BPool, 7, Boss6FanDrop5BMove, 0, 0, true},
    {"cells", gBoss6FanDrop5BPool, 7, Boss6FanDrop5BMove, 20, 20, true},
    {"cells", gBoss6FanDrop5BPool, 7, Boss6FanDrop5BMove, -0.5f, 10, false},
    {"cells", gBoss6FanDrop5BPool, 7, Boss6FanDrop5BMove, 20.5f, 10, false},
    {"cells", gBoss6FanDrop5BPool, 7, Boss6FanDrop5BMove, 10, -0.5f, false},
    {"cells", gBoss6FanDrop5BPool, 7, Boss6FanDrop5BMove, 10, 20.5f, false},
};

TEST_F(GroupFanShape, ContactBoxesIncludeTheirBounds) {
  gFrameSeconds = 0.0f;
  for (const BoxCase& c : kBoxCases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.dx << ", " << c.dy);
    gPlayerAlive = 1;
    BulletSlot& r = c.pool[c.record];
    r = Flying(gPlayerX + c.dx, gPlayerY + c.dy);
    c.move();
    EXPECT_EQ(gPlayerAlive, c.kills ? 0 : 1);
    EXPECT_EQ(r.active, 1);  // a touch does not end the bullet
    EXPECT_EQ(r.x, gPlayerX + c.dx);
    EXPECT_EQ(r.y, gPlayerY + c.dy);
    // With the ship already gone nothing changes.
    gPlayerAlive = 0;
    c.move();
    EXPECT_EQ(gPlayerAlive, 0);
    ParkRecord(r);
  }
}

}  // namespace
}  // namespace enemytest
