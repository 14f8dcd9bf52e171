#include "families/bosses/volleys.h"

#include <cstddef>
#include <cstdint>

#include "engine/system/random.h"
#include "families/bosses/core.h"
#include "play/assets.h"
#include "shapes/bosses/aimed_pool.h"
#include "shapes/enemies/group_schedule.h"

AimedBulletSlot gBoss1QuadVolleyPool[20] = {};
AimedBulletSlot gBoss1LineBurst5FrontPool[5] = {};
AimedBulletSlot gBoss1LineBurst5RearPool[5] = {};

namespace {

// --- Quad volley ---

struct Muzzle {
  float x, y;
};

// Two muzzles high on the body and two lower and wider apart.
constexpr Muzzle kQuadMuzzles[4] = {{150, 100}, {270, 100}, {90, 150}, {330, 150}};
constexpr int32_t kQuadPeriod = 630;
// The fourth volley comes at 440, not 400.
constexpr int32_t kQuadTicks[] = {100, 200, 300, 440, 500};
constexpr GroupTable<5> kQuadVolleys = ConsecutiveGroups(4, kQuadTicks);

// A shot due now leaves its place's muzzle at 180 to 209 px/s, the speed drawn only for a
// shot that actually leaves.
void LaunchQuadShot(int i, int first) {
  AimedBulletSlot& r = gBoss1QuadVolleyPool[i];
  if (r.active != 0) return;
  const Muzzle& m = kQuadMuzzles[i - first];
  const float speed = static_cast<float>(180 + Rand() % 30);
  LaunchAimedBossBullet(r, gBoss1.x + m.x, gBoss1.y + m.y, speed, gPlayerX + 20, gPlayerY + 20, 0);
}

// --- Line bursts ---

constexpr float kBurstMuzzleY = 100;
constexpr float kFrontMuzzleX = 90;
constexpr float kRearMuzzleX = 330;
constexpr float kBurstRight = 700;

template <std::size_t N>
void FireLineBurst(AimedBulletSlot (&pool)[N], float muzzleX) {
  for (std::size_t j = 0; j < N; ++j) {
    LaunchAimedBossBullet(pool[j], gBoss1.x + muzzleX, gBoss1.y + kBurstMuzzleY,
                          static_cast<float>(260 + 20 * j), gPlayerX + 22, gPlayerY + 22, 0);
  }
}

// Every record is drawn, parked ones too (off screen), and every one steps its animation.
template <std::size_t N>
void DrawLineBurst(AimedBulletSlot (&pool)[N]) {
  DrawBossPool(pool, gImgVAL201, kBulletCell, kVal201Cells, DrawRule::kEveryRecord);
}

}  // namespace

void Boss1QuadVolleySchedule() {
  RunGroupSchedule(gBoss1QuadVolleyPool, kQuadPeriod, kQuadVolleys.g, LaunchQuadShot);
}
void Boss1QuadVolleyMove() { MoveAimedBossPool(gBoss1QuadVolleyPool, 800, TouchRule::kParks); }
void Boss1QuadVolleyDraw() {
  DrawBossPool(gBoss1QuadVolleyPool, gImgVAL2024, kBulletCell, kVal2024Cells,
               DrawRule::kActiveOnly);
}

void Boss1LineBurst5FrontFire() { FireLineBurst(gBoss1LineBurst5FrontPool, kFrontMuzzleX); }
void Boss1LineBurst5FrontMove() { MoveAimedBossPool(gBoss1LineBurst5FrontPool, kBurstRight); }
void Boss1LineBurst5FrontDraw() { DrawLineBurst(gBoss1LineBurst5FrontPool); }

void Boss1LineBurst5RearFire() { FireLineBurst(gBoss1LineBurst5RearPool, kRearMuzzleX); }
void Boss1LineBurst5RearMove() { MoveAimedBossPool(gBoss1LineBurst5RearPool, kBurstRight); }
void Boss1LineBurst5RearDraw() { DrawLineBurst(gBoss1LineBurst5RearPool); }
