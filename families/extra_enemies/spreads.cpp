#include "families/extra_enemies/spreads.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "families/extra_enemies/families.h"
#include "play/assets.h"
#include "shapes/bosses/aimed_pool.h"
#include "shapes/bosses/weapon_pool.h"
#include "shapes/enemies/family.h"
#include "shapes/enemies/group_schedule.h"

AimedBulletSlot gDiagonalCrosserLeftSpread5Pool[25] = {};
AimedBulletSlot gDiagonalCrosserRightSpread5Pool[25] = {};

BulletSlot gZak9FallerClusterDownPool[15] = {};
BulletSlot gZak9FallerClusterDownLeftPool[15] = {};
BulletSlot gZak9FallerClusterDownRightPool[15] = {};
BulletSlot gZak9FallerClusterDownLeftWidePool[15] = {};
BulletSlot gZak9FallerClusterDownRightWidePool[15] = {};

namespace {

// --- Spreads ---

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kSpreadStep = kTwoPi / 30;  // 12 degrees between neighbouring bullets
constexpr int32_t kSpreadPeriod = 250;
constexpr float kSpreadMuzzleX = 32;
constexpr float kSpreadMuzzleY = 40;
constexpr float kSpreadSpeed = 180;
constexpr float kSpreadRight = 640;  // the spreads leave at x 640, short of the screen's edge
constexpr int32_t kSpreadCells = 16;

// Volley g is records 5g to 5g + 4, fired when the timers read 40 (g + 1).
constexpr GroupTable<5> kSpreadVolleys = EvenlySpacedGroups<5>(5, 40, 40);

// Every volley leaves record 0 of the crosser family; member m is turned (m - 2) steps from
// the aim at the point 20 px right of and below the ship's corner. A member still in flight
// at its tick misses the volley.
template <class Crosser, std::size_t C>
void FireSpread5(AimedBulletSlot (&pool)[25], const Crosser (&crossers)[C]) {
  RunGroupSchedule(pool, kSpreadPeriod, kSpreadVolleys.g, [&](int i, int first) {
    const Crosser& origin = crossers[0];
    LaunchAimedBossBullet(pool[i], origin.x + kSpreadMuzzleX, origin.y + kSpreadMuzzleY,
                          kSpreadSpeed, gPlayerX + 20, gPlayerY + 20,
                          static_cast<float>(i - first - 2) * kSpreadStep);
  });
}

void MoveSpread5(AimedBulletSlot (&pool)[25]) {
  MoveBossFloatPool(
      pool,
      [](AimedBulletSlot& r) {
        r.x += std::cos(r.angle) * r.speed * gFrameSeconds;
        r.y += std::sin(r.angle) * r.speed * gFrameSeconds;
      },
      [](const AimedBulletSlot& r) {
        return r.x > kSpreadRight || r.x < -16 || r.y > 480 || r.y < -16;
      },
      BombRule::kParks, kBulletBox);
}

// Every record is blitted, parked ones too (outside the clip), and steps its animation.
void DrawSpread5(AimedBulletSlot (&pool)[25]) {
  DrawBossPool(pool, gImgVAL1, StripCell{.width = 16, .height = 16}, kSpreadCells,
               DrawRule::kEveryRecord);
}

// --- Clusters ---

constexpr int kClusterMembers = 5;
constexpr float kClusterMuzzleX = 30;
constexpr float kClusterFall[kClusterMembers] = {140, 160, 180, 200, 220};

struct Cluster {
  float oy;  // muzzle below the faller's corner
  float vx;  // signed side speed, px/s
};
// clang-format off
constexpr Cluster kClusterDown{.oy = 70, .vx = 0};
constexpr Cluster kClusterDownLeft{.oy = 67, .vx = -8};
constexpr Cluster kClusterDownRight{.oy = 67, .vx = 8};
constexpr Cluster kClusterDownLeftWide{.oy = 63, .vx = -17};
constexpr Cluster kClusterDownRightWide{.oy = 63, .vx = 17};
// clang-format on

// Group i (records 5i to 5i + 4) leaves faller record i, whatever its state: a parked
// faller launches its group far outside the field, where the next move parks it again.
// Starting a member sets the fall speeds of its whole group, members in flight included.
void FireCluster(BulletSlot (&pool)[15], const Cluster& c) {
  for (std::size_t i = 0; i < 3; ++i) {
    const EnemySlot& faller = gZak9FallerPool[i];
    BulletSlot* group = &pool[i * kClusterMembers];
    for (int j = 0; j < kClusterMembers; ++j) {
      BulletSlot& b = group[j];
      if (b.active != 0) continue;
      b.active = 1;
      b.x = faller.x + kClusterMuzzleX;
      b.y = faller.y + c.oy;
      b.vx = c.vx;
      for (int k = 0; k < kClusterMembers; ++k) group[k].vy = kClusterFall[k];
    }
  }
}

// The straight cluster moves only y; the others drift by their signed side speed.
void MoveCluster(BulletSlot (&pool)[15], bool drifts) {
  MoveBullets(
      pool,
      [drifts](BulletSlot& b) {
        b.y += b.vy * gFrameSeconds;
        if (drifts) b.x += b.vx * gFrameSeconds;
      },
      [](const BulletSlot& b) { return b.y + 16 < 0 || b.y > 480; }, BombRule::kParks, kBurstBox);
}

// The clusters show the small bullet picture the stage bosses' drops use; nothing loads it,
// so it stays 0.
void DrawCluster(BulletSlot (&pool)[15]) {
  DrawBossPool(pool, gImgSmallDrop, StripCell{.width = 20, .height = 20}, 0, DrawRule::kActiveOnly);
}

}  // namespace

void DiagonalCrosserLeftSpread5Fire() {
  FireSpread5(gDiagonalCrosserLeftSpread5Pool, gDiagonalCrosserLeftPool);
}
void DiagonalCrosserLeftSpread5Move() { MoveSpread5(gDiagonalCrosserLeftSpread5Pool); }
void DiagonalCrosserLeftSpread5Draw() { DrawSpread5(gDiagonalCrosserLeftSpread5Pool); }
void DiagonalCrosserRightSpread5Fire() {
  FireSpread5(gDiagonalCrosserRightSpread5Pool, gDiagonalCrosserRightPool);
}
void DiagonalCrosserRightSpread5Move() { MoveSpread5(gDiagonalCrosserRightSpread5Pool); }
void DiagonalCrosserRightSpread5Draw() { DrawSpread5(gDiagonalCrosserRightSpread5Pool); }

void Zak9FallerClusterDownFire() { FireCluster(gZak9FallerClusterDownPool, kClusterDown); }
void Zak9FallerClusterDownMove() { MoveCluster(gZak9FallerClusterDownPool, false); }
void Zak9FallerClusterDownDraw() { DrawCluster(gZak9FallerClusterDownPool); }
void Zak9FallerClusterDownLeftFire() {
  FireCluster(gZak9FallerClusterDownLeftPool, kClusterDownLeft);
}
void Zak9FallerClusterDownLeftMove() { MoveCluster(gZak9FallerClusterDownLeftPool, true); }
void Zak9FallerClusterDownLeftDraw() { DrawCluster(gZak9FallerClusterDownLeftPool); }
void Zak9FallerClusterDownRightFire() {
  FireCluster(gZak9FallerClusterDownRightPool, kClusterDownRight);
}
void Zak9FallerClusterDownRightMove() { MoveCluster(gZak9FallerClusterDownRightPool, true); }
void Zak9FallerClusterDownRightDraw() { DrawCluster(gZak9FallerClusterDownRightPool); }
void Zak9FallerClusterDownLeftWideFire() {
  FireCluster(gZak9FallerClusterDownLeftWidePool, kClusterDownLeftWide);
}
void Zak9FallerClusterDownLeftWideMove() { MoveCluster(gZak9FallerClusterDownLeftWidePool, true); }
void Zak9FallerClusterDownLeftWideDraw() { DrawCluster(gZak9FallerClusterDownLeftWidePool); }
void Zak9FallerClusterDownRightWideFire() {
  FireCluster(gZak9FallerClusterDownRightWidePool, kClusterDownRightWide);
}
void Zak9FallerClusterDownRightWideMove() {
  MoveCluster(gZak9FallerClusterDownRightWidePool, true);
}
void Zak9FallerClusterDownRightWideDraw() { DrawCluster(gZak9FallerClusterDownRightWidePool); }
