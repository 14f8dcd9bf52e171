// The bottom exit on the two screens: the aimed families and boss 1's seven-bullet fan leave
// below the playfield (y 480, or 540 on the 800 x 600 screen), while the three- and
// five-bullet drops of boss 1 keep their line at y 480 on both.
#include <string>

#include "families/bosses/fan_drops.h"
#include "families/bosses/fans.h"
#include "families/bosses/rings.h"
#include "families/bosses/spreads.h"
#include "families/bosses/volleys.h"
#include "tests/harness/aimed_fixture.h"

namespace enemytest {
namespace {

using BossWeaponBottom = EnemyTest;

// Puts record 2 of a pool in flight at y, falling by `step` px in one move of 0.125 s.
void FallAimed(AimedBulletSlot* pool, float y) {
  AimedBulletSlot& r = pool[2];
  r = AimedBulletSlot{};
  r.active = 1;
  r.x = 300;
  r.y = y;
  r.angle = kPi / 2;
  r.speed = 8;  // 1 px per move
}
void FallBullet(BulletSlot* pool, float y) {
  BulletSlot& r = pool[2];  // member 2: no drift in the five- and seven-bullet groups
  r = BulletSlot{};
  r.active = 1;
  r.x = 300;
  r.y = y;
}

struct Case {
  const char* name;
  void (*move)();
  void (*place)(float y);
  bool (*flying)();
  float step;
  float wideBottom, stdBottom;
};

const Case kCases[] = {
    {"Boss1Spread5", Boss1Spread5Move, [](float y) { FallAimed(gBoss1Spread5Pool, y); },
     [] { return gBoss1Spread5Pool[2].active == 1; }, 1, 480, 540},
    {"Boss3Spread7Low", Boss3Spread7LowMove, [](float y) { FallAimed(gBoss3Spread7LowPool, y); },
     [] { return gBoss3Spread7LowPool[2].active == 1; }, 1, 480, 540},
    {"Boss1QuadVolley", Boss1QuadVolleyMove, [](float y) { FallAimed(gBoss1QuadVolleyPool, y); },
     [] { return gBoss1QuadVolleyPool[2].active == 1; }, 1, 480, 540},
    {"Boss1LineBurst5Rear", Boss1LineBurst5RearMove,
     [](float y) { FallAimed(gBoss1LineBurst5RearPool, y); },
     [] { return gBoss1LineBurst5RearPool[2].active == 1; }, 1, 480, 540},
    {"Boss2Ring12B", Boss2Ring12BMove, [](float y) { FallAimed(gBoss2Ring12BPool, y); },
     [] { return gBoss2Ring12BPool[2].active == 1; }, 1, 480, 540},
    {"Boss1FanDrop7", Boss1FanDrop7Move, [](float y) { FallBullet(gBoss1FanDrop7Pool, y); },
     [] { return gBoss1FanDrop7Pool[2].active == 1; }, 25, 480, 540},
    {"Boss1FanDrop5B", Boss1FanDrop5BMove, [](float y) { FallBullet(gBoss1FanDrop5BPool, y); },
     [] { return gBoss1FanDrop5BPool[2].active == 1; }, 16.25f, 480, 480},
    {"Boss1FanDrop3A", Boss1FanDrop3AMove, [](float y) { FallBullet(gBoss1FanDrop3APool, y); },
     [] { return gBoss1FanDrop3APool[2].active == 1; }, 15, 480, 480},
};

TEST_F(BossWeaponBottom, EachFamilyLeavesPastItsBottomOnBothScreens) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    Open(*profile);
    const bool std600 = profile == &kStdProfile;
    gPlayerX = 0;
    gPlayerY = 60;
    for (const Case& c : kCases) {
      const float bottom = std600 ? c.stdBottom : c.wideBottom;
      SCOPED_TRACE(std::string(c.name) + (std600 ? " on 800 x 600" : " on 800 x 480"));
      c.place(bottom - c.step);
      c.move();
      EXPECT_TRUE(c.flying()) << "exactly on the bottom";
      c.place(bottom - c.step + 0.5f);
      c.move();
      EXPECT_FALSE(c.flying()) << "half a pixel below";
    }
  }
}

}  // namespace
}  // namespace enemytest
