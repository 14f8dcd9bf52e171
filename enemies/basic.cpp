/*
 * Holds the record pools of the small enemies and their weapons, the setters through which a hit
 * reaches an enemy record, and the behaviour of the straight flyer with its laser. The flyer's
 * functions pass their pool, plus small callbacks or numbers, to shared slot helpers that walk the
 * records. Spawning, movement, drawing and laser fire meet only in these global arrays, so each
 * step sees what the previous one left there.
 */
#include "enemies/basic.h"

#include "enemies/family.h"
#include "enemies/hit_flag.h"
#include "game/play_state.h"
#include "profiles/profile.h"

// Static storage starts every record zeroed. Each length must agree with the header's declaration
// and with the first dimension of that enemy's weapon pools, because slot i fires weapon slot i.
EnemySlot gZak1Straight[3] = {};
EnemySlot gZak2Riser[3] = {};
EnemySlot gZak3Riser[3] = {};
EnemySlot gZak7UpperLane[5] = {};
EnemySlot gZak7LowerLane[5] = {};
EnemySlot gZak1Homing[3] = {};
EnemySlot gZak2Homing[3] = {};
EnemySlot gZak3EdgeTurret[3] = {};
EnemySlot gZak8Flyer[3] = {};
EnemySlot gEdgeDiverLeft[2] = {};
EnemySlot gEdgeDiverRight[2] = {};

BulletSlot gZak1StraightLaserPool[3][6] = {};
BulletSlot gZak1HomingLaserPool[3][6] = {};

AimedBulletSlot gZak7UpperLaneAimedShotPool[5] = {};
AimedBulletSlot gZak7LowerLaneAimedShotPool[5] = {};
AimedBulletSlot gZak1HomingAimedShotPool[3] = {};
AimedBulletSlot gZak2HomingAimedShotPool[3] = {};
AimedBulletSlot gZak3EdgeTurretAimedShotPool[3] = {};

BulletSlot gZak8FlyerShotLeftPool[3] = {};
BulletSlot gZak8FlyerShotLeftDownPool[3] = {};
BulletSlot gZak8FlyerShotLeftUpPool[3] = {};

// The index must be a valid slot of the named pool: 0 to 2 here, 0 to 4 for the Zak7 lanes, 0 to 1
// for the edge divers. The Pool names are references to the arrays above, so the flag lands in the
// live record.
void Zak1StraightHit(int i) { SetHitFlag(gZak1StraightPool, i); }
void Zak2RiserHit(int i) { SetHitFlag(gZak2RiserPool, i); }
void Zak3RiserHit(int i) { SetHitFlag(gZak3RiserPool, i); }
void Zak7UpperLaneHit(int i) { SetHitFlag(gZak7UpperLanePool, i); }
void Zak7LowerLaneHit(int i) { SetHitFlag(gZak7LowerLanePool, i); }
void Zak1HomingHit(int i) { SetHitFlag(gZak1HomingPool, i); }
void Zak2HomingHit(int i) { SetHitFlag(gZak2HomingPool, i); }
void Zak3EdgeTurretHit(int i) { SetHitFlag(gZak3EdgeTurretPool, i); }
void Zak8FlyerHit(int i) { SetHitFlag(gZak8FlyerPool, i); }
void EdgeDiverLeftHit(int i) { SetHitFlag(gEdgeDiverLeftPool, i); }
void EdgeDiverRightHit(int i) { SetHitFlag(gEdgeDiverRightPool, i); }

// --- Zak1Straight -----------------------------------------------------------------------

namespace {

constexpr ExplosionStyle kZak1StraightExplosion{10, 2, true, false, false};

// The five pieces of the explosion, cell f of gImgZBAK3B around the corner (x, y); the blend
// variant mirrors the moving pieces and lays them over with the additive and half blits.
void Zak1StraightPieces(int x, int y, int f) {
  const int p = gImgZBAK3B;
  if (gExplosionBlend == 1) {
    // Only this piece stays at the corner. The other four start together at (x + 20, y + 20) and
    // spread as f grows: at f = 3 the next one is at (x + 2, y + 2), where the plain variant has
    // (x + 38, y + 38).
    AddExplosionCell(x, y, p, f);
    HalfExplosionCell(x + 20 - 6 * f, y + 20 - 6 * f, p, f);
    AddExplosionCell(x + 20 + 6 * f, y + 20 + 2 * f, p, f);
    BlitExplosionCell(x + 20 - 6 * f, y + 20 + 6 * f, p, f);
    AddExplosionCell(x + 20 + f, y + 20 - 6 * f, p, f);
    return;
  }
  BlitExplosionCell(x, y, p, f);
  BlitExplosionCell(x + 20 + 6 * f, y + 20 + 6 * f, p, f);
  BlitExplosionCell(x + 20 - 6 * f, y + 20 - 2 * f, p, f);
  BlitExplosionCell(x + 20 + 6 * f, y + 20 - 6 * f, p, f);
  BlitExplosionCell(x + 20 - f, y + 20 + 6 * f, p, f);
}

}  // namespace

void Zak1StraightSpawn() {
  SpawnFreeSlots(gZak1Straight, [](EnemySlot& r) {
    r.x = 800;
    // The height is drawn before the speed.
    r.y = static_cast<float>(Rand() % 410 + 20 + Profile().playfieldTop);
    // Swapping the two draws would give both fields different values from the same random
    // sequence. With a non-negative Rand() the speed is 110 to 199 pixels per second, stored
    // positive and subtracted by the move.
    r.vx = static_cast<float>(Rand() % 90 + 110);
  });
}

void Zak1StraightMove() {
  // Scaling by gFrameSeconds keeps the speed independent of frame rate: 150 over 0.02 s moves 3
  // pixels. The sprite is 60 wide, so past -60 it is wholly off the left edge.
  MoveSlots(
      gZak1Straight, [](EnemySlot& r) { r.x -= r.vx * gFrameSeconds; },
      [](const EnemySlot& r) { return r.x < -60; });
}

void Zak1StraightDraw() {
  DrawSlots(
      gZak1Straight, kZak1StraightExplosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgZAK1, 0, 0, 60, 50); }, Zak1StraightPieces);
}

void Zak1StraightLaserFire() {
  FireSegmentedLaser(gZak1StraightLaserPool, gZak1Straight, 15, 10, 240);
}

void Zak1StraightLaserMove() { MoveSegmentedLaser(gZak1StraightLaserPool, Profile().enemyBottomY); }

void Zak1StraightLaserDraw() { DrawSegmentedLaser(gZak1StraightLaserPool, gImgBLZ0); }
