// Boss 1's quad volley and line bursts: the volley clock (the late fourth volley, the wrap),
// the four muzzles and the random speeds drawn only for shots that leave, the shots meeting
// at the aim point, the shot that vanishes on a touch against the burst bullet that flies
// on, the bursts' launch of the idle records at their own speeds and their right exit at 700.
#include <cstdint>

#include "engine/system/random.h"
#include "families/bosses/core.h"
#include "families/bosses/volleys.h"
#include "tests/harness/aimed_fixture.h"

namespace enemytest {
namespace {

using BossVolleys = EnemyTest;

TEST_F(BossVolleys, QuadVolleysComeAtTheirTicksAndAgainAfterTheWrap) {
  const std::map<int, std::vector<int>> want = {
      {100, Records(0, 4)},  {200, Records(4, 4)},  {300, Records(8, 4)},
      {440, Records(12, 4)}, {500, Records(16, 4)}, {730, Records(0, 4)},
  };
  EXPECT_EQ(Launches(gBoss1QuadVolleyPool, Boss1QuadVolleySchedule, 730), want);
}

TEST_F(BossVolleys, EachShotLeavesItsOwnMuzzleAtItsOwnRandomSpeed) {
  gBoss1.x = 200;
  gBoss1.y = 100;
  // Aim point (80, 200): level with the two upper muzzles and to their left.
  gPlayerX = 60;
  gPlayerY = 180;
  for (int i = 0; i < 99; ++i) Boss1QuadVolleySchedule();
  SeedRand(4321);
  float want[4];
  for (float& s : want) s = static_cast<float>(180 + Rand() % 30);
  SeedRand(4321);
  Boss1QuadVolleySchedule();

  const float muzzles[4][2] = {{350, 200}, {470, 200}, {290, 250}, {530, 250}};
  for (int j = 0; j < 4; ++j) {
    const AimedBulletSlot& r = gBoss1QuadVolleyPool[j];
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(r.x, muzzles[j][0]);
    EXPECT_EQ(r.y, muzzles[j][1]);
    EXPECT_EQ(r.speed, want[j]) << j;  // drawn in place order
    EXPECT_GE(r.speed, 180.0f);
    EXPECT_LE(r.speed, 209.0f);
    // Every shot heads for the same point from its own muzzle.
    const float back = std::atan2(200 - r.y, 80 - r.x);
    EXPECT_NEAR(std::cos(r.angle), std::cos(back), 1e-5f) << j;
    EXPECT_NEAR(std::sin(r.angle), std::sin(back), 1e-5f) << j;
  }
  // The two upper shots fly one behind the other, straight left.
  EXPECT_EQ(gBoss1QuadVolleyPool[0].angle, kPi);
  EXPECT_EQ(gBoss1QuadVolleyPool[1].angle, kPi);
}

TEST_F(BossVolleys, AShotStillInFlightIsSkippedAndDrawsNoSpeed) {
  for (int i = 0; i < 99; ++i) Boss1QuadVolleySchedule();
  AimedBulletSlot& busy = gBoss1QuadVolleyPool[2];
  busy.active = 1;
  busy.x = 10;
  busy.y = 20;
  busy.speed = 1;
  SeedRand(99);
  for (int k = 0; k < 3; ++k) Rand();
  const uint32_t afterThree = RandState();
  SeedRand(99);
  Boss1QuadVolleySchedule();
  EXPECT_EQ(RandState(), afterThree);
  EXPECT_EQ(busy.x, 10.0f);
  EXPECT_EQ(busy.speed, 1.0f);
  EXPECT_EQ(gBoss1QuadVolleyPool[3].active, 1);
}

TEST_F(BossVolleys, AQuadShotVanishesOnATouchWhileABurstBulletFliesOn) {
  gFrameSeconds = 0;
  AimedBulletSlot& shot = gBoss1QuadVolleyPool[5];
  shot.active = 1;
  shot.x = gPlayerX + 30;
  shot.y = gPlayerY + 20;
  Boss1QuadVolleyMove();
  EXPECT_EQ(gPlayerAlive, 0);
  EXPECT_EQ(shot.active, 0);
  EXPECT_EQ(shot.x, -500.0f);
  EXPECT_EQ(shot.y, 2550.0f);

  gPlayerAlive = 1;
  AimedBulletSlot& bullet = gBoss1LineBurst5RearPool[2];
  bullet.active = 1;
  bullet.x = gPlayerX + 10;
  bullet.y = gPlayerY + 30;
  Boss1LineBurst5RearMove();
  EXPECT_EQ(gPlayerAlive, 0);
  EXPECT_EQ(bullet.active, 1);
  EXPECT_EQ(bullet.x, gPlayerX + 10);
}

TEST_F(BossVolleys, ExitBoundsOfTheVolleyAndTheBursts) {
  struct Case {
    const char* name;
    AimedBulletSlot* pool;
    void (*move)();
    float x, y, angle;
    bool stays;
  };
  // 8 px/s for 0.125 s: one pixel per move.
  const Case cases[] = {
      {"volley right", gBoss1QuadVolleyPool, Boss1QuadVolleyMove, 799, 100, 0, true},
      {"volley past right", gBoss1QuadVolleyPool, Boss1QuadVolleyMove, 799.5f, 100, 0, false},
      {"volley bottom", gBoss1QuadVolleyPool, Boss1QuadVolleyMove, 300, 479, kPi / 2, true},
      {"volley past bottom", gBoss1QuadVolleyPool, Boss1QuadVolleyMove, 300, 479.5f, kPi / 2,
       false},
      // The bursts leave at 700, inside the playfield.
      {"burst at 700", gBoss1LineBurst5FrontPool, Boss1LineBurst5FrontMove, 699, 100, 0, true},
      {"burst at 700.5", gBoss1LineBurst5FrontPool, Boss1LineBurst5FrontMove, 699.5f, 100, 0,
       false},
      {"rear burst at 700.5", gBoss1LineBurst5RearPool, Boss1LineBurst5RearMove, 699.5f, 100, 0,
       false},
      {"burst left", gBoss1LineBurst5RearPool, Boss1LineBurst5RearMove, -19, 100, kPi, true},
      {"burst past left", gBoss1LineBurst5RearPool, Boss1LineBurst5RearMove, -19.5f, 100, kPi,
       false},
      {"burst top", gBoss1LineBurst5FrontPool, Boss1LineBurst5FrontMove, 300, -19, -kPi / 2, true},
      {"burst past top", gBoss1LineBurst5FrontPool, Boss1LineBurst5FrontMove, 300, -19.5f, -kPi / 2,
       false},
  };
  gPlayerX = 0;
  gPlayerY = 0;
  for (const Case& c : cases) {
    AimedBulletSlot& r = c.pool[1];
    r = AimedBulletSlot{};
    r.active = 1;
    r.x = c.x;
    r.y = c.y;
    r.angle = c.angle;
    r.speed = 8;
    c.move();
    EXPECT_EQ(r.active == 1, c.stays) << c.name;
  }
}

TEST_F(BossVolleys, ABurstLaunchesItsIdleRecordsAlongOneAimAtFiveSpeeds) {
  gBoss1.x = 200;
  gBoss1.y = 100;
  gPlayerX = 58;  // aim point (80, 222)
  gPlayerY = 200;
  AimedBulletSlot(&pool)[5] = gBoss1LineBurst5FrontPool;
  for (int j : {1, 3}) {
    pool[j].active = 1;
    pool[j].x = 50.0f * j;
    pool[j].speed = 7;
  }
  Boss1LineBurst5FrontFire();
  const float aim = std::atan2(222.0f - 200, 80.0f - 290);
  for (int j : {0, 2, 4}) {
    EXPECT_EQ(pool[j].active, 1);
    EXPECT_EQ(pool[j].x, 290.0f);
    EXPECT_EQ(pool[j].y, 200.0f);
    EXPECT_EQ(pool[j].speed, static_cast<float>(260 + 20 * j));
    EXPECT_NEAR(std::cos(pool[j].angle), std::cos(aim), 1e-5f);
    EXPECT_NEAR(std::sin(pool[j].angle), std::sin(aim), 1e-5f);
  }
  for (int j : {1, 3}) {  // still in flight: untouched
    EXPECT_EQ(pool[j].x, 50.0f * j);
    EXPECT_EQ(pool[j].speed, 7.0f);
  }
  Boss1LineBurst5RearFire();
  EXPECT_EQ(gBoss1LineBurst5RearPool[4].x, 530.0f);
  EXPECT_EQ(gBoss1LineBurst5RearPool[4].speed, 340.0f);
}

TEST_F(BossVolleys, BurstsAnimateEveryRecordWhileTheVolleyAnimatesOnlyShotsInFlight) {
  AimedBulletSlot& shown = gBoss1LineBurst5FrontPool[0];
  shown.active = 1;
  shown.x = 300;
  shown.y = 100;
  shown.animFrame = 6;
  gBoss1LineBurst5FrontPool[1].animFrame = 8;  // parked, a start value past the last cell
  gBoss1QuadVolleyPool[0].animFrame = 5;       // parked
  Boss1LineBurst5FrontDraw();
  Boss1QuadVolleyDraw();
  EXPECT_EQ(MarkAt(300, 100), MarkOf(gImgVAL201, 6));
  EXPECT_EQ(shown.animFrame, 0);
  EXPECT_EQ(gBoss1LineBurst5FrontPool[1].animFrame, 0);
  EXPECT_EQ(gBoss1QuadVolleyPool[0].animFrame, 5);
}

}  // namespace
}  // namespace enemytest
