/*
 * Gives twelve aimed weapons of bosses 4 to 8 their pools, constants and entry points. Each weapon
 * is one constant that joins a boss, muzzle, speed, angle step, timetable and picture, and thin
 * templates hand those values to the shared pool routines. Control runs from a weapon's Schedule
 * through its public Fire into FireSpread or FireRing, which start records in the pool that Move
 * and Draw walk. Boss and ship positions are read at the moment of firing, so a bullet's line is
 * settled then.
 */
#include "families/extra_bosses/spreads.h"

#include <cstddef>
#include <cstdint>

#include "families/extra_bosses/bosses.h"
#include "play/assets.h"
#include "shapes/bosses/aimed_pool.h"
#include "shapes/enemies/group_schedule.h"

// A pool's length is volleys times members: 72 is 6 rings of 12, 15 is 5 spreads of 3, 35 is 5 x
// 7, 25 is 5 x 5 and 300 is 10 x 30. Length and volley count are separate template arguments, so
// change the pool and its weapon together.
AimedBulletSlot gBoss4Ring12APool[72] = {};
AimedBulletSlot gBoss4Ring12BPool[72] = {};
AimedBulletSlot gBoss4Spread3APool[15] = {};
AimedBulletSlot gBoss4Spread3BPool[15] = {};

AimedBulletSlot gBoss5Spread7APool[35] = {};
AimedBulletSlot gBoss5Spread7BPool[35] = {};
AimedBulletSlot gBoss5Spread5APool[25] = {};
AimedBulletSlot gBoss5Spread5BPool[25] = {};

AimedBulletSlot gBoss6Ring30Pool[300] = {};
AimedBulletSlot gBoss7Ring12APool[72] = {};
AimedBulletSlot gBoss7Ring12BPool[72] = {};
AimedBulletSlot gBoss8Ring30Pool[300] = {};

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
// The digits in these two names are degrees, while those in the weapon names are members. A Ring12
// therefore takes kStep30 (12 x 30 = 360 degrees) and a Ring30 takes kStep12 (30 x 12 = 360).
constexpr float kStep12 = kTwoPi / 30;  // 12 degrees
constexpr float kStep30 = kTwoPi / 12;  // 30 degrees

// These pools keep the same bounds on both screens: right of x 640 or below y 480 is out.
constexpr float kRight = 640;
constexpr float kBottom = 480;

// The point the volleys aim at, from the ship's corner.
constexpr float kAimInset = 20;

// A picture of the pools: the seven-cell strip, animated, or the small bullet's one cell.
struct BulletLook {
  // Held by address, so Draw sees a picture handle that is assigned after these constants are
  // built.
  const int* picture;
  int32_t cells;  // 0: a still cell
};
// clang-format off
const BulletLook kStrip{.picture = &gImgVAL201, .cells = kVal201Cells};
const BulletLook kSmallBullet{.picture = &gImgSmallBullet, .cells = 0};
// clang-format on

template <std::size_t G>
struct AimedWeapon {
  // A reference, so a shot starts from where the boss stands at that tick, not from a position
  // saved at start-up.
  const BossState<>& boss;
  float ox, oy;  // muzzle, from the boss's corner
  float speed;   // px/s
  float step;    // radians between neighbouring members
  // Timer value that ends the cycle. It must not be below the last volley's tick, or that volley
  // would never come due.
  int32_t restart;
  GroupTable<G> volleys;
  BulletLook look;
};

// clang-format off
constexpr int32_t kSpreadTicks[] = {20, 40, 90, 110, 160};
// The gaps are 30 ticks, but 60 after the second and the seventh ring. With the restart at 390 the
// next cycle opens 390 - 360 + 30 = 60 ticks after the last ring.
constexpr int32_t kBoss6RingTicks[] = {30, 60, 120, 150, 180, 210, 240, 300, 330, 360};
constexpr int32_t kBoss7RingTicks[] = {30, 50, 90, 110, 130, 150};

// The A and B weapons of a boss differ only in pool and muzzle x. Each aims from its own muzzle,
// so their centre lines meet at the ship instead of running parallel.
const AimedWeapon<6> kBoss4Ring12A{
    .boss = gBoss4, .ox = 110, .oy = 130, .speed = 140, .step = kStep30, .restart = 250,
    .volleys = EvenlySpacedGroups<6>(12, 30, 30), .look = kStrip};
const AimedWeapon<6> kBoss4Ring12B{
    .boss = gBoss4, .ox = 310, .oy = 130, .speed = 140, .step = kStep30, .restart = 250,
    .volleys = EvenlySpacedGroups<6>(12, 30, 30), .look = kStrip};
// The volleys come as two close pairs and a single one: 20 and 40, 90 and 110, then 160. After the
// restart at 200 the next pair begins 200 - 160 + 20 = 60 ticks later.
const AimedWeapon<5> kBoss4Spread3A{
    .boss = gBoss4, .ox = 60, .oy = 100, .speed = 150, .step = kStep12, .restart = 200,
    .volleys = ConsecutiveGroups(3, kSpreadTicks), .look = kStrip};
const AimedWeapon<5> kBoss4Spread3B{
    .boss = gBoss4, .ox = 360, .oy = 100, .speed = 150, .step = kStep12, .restart = 200,
    .volleys = ConsecutiveGroups(3, kSpreadTicks), .look = kStrip};
// The fifth volley is due at tick 150, which is also the restart value. It fires only because the
// timers wrap after the comparison, and the 30-tick rhythm then runs on without a pause.
const AimedWeapon<5> kBoss5Spread7A{
    .boss = gBoss5, .ox = 50, .oy = 80, .speed = 200, .step = kStep12, .restart = 150,
    .volleys = EvenlySpacedGroups<5>(7, 30, 30), .look = kSmallBullet};
const AimedWeapon<5> kBoss5Spread7B{
    .boss = gBoss5, .ox = 210, .oy = 80, .speed = 200, .step = kStep12, .restart = 150,
    .volleys = EvenlySpacedGroups<5>(7, 30, 30), .look = kSmallBullet};
const AimedWeapon<5> kBoss5Spread5A{
    .boss = gBoss5, .ox = 30, .oy = 130, .speed = 150, .step = kStep12, .restart = 200,
    .volleys = ConsecutiveGroups(5, kSpreadTicks), .look = kStrip};
const AimedWeapon<5> kBoss5Spread5B{
    .boss = gBoss5, .ox = 330, .oy = 130, .speed = 150, .step = kStep12, .restart = 200,
    .volleys = ConsecutiveGroups(5, kSpreadTicks), .look = kStrip};
const AimedWeapon<10> kBoss6Ring30{
    .boss = gBoss6, .ox = 220, .oy = 190, .speed = 100, .step = kStep12, .restart = 390,
    .volleys = ConsecutiveGroups(30, kBoss6RingTicks), .look = kSmallBullet};
const AimedWeapon<6> kBoss7Ring12A{
    .boss = gBoss7, .ox = 140, .oy = 130, .speed = 140, .step = kStep30, .restart = 200,
    .volleys = ConsecutiveGroups(12, kBoss7RingTicks), .look = kSmallBullet};
const AimedWeapon<6> kBoss7Ring12B{
    .boss = gBoss7, .ox = 340, .oy = 130, .speed = 140, .step = kStep30, .restart = 200,
    .volleys = ConsecutiveGroups(12, kBoss7RingTicks), .look = kSmallBullet};
const AimedWeapon<10> kBoss8Ring30{
    .boss = gBoss8, .ox = 230, .oy = 230, .speed = 100, .step = kStep12, .restart = 340,
    .volleys = EvenlySpacedGroups<10>(30, 30, 30), .look = kSmallBullet};
// clang-format on

template <std::size_t N, std::size_t G>
void FireSpread(AimedBulletSlot (&pool)[N], const AimedWeapon<G>& w, int i, int first) {
  // The middle member flies on the aim, so in a volley of 7 the outer two lie 3 x 12 = 36 degrees
  // to either side. The count is read from the first table entry, so all volleys of a spread must
  // be the same size.
  FireAimedSpreadMember(pool, i, first, w.volleys.g[0].count, w.boss.x + w.ox, w.boss.y + w.oy,
                        w.speed, w.step, gPlayerX + kAimInset, gPlayerY + kAimInset);
}

template <std::size_t N, std::size_t G>
void FireRing(AimedBulletSlot (&pool)[N], const AimedWeapon<G>& w, int i) {
  // The pool index alone sets the angle, because a ring's members times its step make a full turn:
  // record 12 of a Ring12 turns 12 x 30 = 360 degrees and is back on the aim. With any other
  // product, later rings would start off the target.
  FireAimedRingMember(pool, i, w.boss.x + w.ox, w.boss.y + w.oy, w.speed, w.step,
                      gPlayerX + kAimInset, gPlayerY + kAimInset);
}

// The timers read 1 to the restart value when the volleys are compared, and wrap after.
template <std::size_t N, std::size_t G, class Fire>
void Schedule(AimedBulletSlot (&pool)[N], const AimedWeapon<G>& w, Fire fire) {
  // A record still in flight when its volley comes due is left alone by Fire, so that volley
  // leaves with a gap in its place.
  RunGroupSchedule(pool, w.restart, w.volleys.g, fire, WrapPoint::kAfterFiring);
}

template <std::size_t N>
void Move(AimedBulletSlot (&pool)[N]) {
  // No weapon is passed, so the record must already carry its angle and speed from Fire.
  MoveAimedBossPoolWithin(pool, kRight, kBottom);
}

template <std::size_t N, std::size_t G>
void Draw(AimedBulletSlot (&pool)[N], const AimedWeapon<G>& w) {
  // A second call in one frame would run the strip's animation at double speed.
  DrawBossPool(pool, *w.look.picture, kBulletCell, w.look.cells, DrawRule::kEveryRecord);
}

}  // namespace

// Boss 4.

void Boss4Ring12ADraw() { Draw(gBoss4Ring12APool, kBoss4Ring12A); }
void Boss4Ring12AFire(int i) { FireRing(gBoss4Ring12APool, kBoss4Ring12A, i); }
void Boss4Ring12ASchedule() {
  // The schedule passes two arguments; a ring has no use for the volley's first record, so the
  // lambda drops it.
  Schedule(gBoss4Ring12APool, kBoss4Ring12A, [](int i, int) { Boss4Ring12AFire(i); });
}
void Boss4Ring12AMove() { Move(gBoss4Ring12APool); }

void Boss4Ring12BDraw() { Draw(gBoss4Ring12BPool, kBoss4Ring12B); }
void Boss4Ring12BFire(int i) { FireRing(gBoss4Ring12BPool, kBoss4Ring12B, i); }
void Boss4Ring12BSchedule() {
  Schedule(gBoss4Ring12BPool, kBoss4Ring12B, [](int i, int) { Boss4Ring12BFire(i); });
}
void Boss4Ring12BMove() { Move(gBoss4Ring12BPool); }

void Boss4Spread3ADraw() { Draw(gBoss4Spread3APool, kBoss4Spread3A); }
void Boss4Spread3AFire(int i, int first) {
  FireSpread(gBoss4Spread3APool, kBoss4Spread3A, i, first);
}
// Fire already has the two-argument form the schedule calls. The first record lets the spread find
// its middle member.
void Boss4Spread3ASchedule() { Schedule(gBoss4Spread3APool, kBoss4Spread3A, Boss4Spread3AFire); }
void Boss4Spread3AMove() { Move(gBoss4Spread3APool); }

void Boss4Spread3BDraw() { Draw(gBoss4Spread3BPool, kBoss4Spread3B); }
void Boss4Spread3BFire(int i, int first) {
  FireSpread(gBoss4Spread3BPool, kBoss4Spread3B, i, first);
}
void Boss4Spread3BSchedule() { Schedule(gBoss4Spread3BPool, kBoss4Spread3B, Boss4Spread3BFire); }
void Boss4Spread3BMove() { Move(gBoss4Spread3BPool); }

// Boss 5.

void Boss5Spread7ADraw() { Draw(gBoss5Spread7APool, kBoss5Spread7A); }
void Boss5Spread7AFire(int i, int first) {
  FireSpread(gBoss5Spread7APool, kBoss5Spread7A, i, first);
}
void Boss5Spread7ASchedule() { Schedule(gBoss5Spread7APool, kBoss5Spread7A, Boss5Spread7AFire); }
void Boss5Spread7AMove() { Move(gBoss5Spread7APool); }

void Boss5Spread7BDraw() { Draw(gBoss5Spread7BPool, kBoss5Spread7B); }
void Boss5Spread7BFire(int i, int first) {
  FireSpread(gBoss5Spread7BPool, kBoss5Spread7B, i, first);
}
void Boss5Spread7BSchedule() { Schedule(gBoss5Spread7BPool, kBoss5Spread7B, Boss5Spread7BFire); }
void Boss5Spread7BMove() { Move(gBoss5Spread7BPool); }

void Boss5Spread5ADraw() { Draw(gBoss5Spread5APool, kBoss5Spread5A); }
void Boss5Spread5AFire(int i, int first) {
  FireSpread(gBoss5Spread5APool, kBoss5Spread5A, i, first);
}
// Pool and weapon are named here and again in Fire, and must be the same pair: this pool's timers
// decide when Fire starts a record.
void Boss5Spread5ASchedule() { Schedule(gBoss5Spread5APool, kBoss5Spread5A, Boss5Spread5AFire); }
void Boss5Spread5AMove() { Move(gBoss5Spread5APool); }

void Boss5Spread5BDraw() { Draw(gBoss5Spread5BPool, kBoss5Spread5B); }
void Boss5Spread5BFire(int i, int first) {
  FireSpread(gBoss5Spread5BPool, kBoss5Spread5B, i, first);
}
void Boss5Spread5BSchedule() { Schedule(gBoss5Spread5BPool, kBoss5Spread5B, Boss5Spread5BFire); }
void Boss5Spread5BMove() { Move(gBoss5Spread5BPool); }

// Bosses 6 to 8.

void Boss6Ring30Draw() { Draw(gBoss6Ring30Pool, kBoss6Ring30); }
// Record 45 is member 15 of the second ring: 45 x 12 = 540 degrees, one full turn and 180 more, so
// it flies directly away from the target.
void Boss6Ring30Fire(int i) { FireRing(gBoss6Ring30Pool, kBoss6Ring30, i); }
void Boss6Ring30Schedule() {
  Schedule(gBoss6Ring30Pool, kBoss6Ring30, [](int i, int) { Boss6Ring30Fire(i); });
}
void Boss6Ring30Move() { Move(gBoss6Ring30Pool); }

void Boss7Ring12ADraw() { Draw(gBoss7Ring12APool, kBoss7Ring12A); }
void Boss7Ring12AFire(int i) { FireRing(gBoss7Ring12APool, kBoss7Ring12A, i); }
void Boss7Ring12ASchedule() {
  Schedule(gBoss7Ring12APool, kBoss7Ring12A, [](int i, int) { Boss7Ring12AFire(i); });
}
void Boss7Ring12AMove() { Move(gBoss7Ring12APool); }

void Boss7Ring12BDraw() { Draw(gBoss7Ring12BPool, kBoss7Ring12B); }
void Boss7Ring12BFire(int i) { FireRing(gBoss7Ring12BPool, kBoss7Ring12B, i); }
void Boss7Ring12BSchedule() {
  Schedule(gBoss7Ring12BPool, kBoss7Ring12B, [](int i, int) { Boss7Ring12BFire(i); });
}
void Boss7Ring12BMove() { Move(gBoss7Ring12BPool); }

void Boss8Ring30Draw() { Draw(gBoss8Ring30Pool, kBoss8Ring30); }
void Boss8Ring30Fire(int i) { FireRing(gBoss8Ring30Pool, kBoss8Ring30, i); }
void Boss8Ring30Schedule() {
  Schedule(gBoss8Ring30Pool, kBoss8Ring30, [](int i, int) { Boss8Ring30Fire(i); });
}
void Boss8Ring30Move() { Move(gBoss8Ring30Pool); }
