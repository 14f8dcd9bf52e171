/*
 * Fires the aimed bullet volleys of bosses 1 and 3: nine families, each with a pool, a constexpr
 * Spread and four small functions. Schedule runs the family's clock against the volley table and
 * calls Fire for the records of a volley that is due, passing the volley's first record along.
 * Fire turns each bullet away from the line to the ship according to its place in the volley, and
 * Move and Draw then handle the whole pool. Families of the same shape differ just in muzzle
 * height, boss and pool.
 */
#include "families/bosses/spreads.h"

#include <cstddef>
#include <cstdint>

#include "families/bosses/core.h"
#include "play/assets.h"
#include "shapes/bosses/aimed_pool.h"
#include "shapes/enemies/group_schedule.h"

// Each pool holds exactly its table's records: 5 volleys of 5 make 25, 5 volleys of 7 make 35. A
// longer table needs a larger pool.
AimedBulletSlot gBoss1Spread5Pool[25] = {};
AimedBulletSlot gBoss1NarrowSpread5Pool[25] = {};
AimedBulletSlot gBoss1Spread7Pool[35] = {};
AimedBulletSlot gBoss3Spread5MidPool[25] = {};
AimedBulletSlot gBoss3Spread5HighPool[25] = {};
AimedBulletSlot gBoss3Spread5LowPool[25] = {};
AimedBulletSlot gBoss3Spread7MidPool[35] = {};
AimedBulletSlot gBoss3Spread7HighPool[35] = {};
AimedBulletSlot gBoss3Spread7LowPool[35] = {};

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kWideStep = kTwoPi / 30;    // 12 degrees between neighbouring bullets
constexpr float kNarrowStep = kTwoPi / 90;  // 4 degrees

// Everything that sets one volley family apart, fixed at compile time. The picture is not part of
// it, since DrawSpread uses one for all.
struct Spread {
  float ox, oy;  // muzzle, from the boss's corner
  float speed;   // px/s
  float step;    // radians between neighbouring bullets of a volley
  // Length of the volley clock in ticks; it has to lie beyond the last volley's tick, or that
  // volley would never come.
  int32_t period;
  GroupTable<5> volleys;
};

// Five-bullet volleys every 40 ticks; seven-bullet ones at 35 and 70, then 120, 160 and 200.
constexpr int32_t kSpread7Ticks[] = {35, 70, 120, 160, 200};
// Two quick volleys, a pause of 60 ticks, then three more. With the 150-tick clock the pause from
// 110 to the next cycle's 20 is again 60 ticks.
constexpr int32_t kNarrowTicks[] = {20, 30, 90, 100, 110};
// Volleys at 40, 80, 120, 160 and 200; the 260-tick clock then leaves 100 ticks before the next
// one.
constexpr GroupTable<5> kSpread5Volleys = EvenlySpacedGroups<5>(5, 40, 40);
constexpr GroupTable<5> kSpread7Volleys = ConsecutiveGroups(7, kSpread7Ticks);

constexpr Spread Spread5At(float oy) {
  // clang-format off
  return {.ox = 210, .oy = oy, .speed = 220, .step = kWideStep, .period = 260,
          .volleys = kSpread5Volleys};
  // clang-format on
}
constexpr Spread Spread7At(float oy) {
  // clang-format off
  return {.ox = 210, .oy = oy, .speed = 200, .step = kWideStep, .period = 210,
          .volleys = kSpread7Volleys};
  // clang-format on
}

constexpr Spread kBoss1Spread5 = Spread5At(130);
constexpr Spread kBoss1Spread7 = Spread7At(130);
// clang-format off
constexpr Spread kBoss1NarrowSpread5{
    .ox = 145, .oy = 220, .speed = 220, .step = kNarrowStep, .period = 150,
    .volleys = ConsecutiveGroups(5, kNarrowTicks)};
// clang-format on
constexpr Spread kBoss3Spread5Mid = Spread5At(130);
// The muzzles at 80, 130 and 180 aim at the same point of the ship, so the middle bullets of
// volleys fired together converge there instead of flying parallel.
constexpr Spread kBoss3Spread5High = Spread5At(80);
constexpr Spread kBoss3Spread5Low = Spread5At(180);
constexpr Spread kBoss3Spread7Mid = Spread7At(130);
constexpr Spread kBoss3Spread7High = Spread7At(80);
constexpr Spread kBoss3Spread7Low = Spread7At(180);

// Record i of the volley from `first` leaves the muzzle turned (i - first - h) steps from
// the aim line, h being half the volley: the middle bullet flies straight at the ship.
template <std::size_t N>
void FireSpread(AimedBulletSlot (&pool)[N], float bossX, float bossY, const Spread& s, int i,
                int first) {
  // The count is read from the first volley alone, so all volleys of a table must be equally
  // large, and odd for one bullet to fly straight at the ship. Example with 5 bullets and first =
  // 10: records 10 to 14 are turned by -2 to +2 steps, or -24, -12, 0, 12 and 24 degrees at the
  // wide step.
  FireAimedSpreadMember(pool, i, first, s.volleys.g[0].count, bossX + s.ox, bossY + s.oy, s.speed,
                        s.step, gPlayerX + 20, gPlayerY + 20);
}

template <std::size_t N>
void MoveSpread(AimedBulletSlot (&pool)[N]) {
  MoveAimedBossPool(pool, 800);
}

template <std::size_t N>
void DrawSpread(AimedBulletSlot (&pool)[N]) {
  // Unlike the rings, which draw every record, the spreads draw just the bullets in flight.
  DrawBossPool(pool, gImgVAL2024, kBulletCell, kVal2024Cells, DrawRule::kActiveOnly);
}

}  // namespace

void Boss1Spread5Fire(int i, int first) {
  // i counts over the whole pool, not within the volley; i - first has to stay between 0 and 4
  // here, or the bullet leaves outside the fan.
  FireSpread(gBoss1Spread5Pool, gBoss1.x, gBoss1.y, kBoss1Spread5, i, first);
}
void Boss1Spread5Schedule() {
  // No counter of the boss block is passed, unlike with the segment lasers. Fire goes in directly
  // because it already takes the record and the volley's first record.
  RunGroupSchedule(gBoss1Spread5Pool, kBoss1Spread5.period, kBoss1Spread5.volleys.g,
                   Boss1Spread5Fire);
}
void Boss1Spread5Move() { MoveSpread(gBoss1Spread5Pool); }
void Boss1Spread5Draw() { DrawSpread(gBoss1Spread5Pool); }

void Boss1Spread7Fire(int i, int first) {
  FireSpread(gBoss1Spread7Pool, gBoss1.x, gBoss1.y, kBoss1Spread7, i, first);
}
void Boss1Spread7Schedule() {
  RunGroupSchedule(gBoss1Spread7Pool, kBoss1Spread7.period, kBoss1Spread7.volleys.g,
                   Boss1Spread7Fire);
}
void Boss1Spread7Move() { MoveSpread(gBoss1Spread7Pool); }
void Boss1Spread7Draw() { DrawSpread(gBoss1Spread7Pool); }

void Boss1NarrowSpread5Fire(int i, int first) {
  // With 4 degrees between bullets the fan spans just 16 degrees, against 48 for the wide five. It
  // leaves 65 pixels further left and 90 lower than boss 1's other volleys.
  FireSpread(gBoss1NarrowSpread5Pool, gBoss1.x, gBoss1.y, kBoss1NarrowSpread5, i, first);
}
void Boss1NarrowSpread5Schedule() {
  RunGroupSchedule(gBoss1NarrowSpread5Pool, kBoss1NarrowSpread5.period,
                   kBoss1NarrowSpread5.volleys.g, Boss1NarrowSpread5Fire);
}
void Boss1NarrowSpread5Move() { MoveSpread(gBoss1NarrowSpread5Pool); }
void Boss1NarrowSpread5Draw() { DrawSpread(gBoss1NarrowSpread5Pool); }

void Boss3Spread5MidFire(int i, int first) {
  // Same numbers as boss 1's wide five, but measured from boss 3's corner and kept in a separate
  // pool.
  FireSpread(gBoss3Spread5MidPool, gBoss3.x, gBoss3.y, kBoss3Spread5Mid, i, first);
}
void Boss3Spread5MidSchedule() {
  RunGroupSchedule(gBoss3Spread5MidPool, kBoss3Spread5Mid.period, kBoss3Spread5Mid.volleys.g,
                   Boss3Spread5MidFire);
}
void Boss3Spread5MidMove() { MoveSpread(gBoss3Spread5MidPool); }
void Boss3Spread5MidDraw() { DrawSpread(gBoss3Spread5MidPool); }

void Boss3Spread5HighFire(int i, int first) {
  FireSpread(gBoss3Spread5HighPool, gBoss3.x, gBoss3.y, kBoss3Spread5High, i, first);
}
void Boss3Spread5HighSchedule() {
  RunGroupSchedule(gBoss3Spread5HighPool, kBoss3Spread5High.period, kBoss3Spread5High.volleys.g,
                   Boss3Spread5HighFire);
}
void Boss3Spread5HighMove() { MoveSpread(gBoss3Spread5HighPool); }
void Boss3Spread5HighDraw() { DrawSpread(gBoss3Spread5HighPool); }

void Boss3Spread5LowFire(int i, int first) {
  FireSpread(gBoss3Spread5LowPool, gBoss3.x, gBoss3.y, kBoss3Spread5Low, i, first);
}
void Boss3Spread5LowSchedule() {
  RunGroupSchedule(gBoss3Spread5LowPool, kBoss3Spread5Low.period, kBoss3Spread5Low.volleys.g,
                   Boss3Spread5LowFire);
}
void Boss3Spread5LowMove() { MoveSpread(gBoss3Spread5LowPool); }
void Boss3Spread5LowDraw() { DrawSpread(gBoss3Spread5LowPool); }

void Boss3Spread7MidFire(int i, int first) {
  // Seven bullets at 12 degrees reach 36 degrees to either side of the aim line, and fly at 200
  // px/s against 220 for the five.
  FireSpread(gBoss3Spread7MidPool, gBoss3.x, gBoss3.y, kBoss3Spread7Mid, i, first);
}
void Boss3Spread7MidSchedule() {
  RunGroupSchedule(gBoss3Spread7MidPool, kBoss3Spread7Mid.period, kBoss3Spread7Mid.volleys.g,
                   Boss3Spread7MidFire);
}
void Boss3Spread7MidMove() { MoveSpread(gBoss3Spread7MidPool); }
void Boss3Spread7MidDraw() { DrawSpread(gBoss3Spread7MidPool); }

void Boss3Spread7HighFire(int i, int first) {
  FireSpread(gBoss3Spread7HighPool, gBoss3.x, gBoss3.y, kBoss3Spread7High, i, first);
}
void Boss3Spread7HighSchedule() {
  RunGroupSchedule(gBoss3Spread7HighPool, kBoss3Spread7High.period, kBoss3Spread7High.volleys.g,
                   Boss3Spread7HighFire);
}
void Boss3Spread7HighMove() { MoveSpread(gBoss3Spread7HighPool); }
void Boss3Spread7HighDraw() { DrawSpread(gBoss3Spread7HighPool); }

void Boss3Spread7LowFire(int i, int first) {
  FireSpread(gBoss3Spread7LowPool, gBoss3.x, gBoss3.y, kBoss3Spread7Low, i, first);
}
void Boss3Spread7LowSchedule() {
  // The high, middle and low sevens share their ticks and period, so clocks started together fire
  // all three on the same ticks, 21 bullets at a time.
  RunGroupSchedule(gBoss3Spread7LowPool, kBoss3Spread7Low.period, kBoss3Spread7Low.volleys.g,
                   Boss3Spread7LowFire);
}
void Boss3Spread7LowMove() { MoveSpread(gBoss3Spread7LowPool); }
void Boss3Spread7LowDraw() { DrawSpread(gBoss3Spread7LowPool); }
