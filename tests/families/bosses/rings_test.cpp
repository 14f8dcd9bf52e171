// The bosses' bullet rings: the ring clock of both bosses (first and last ring, the wrap),
// a ring whose first record flies at the ship and the rest round the circle, the gaps left
// by records still in flight, the first record of a later ring aimed too, and the draw of
// every record from the family's picture.
#include <cmath>

#include "families/bosses/core.h"
#include "families/bosses/rings.h"
#include "tests/harness/aimed_fixture.h"

namespace enemytest {
namespace {

using BossRings = EnemyTest;

TEST_F(BossRings, RingsComeAtTheirTicksAndAgainAfterTheWrap) {
  const std::map<int, std::vector<int>> boss3 = {
      {30, Records(0, 20)},    {60, Records(20, 20)},   {90, Records(40, 20)},
      {120, Records(60, 20)},  {150, Records(80, 20)},  {180, Records(100, 20)},
      {210, Records(120, 20)}, {240, Records(140, 20)}, {270, Records(160, 20)},
      {300, Records(180, 20)}, {370, Records(0, 20)},
  };
  EXPECT_EQ(Launches(gBoss3Ring20Pool, Boss3Ring20Schedule, 370), boss3);
  const auto ring30 = Launches(gBoss3Ring30Pool, Boss3Ring30Schedule, 370);
  EXPECT_EQ(ring30.at(300), Records(270, 30));
  EXPECT_EQ(ring30.at(370), Records(0, 30));

  const std::map<int, std::vector<int>> boss2 = {
      {20, Records(0, 12)},   {40, Records(12, 12)},  {60, Records(24, 12)}, {80, Records(36, 12)},
      {100, Records(48, 12)}, {120, Records(60, 12)}, {160, Records(0, 12)},
  };
  EXPECT_EQ(Launches(gBoss2Ring12APool, Boss2Ring12ASchedule, 160), boss2);
  EXPECT_EQ(Launches(gBoss2Ring12BPool, Boss2Ring12BSchedule, 160), boss2);
}

// The direction a record flies in, as a unit vector.
struct Heading {
  float x, y;
};
Heading HeadingOf(const AimedBulletSlot& r) { return {std::cos(r.angle), std::sin(r.angle)}; }

TEST_F(BossRings, ARingCirclesFromTheAimWithGapsWhereRecordsStillFly) {
  gBoss3.x = 300;
  gBoss3.y = 100;  // muzzle (520, 320)
  gPlayerX = 60;   // aim point (80, 320): straight left of the muzzle
  gPlayerY = 300;
  for (int j : {3, 7}) {
    gBoss3Ring20Pool[j].active = 1;
    gBoss3Ring20Pool[j].x = 111;
    gBoss3Ring20Pool[j].y = 222;
  }
  for (int i = 0; i < 30; ++i) Boss3Ring20Schedule();

  for (int j = 0; j < 20; ++j) {
    const AimedBulletSlot& r = gBoss3Ring20Pool[j];
    EXPECT_EQ(r.active, 1);
    if (j == 3 || j == 7) {  // the gaps: still where they flew
      EXPECT_EQ(r.x, 111.0f);
      EXPECT_EQ(r.y, 222.0f);
      continue;
    }
    EXPECT_EQ(r.x, 520.0f);
    EXPECT_EQ(r.y, 320.0f);
    EXPECT_EQ(r.speed, 140.0f);
  }
  // The first record at the ship, the fifth a quarter turn clockwise (straight up, the aim
  // pointing left), the tenth straight away from the ship.
  const struct {
    int record;
    Heading want;
  } headings[] = {{0, {-1, 0}}, {5, {0, -1}}, {10, {1, 0}}, {15, {0, 1}}};
  for (const auto& h : headings) {
    const Heading got = HeadingOf(gBoss3Ring20Pool[h.record]);
    EXPECT_NEAR(got.x, h.want.x, 1e-5f) << h.record;
    EXPECT_NEAR(got.y, h.want.y, 1e-5f) << h.record;
  }

  // The next ring turns with the whole pool's index, a full turn later: its first record
  // flies at the ship too.
  gPlayerY = 200;  // aim point (80, 220)
  for (int i = 0; i < 30; ++i) Boss3Ring20Schedule();
  const float aim = std::atan2(220.0f - 320, 80.0f - 520);
  const Heading next = HeadingOf(gBoss3Ring20Pool[20]);
  EXPECT_NEAR(next.x, std::cos(aim), 1e-5f);
  EXPECT_NEAR(next.y, std::sin(aim), 1e-5f);
}

TEST_F(BossRings, RingsOfBoss2LeaveTheirOwnMuzzlesAndCanOutliveTheirPeriod) {
  gBoss2.x = 400;
  gBoss2.y = 90;
  Boss2Ring12AFire(13);
  Boss2Ring12BFire(13);
  EXPECT_EQ(gBoss2Ring12APool[13].x, 510.0f);
  EXPECT_EQ(gBoss2Ring12BPool[13].x, 710.0f);
  EXPECT_EQ(gBoss2Ring12APool[13].y, 220.0f);
  // At 140 px/s some records of a ring still fly a whole period later: they are skipped
  // and the new ring has gaps there.
  ParkRecord(gBoss2Ring12APool[13]);
  gFrameSeconds = 1.0f / 60;
  for (int i = 0; i < 40; ++i) Boss2Ring12ASchedule();  // ring 1 leaves at 40
  for (int i = 0; i < 139; ++i) {
    Boss2Ring12AMove();
    Boss2Ring12ASchedule();
  }
  Boss2Ring12AMove();
  bool flying[12];
  float xs[12];
  int stillFlying = 0;
  for (int j = 0; j < 12; ++j) {
    flying[j] = gBoss2Ring12APool[12 + j].active == 1;
    xs[j] = gBoss2Ring12APool[12 + j].x;
    stillFlying += flying[j] ? 1 : 0;
  }
  EXPECT_GT(stillFlying, 0);
  EXPECT_LT(stillFlying, 12);
  Boss2Ring12ASchedule();  // ring 1's tick again
  for (int j = 0; j < 12; ++j) {
    const AimedBulletSlot& r = gBoss2Ring12APool[12 + j];
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(r.x, flying[j] ? xs[j] : 510.0f) << j;
  }
  // Indices that name no record do nothing.
  Boss2Ring12AFire(72);
  Boss3Ring30Fire(-1);
}

TEST_F(BossRings, EveryRecordIsDrawnFromTheFamilysPicture) {
  gBoss3Ring30Pool[2].active = 1;
  gBoss3Ring30Pool[2].x = 100;
  gBoss3Ring30Pool[2].y = 50;
  gBoss3Ring30Pool[2].animFrame = 6;
  gBoss3Ring30Pool[3].animFrame = 9;  // parked: drawn off screen and wrapped
  gBoss3Ring20Pool[0].active = 1;
  gBoss3Ring20Pool[0].x = 300;
  gBoss3Ring20Pool[0].y = 50;
  gBoss3Ring20Pool[0].animFrame = 20;
  Boss3Ring30Draw();
  Boss3Ring20Draw();
  EXPECT_EQ(MarkAt(100, 50), MarkOf(gImgVAL201, 6));
  EXPECT_EQ(MarkAt(300, 50), MarkOf(gImgVAL2024, 20));
  EXPECT_EQ(gBoss3Ring30Pool[2].animFrame, 0);
  EXPECT_EQ(gBoss3Ring30Pool[3].animFrame, 0);
  EXPECT_EQ(gBoss3Ring20Pool[0].animFrame, 21);
}

}  // namespace
}  // namespace enemytest
