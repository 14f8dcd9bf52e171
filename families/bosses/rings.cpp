#include "families/bosses/rings.h"

#include <cstddef>
#include <cstdint>

#include "families/bosses/core.h"
#include "play/assets.h"
#include "shapes/bosses/aimed_pool.h"
#include "shapes/enemies/group_schedule.h"

AimedBulletSlot gBoss2Ring12APool[72] = {};
AimedBulletSlot gBoss2Ring12BPool[72] = {};
AimedBulletSlot gBoss3Ring20Pool[200] = {};
AimedBulletSlot gBoss3Ring30Pool[300] = {};

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

struct Ring {
  float ox, oy;  // muzzle, from the boss's corner
  float speed;   // px/s
  float step;    // radians between neighbouring bullets: a full turn over the ring
  int32_t period;
  const int* picture;
  int32_t cells;
};

// Boss 2: six rings of twelve, one every 20 ticks of a 140-tick clock. Boss 3: ten rings,
// one every 30 ticks of a 340-tick clock.
constexpr GroupTable<6> kBoss2Rings = EvenlySpacedGroups<6>(12, 20, 20);
constexpr GroupTable<10> kBoss3Ring20Rings = EvenlySpacedGroups<10>(20, 30, 30);
constexpr GroupTable<10> kBoss3Ring30Rings = EvenlySpacedGroups<10>(30, 30, 30);

// clang-format off
constexpr Ring kBoss2Ring12A{
    .ox = 110, .oy = 130, .speed = 140, .step = kTwoPi / 12, .period = 140, .picture = &gImgVAL201,
    .cells = kVal201Cells};
constexpr Ring kBoss2Ring12B{
    .ox = 310, .oy = 130, .speed = 140, .step = kTwoPi / 12, .period = 140, .picture = &gImgVAL201,
    .cells = kVal201Cells};
constexpr Ring kBoss3Ring20{
    .ox = 220, .oy = 220, .speed = 140, .step = kTwoPi / 20, .period = 340, .picture = &gImgVAL2024,
    .cells = kVal2024Cells};
constexpr Ring kBoss3Ring30{
    .ox = 220, .oy = 220, .speed = 120, .step = kTwoPi / 30, .period = 340, .picture = &gImgVAL201,
    .cells = kVal201Cells};
// clang-format on

// Record i is turned i steps from the aim line, i counted over the whole pool: since a ring
// is one full turn, the first record of every ring flies straight at the ship.
template <std::size_t N>
void FireRing(AimedBulletSlot (&pool)[N], float bossX, float bossY, const Ring& ring, int i) {
  FireAimedRingMember(pool, i, bossX + ring.ox, bossY + ring.oy, ring.speed, ring.step,
                      gPlayerX + 20, gPlayerY + 20);
}

// Every record is drawn, parked ones too (off screen), and every one steps its animation.
template <std::size_t N>
void DrawRing(AimedBulletSlot (&pool)[N], const Ring& ring) {
  DrawBossPool(pool, *ring.picture, kBulletCell, ring.cells, DrawRule::kEveryRecord);
}

}  // namespace

void Boss2Ring12AFire(int i) { FireRing(gBoss2Ring12APool, gBoss2.x, gBoss2.y, kBoss2Ring12A, i); }
void Boss2Ring12ASchedule() {
  RunGroupSchedule(gBoss2Ring12APool, kBoss2Ring12A.period, kBoss2Rings.g,
                   [](int i, int) { Boss2Ring12AFire(i); });
}
void Boss2Ring12AMove() { MoveAimedBossPool(gBoss2Ring12APool, 800); }
void Boss2Ring12ADraw() { DrawRing(gBoss2Ring12APool, kBoss2Ring12A); }

void Boss2Ring12BFire(int i) { FireRing(gBoss2Ring12BPool, gBoss2.x, gBoss2.y, kBoss2Ring12B, i); }
void Boss2Ring12BSchedule() {
  RunGroupSchedule(gBoss2Ring12BPool, kBoss2Ring12B.period, kBoss2Rings.g,
                   [](int i, int) { Boss2Ring12BFire(i); });
}
void Boss2Ring12BMove() { MoveAimedBossPool(gBoss2Ring12BPool, 800); }
void Boss2Ring12BDraw() { DrawRing(gBoss2Ring12BPool, kBoss2Ring12B); }

void Boss3Ring20Fire(int i) { FireRing(gBoss3Ring20Pool, gBoss3.x, gBoss3.y, kBoss3Ring20, i); }
void Boss3Ring20Schedule() {
  RunGroupSchedule(gBoss3Ring20Pool, kBoss3Ring20.period, kBoss3Ring20Rings.g,
                   [](int i, int) { Boss3Ring20Fire(i); });
}
void Boss3Ring20Move() { MoveAimedBossPool(gBoss3Ring20Pool, 800); }
void Boss3Ring20Draw() { DrawRing(gBoss3Ring20Pool, kBoss3Ring20); }

void Boss3Ring30Fire(int i) { FireRing(gBoss3Ring30Pool, gBoss3.x, gBoss3.y, kBoss3Ring30, i); }
void Boss3Ring30Schedule() {
  RunGroupSchedule(gBoss3Ring30Pool, kBoss3Ring30.period, kBoss3Ring30Rings.g,
                   [](int i, int) { Boss3Ring30Fire(i); });
}
void Boss3Ring30Move() { MoveAimedBossPool(gBoss3Ring30Pool, 800); }
void Boss3Ring30Draw() { DrawRing(gBoss3Ring30Pool, kBoss3Ring30); }
