// The shapes every boss weapon pool shares, over small pools of the real record kinds: fire
// only on an idle slot, the family counter with its wrap before or after the comparisons, the
// float move (strict exit bounds, the bomb, the inclusive contact box, the touch after the
// park) and the draw (every record or the active ones, the animation wrap).
#include <vector>

#include "shapes/bosses/weapon_pool.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using BossWeaponPool = EnemyTest;

TEST_F(BossWeaponPool, FireStartsOnlyAnIdleRecord) {
  BulletSlot r{};
  r.x = -500;
  r.y = 2550;
  int starts = 0;
  auto start = [&](BulletSlot& b) {
    ++starts;
    b.x = 100;
    b.y = 200;
  };
  EXPECT_TRUE(FireIdleRecord(r, start));
  EXPECT_EQ(r.active, 1);
  EXPECT_EQ(r.x, 100.0f);
  r.x = 50;  // in flight: its tick does not bring it back
  EXPECT_FALSE(FireIdleRecord(r, start));
  EXPECT_EQ(r.x, 50.0f);
  EXPECT_EQ(starts, 1);
}

TEST_F(BossWeaponPool, ARecordInFlightAtItsTickWaitsAWholePeriod) {
  // Two groups of two on a period of 5: group 0 at tick 2, group 1 at tick 4.
  AimedBulletSlot pool[4] = {};
  const ScheduleGroup groups[] = {{0, 2, 2}, {2, 2, 4}};
  std::vector<int> started;
  auto tick = [&] {
    RunGroupSchedule(pool, 5, groups, [&](int i, int) {
      if (FireIdleRecord(pool[i], [](AimedBulletSlot& r) { r.x = 10; })) started.push_back(i);
    });
  };
  tick();
  tick();  // timers at 2: records 0 and 1 start
  EXPECT_EQ(started, (std::vector<int>{0, 1}));
  pool[1].x = 300;  // record 1 still flies; record 0 has come back
  pool[0].active = 0;
  for (int i = 0; i < 5; ++i) tick();  // timers 3, 4, 0, 1, 2
  EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_EQ(pool[1].x, 300.0f);  // not started again, not moved back
}

TEST_F(BossWeaponPool, CounterWrapsBeforeOrAfterTheComparisons) {
  struct Case {
    WrapPoint when;
    std::vector<int32_t> fired;  // counter values seen by the fire step over 10 calls
    int32_t end;
  };
  const Case cases[] = {
      // The call that reaches 4 fires at 4 and then goes back to 0.
      {WrapPoint::kAfterFiring, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2}, 2},
      // Back to 0 first: 4 is never compared.
      {WrapPoint::kBeforeFiring, {1, 2, 3, 0, 1, 2, 3, 0, 1, 2}, 2},
  };
  for (const Case& c : cases) {
    int32_t counter = 0;
    std::vector<int32_t> seen;
    for (int i = 0; i < 10; ++i) {
      RunCounterSchedule(counter, {4, 0, c.when}, [&](int32_t v) { seen.push_back(v); });
    }
    EXPECT_EQ(seen, c.fired);
    EXPECT_EQ(counter, c.end);
  }
}

TEST_F(BossWeaponPool, SpacedSlotsFireAtMultiplesOfTheirSpacing) {
  // Slots 1 to 12 every 4 counts, wrapping after the 48th: slot 0 never fires.
  int32_t counter = 0;
  std::vector<int> slots;
  for (int i = 0; i < 56; ++i) {
    RunCounterSchedule(counter, {48, 0, WrapPoint::kAfterFiring}, [&](int32_t v) {
      FireSpacedSlots(v, 4, 1, 12, [&](int k) { slots.push_back(k); });
    });
  }
  const std::vector<int> want = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2};
  EXPECT_EQ(slots, want);
  EXPECT_EQ(counter, 8);
}

// A small float pool: 20 px/s down, leaving below y 400 (strict), box 14..30 x 24..30.
constexpr ContactBox kBox{14, 30, 24, 30};
void MoveDown(BulletSlot (&pool)[3], BombRule bomb, TouchRule touch = TouchRule::kFliesOn) {
  auto advance = [](BulletSlot& b) { b.y += 20 * gFrameSeconds; };
  auto outside = [](const BulletSlot& b) { return b.y > 400; };
  MoveBossFloatPool(pool, advance, outside, bomb, kBox, touch);
}

BulletSlot Flying(float x, float y) {
  BulletSlot b{};
  b.active = 1;
  b.x = x;
  b.y = y;
  return b;
}

TEST_F(BossWeaponPool, FloatRecordsLeaveOnlyPastTheirBounds) {
  BulletSlot pool[3] = {Flying(0, 397.5f), Flying(0, 398), BulletSlot{}};
  pool[2].x = -500;
  pool[2].y = 2550;
  MoveDown(pool, BombRule::kParks);
  EXPECT_EQ(pool[0].active, 1);  // exactly on 400
  EXPECT_EQ(pool[0].y, 400.0f);
  EXPECT_EQ(pool[1].active, 0);  // 400.5: parked
  EXPECT_EQ(pool[1].x, -500.0f);
  EXPECT_EQ(pool[1].y, 2550.0f);
  EXPECT_EQ(pool[2].y, 2550.0f);  // idle records are not moved
}

TEST_F(BossWeaponPool, ABombParksFloatRecordsUnlessTheFamilyIgnoresIt) {
  gBombActive = 1;
  BulletSlot pool[3] = {Flying(0, 10), Flying(0, 20), Flying(0, 30)};
  MoveDown(pool, BombRule::kIgnores);
  EXPECT_EQ(pool[0].active, 1);
  EXPECT_EQ(pool[0].y, 12.5f);
  MoveDown(pool, BombRule::kParks);
  for (const BulletSlot& b : pool) EXPECT_EQ(b.active, 0);
  // A record parked by the bomb does not touch, even where the ship would be.
  gBombActive = 0;
}

TEST_F(BossWeaponPool, TheContactBoxIsInclusiveOnEverySide) {
  struct Case {
    float dx, dy;  // record corner minus ship corner after the move
    bool touches;
  };
  const Case cases[] = {{14, 24, true},     {30, 30, true},     {14, 30, true},
                        {30, 24, true},     {22, 27, true},     {13.5f, 27, false},
                        {30.5f, 27, false}, {22, 23.5f, false}, {22, 30.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    gPlayerAlive = 1;
    gFrameSeconds = 0;
    BulletSlot pool[3] = {Flying(gPlayerX + c.dx, gPlayerY + c.dy), BulletSlot{}, BulletSlot{}};
    MoveDown(pool, BombRule::kParks);
    EXPECT_EQ(gPlayerAlive, c.touches ? 0 : 1);
    EXPECT_EQ(pool[0].active, 1);  // a touch does not end the record
  }
}

TEST_F(BossWeaponPool, TouchesAfterTheParkAndOnlyWhileTheShipLives) {
  gFrameSeconds = 0;
  // The ship lies right where a record past its bound would touch: parked first, no touch.
  gPlayerY = 380;
  BulletSlot pool[3] = {Flying(gPlayerX + 20, 401), BulletSlot{}, BulletSlot{}};
  MoveDown(pool, BombRule::kParks);
  EXPECT_EQ(pool[0].active, 0);
  EXPECT_EQ(gPlayerAlive, 1);

  // While the ship is dead nothing is tested, so nothing is parked by a touch either.
  gPlayerY = 200;
  pool[0] = Flying(gPlayerX + 20, 226);
  gPlayerAlive = 0;
  MoveDown(pool, BombRule::kParks, TouchRule::kParks);
  EXPECT_EQ(pool[0].active, 1);
  // A family that parks on a touch does so once the ship lives.
  gPlayerAlive = 1;
  MoveDown(pool, BombRule::kParks, TouchRule::kParks);
  EXPECT_EQ(gPlayerAlive, 0);
  EXPECT_EQ(pool[0].active, 0);
  EXPECT_EQ(pool[0].y, 2550.0f);
}

TEST_F(BossWeaponPool, DrawShowsEveryRecordOrTheActiveOnesAndWrapsTheAnimation) {
  // Cells of the 20 x 20 seven-cell strip.
  AimedBulletSlot pool[2] = {};
  pool[0] = {5, 0, 100.7f, 50.2f, 0, 0, 0, 0, 1};
  pool[1] = {8, 0, 200, 50, 0, 0, 0, 0, 0};  // idle but on screen, with a reset value past 6
  DrawBossPool(pool, gImgVAL201, {20, 20}, 7, DrawRule::kActiveOnly);
  EXPECT_EQ(MarkAt(100, 50), MarkOf(gImgVAL201, 5));
  EXPECT_FALSE(MarkAt(200, 50).has_value());
  EXPECT_EQ(pool[0].animFrame, 6);
  EXPECT_EQ(pool[1].animFrame, 8);
  gvDraw::Clear();
  DrawBossPool(pool, gImgVAL201, {20, 20}, 7, DrawRule::kEveryRecord);
  EXPECT_EQ(MarkAt(100, 50), MarkOf(gImgVAL201, 6));
  EXPECT_EQ(pool[0].animFrame, 0);
  EXPECT_EQ(pool[1].animFrame, 0);  // 8 wraps as well
  // A still picture draws cell 0 and keeps the frame word.
  gvDraw::Clear();
  pool[0].animFrame = 3;
  DrawBossPool(pool, gImgVAL201, {20, 20}, 0, DrawRule::kActiveOnly);
  EXPECT_EQ(MarkAt(100, 50), MarkOf(gImgVAL201, 0));
  EXPECT_EQ(pool[0].animFrame, 3);
}

}  // namespace
}  // namespace enemytest
