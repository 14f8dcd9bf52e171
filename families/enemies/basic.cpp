/*
 * Enemies enter free slots of small fixed pools, cross the field and are drawn, or shown
 * exploding, through shared slot helpers; each family supplies only its start values, its step,
 * its exit test and its pictures as small functions. Families that shoot own further pools, fired
 * from the enemy pool's positions and then moved and drawn independently of it. Steps are speeds
 * in px/s times gFrameSeconds, so the pace does not depend on the frame rate. Start values come
 * from the shared Rand sequence, so the order of the draws affects what later callers get. The
 * profile sets the field's top and the weapons' bottom limit.
 */
#include "families/enemies/basic.h"

#include "play/play_state.h"
#include "play/profile.h"
#include "shapes/enemies/family.h"
#include "shapes/enemies/hit_flag.h"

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

// Each aimed pool is as long as the enemy pool it is fired from, five for the lanes and three for
// the others; change the two lengths together.
AimedBulletSlot gZak7UpperLaneAimedShotPool[5] = {};
AimedBulletSlot gZak7LowerLaneAimedShotPool[5] = {};
AimedBulletSlot gZak1HomingAimedShotPool[3] = {};
AimedBulletSlot gZak2HomingAimedShotPool[3] = {};
AimedBulletSlot gZak3EdgeTurretAimedShotPool[3] = {};

BulletSlot gZak8FlyerShotLeftPool[3] = {};
BulletSlot gZak8FlyerShotLeftDownPool[3] = {};
BulletSlot gZak8FlyerShotLeftUpPool[3] = {};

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

// clang-format off
constexpr ExplosionStyle kZak1StraightExplosion{
    .frames = 10, .loopLimit = 2, .stops = true, .onlyWhileActive = false, .frameInAlt = false};
// clang-format on

// The five pieces of the explosion, cell f of gImgZBAK3B around the corner (x, y); the blend
// variant mirrors the moving pieces and lays them over with the additive and half blits.
void Zak1StraightPieces(int x, int y, int f) {
  // At f 0 the four moving pieces lie together at (x + 20, y + 20), then fan out by up to 6 px a
  // cell while the first stays at the corner. At f 5 the plain variant has them at (x + 50, y +
  // 50), (x - 10, y + 10), (x + 50, y - 10) and (x + 15, y + 50).
  const int p = gImgZBAK3B;
  if (gExplosionBlend == 1) {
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
    // Entry is at x 800, at a height 20 to 429 px below the playfield's top, with a speed of 110
    // to 199 px/s.
    r.x = 800;
    // The height is drawn before the speed.
    r.y = static_cast<float>(Rand() % 410 + 20 + Profile().playfieldTop);
    r.vx = static_cast<float>(Rand() % 90 + 110);
  });
}

void Zak1StraightMove() {
  // Here vx is a leftward speed, stored positive and subtracted. The limit of -60 is the sprite's
  // width, so a slot is given up only when the whole picture is past x 0; at 110 px/s the 860 px
  // take about 7.8 s.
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

// --- Shared by the families below ---------------------------------------------------------

namespace {

// Cell f of a 40 x 40 debris strip laid over with the additive blit.
void AddDebrisCell(int x, int y, int picture, int f) {
  gvDraw::BlitAdd(x, y, picture, 40 * f, 0, 40 * f + 40, 40);
}

// The single flame piece of most families: cell f of gImgZBAK2B at the corner, laid over
// additively while the blend explosions are on.
void FlamePiece(int x, int y, int f) {
  if (gExplosionBlend == 1) {
    AddExplosionCell(x, y, gImgZBAK2B, f);
  } else {
    BlitExplosionCell(x, y, gImgZBAK2B, f);
  }
}

// The flame piece followed by debris cells of gImgZBAK6B. Each debris offset is
// 20 + a*f, 20 + b*f from the corner; the blend variant turns every sign of f round.
struct DebrisOffset {
  int a, b;
};
template <std::size_t N>
void FlameAndDebris(int x, int y, int f, const DebrisOffset (&debris)[N]) {
  // The flame goes down first so that the debris lies over it. For the offset {5, 5} at f 4 the
  // plain variant puts the debris at (x + 40, y + 40) and the blend variant at (x, y); at f 0 both
  // start from (x + 20, y + 20).
  FlamePiece(x, y, f);
  for (const DebrisOffset& d : debris) {
    if (gExplosionBlend == 1) {
      AddDebrisCell(x + 20 - d.a * f, y + 20 - d.b * f, gImgZBAK6B, f);
    } else {
      BlitDebrisCell(x + 20 + d.a * f, y + 20 + d.b * f, gImgZBAK6B, f);
    }
  }
}

// The first rows of the playfield, where the random entry heights start.
int FieldTop() { return Profile().playfieldTop; }

// Aimed shots leave the field past the profile's bottom edge for enemy weapons.
template <std::size_t N>
void MoveShots(AimedBulletSlot (&shots)[N]) {
  MoveAimedShots(shots, Profile().enemyBottomY);
}
template <std::size_t N>
void DrawShots(AimedBulletSlot (&shots)[N]) {
  DrawAimedShots(shots, gImgVAL1624, 24);
}

// Explosions: frames per loop, loop limit, stops, only while active, frame in the alt field.
// clang-format off
constexpr ExplosionStyle kRiserExplosion{
    .frames = 8, .loopLimit = 3, .stops = false, .onlyWhileActive = true, .frameInAlt = false};
// The lane, homing and kStopsL3 styles differ only in their loop limit, 4, 2 and 3, so a change to
// one of them leaves the other families' explosions as they are.
constexpr ExplosionStyle kLaneExplosion{
    .frames = 8, .loopLimit = 4, .stops = true, .onlyWhileActive = false, .frameInAlt = false};
constexpr ExplosionStyle kHomingExplosion{
    .frames = 8, .loopLimit = 2, .stops = true, .onlyWhileActive = false, .frameInAlt = false};
constexpr ExplosionStyle kStopsL3Explosion{
    .frames = 8, .loopLimit = 3, .stops = true, .onlyWhileActive = false, .frameInAlt = false};
// The two divers' styles are alike except for `stops`, which is why they cannot share one
// constant.
constexpr ExplosionStyle kEdgeDiverLeftExplosion{
    .frames = 8, .loopLimit = 3, .stops = false, .onlyWhileActive = true, .frameInAlt = true};
constexpr ExplosionStyle kEdgeDiverRightExplosion{
    .frames = 8, .loopLimit = 3, .stops = true, .onlyWhileActive = true, .frameInAlt = true};

// The array's length sets the number of pieces, so a new row adds one without other changes. In
// the plain variant {6, -4} flies right and up: at f 7 it is at (x + 62, y - 8).
constexpr DebrisOffset kZak1HomingDebris[] = {{5, 5}, {-6, -6}, {6, -4}};
constexpr DebrisOffset kZak2HomingDebris[] = {{4, 6}, {-6, -5}, {6, -3}, {-6, 6}, {-5, 5}};
// clang-format on

}  // namespace

// The divers' sprite pictures, shared by the edge divers, the wave divers and the corner
// divers of the later stages: no asset is loaded into them, so they stay engine object 0,
// which holds nothing to draw.
int gImgDiverLeft = 0;
int gImgDiverRight = 0;

// --- Zak2Riser, Zak3Riser -------------------------------------------------------------------

void Zak2RiserSpawn() {
  SpawnFreeSlots(gZak2Riser, [](EnemySlot& r) {
    r.x = static_cast<float>(Rand() % 360 + 100);
    // Starting exactly on the lower limit is allowed because the exit test asks for y above 480.
    // The speed is negative, 120 to 219 px/s upwards, unlike the leftward speeds, which are stored
    // positive. Move applies vx as well, so it is set to 0 to keep the climb vertical.
    r.y = 480;
    r.vx = 0;
    r.vy = static_cast<float>(-(Rand() % 100 + 120));
  });
}

void Zak2RiserMove() {
  // The upper limit of -100 matches the sprite's height, so the riser is out of sight when its
  // slot is freed. With vx 0 and a start between x 100 and 459 the side limits are not reached.
  MoveSlots(
      gZak2Riser,
      [](EnemySlot& r) {
        r.y += r.vy * gFrameSeconds;
        r.x -= r.vx * gFrameSeconds;
      },
      [](const EnemySlot& r) { return r.x < 20 || r.x > 540 || r.y < -100 || r.y > 480; });
}

void Zak2RiserDraw() {
  DrawSlots(
      gZak2Riser, kRiserExplosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgZAK2, 0, 0, 80, 100); }, FlamePiece);
}

void Zak3RiserSpawn() {
  SpawnFreeSlots(gZak3Riser, [](EnemySlot& r) {
    r.x = static_cast<float>(Rand() % 340 + 100);
    r.y = 480;
    r.vx = 0;
    r.vy = static_cast<float>(-(Rand() % 80 + 120));
  });
}

void Zak3RiserMove() {
  // The same climb as Zak2Riser's, with the upper limit at -120 because this sprite is 120 px
  // high.
  MoveSlots(
      gZak3Riser,
      [](EnemySlot& r) {
        r.y += r.vy * gFrameSeconds;
        r.x -= r.vx * gFrameSeconds;
      },
      [](const EnemySlot& r) { return r.x < 0 || r.x > 540 || r.y < -120 || r.y > 480; });
}

void Zak3RiserDraw() {
  DrawSlots(
      gZak3Riser, kRiserExplosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgZAK3, 0, 0, 100, 120); }, FlamePiece);
}

// --- Zak7UpperLane, Zak7LowerLane -----------------------------------------------------------

namespace {

template <std::size_t N>
void LaneSpawn(EnemySlot (&pool)[N], int y) {
  // The drift is -10 to 9 px/s and the speed 60 to 259 px/s. The slowest enemy needs about 14.7 s
  // for the 880 px to its exit and can wander some 147 px up or 132 px down from its lane in that
  // time.
  SpawnFreeSlots(pool, [y](EnemySlot& r) {
    r.x = 800;
    r.y = static_cast<float>(y);
    // The drift is drawn before the speed.
    r.vy = static_cast<float>(Rand() % 20 - 10);
    r.vx = static_cast<float>(Rand() % 200 + 60);
  });
}

template <std::size_t N>
void LaneMove(EnemySlot (&pool)[N]) {
  // Only the left edge frees a slot; the vertical drift is never tested.
  MoveSlots(
      pool,
      [](EnemySlot& r) {
        r.y += r.vy * gFrameSeconds;
        r.x -= r.vx * gFrameSeconds;
      },
      [](const EnemySlot& r) { return r.x < -80; });
}

template <std::size_t N>
void LaneDraw(EnemySlot (&pool)[N]) {
  DrawSlots(
      pool, kLaneExplosion, [](int x, int y) { gvDraw::Blit(x, y, gImgZAK7, 0, 0, 80, 60); },
      FlamePiece);
}

}  // namespace

void Zak7UpperLaneSpawn() { LaneSpawn(gZak7UpperLane, Profile().upperLaneY); }
void Zak7UpperLaneMove() { LaneMove(gZak7UpperLane); }
void Zak7UpperLaneDraw() { LaneDraw(gZak7UpperLane); }
void Zak7UpperLaneAimedShotFire() {
  FireAimedShots(gZak7UpperLaneAimedShotPool, gZak7UpperLane, 32, 22);
}
void Zak7UpperLaneAimedShotMove() { MoveShots(gZak7UpperLaneAimedShotPool); }
void Zak7UpperLaneAimedShotDraw() { DrawShots(gZak7UpperLaneAimedShotPool); }

// The lower lane lies at 370 in every profile, while the upper lane's height comes from the
// profile.
void Zak7LowerLaneSpawn() { LaneSpawn(gZak7LowerLane, 370); }
void Zak7LowerLaneMove() { LaneMove(gZak7LowerLane); }
void Zak7LowerLaneDraw() { LaneDraw(gZak7LowerLane); }
void Zak7LowerLaneAimedShotFire() {
  FireAimedShots(gZak7LowerLaneAimedShotPool, gZak7LowerLane, 32, 22);
}
void Zak7LowerLaneAimedShotMove() { MoveShots(gZak7LowerLaneAimedShotPool); }
void Zak7LowerLaneAimedShotDraw() { DrawShots(gZak7LowerLaneAimedShotPool); }

// --- Zak1Homing, Zak2Homing -----------------------------------------------------------------

namespace {

template <std::size_t N>
void HomingSpawn(EnemySlot (&pool)[N], int speedRange, int speedBase) {
  SpawnFreeSlots(pool, [=](EnemySlot& r) {
    r.x = 800;
    r.y = static_cast<float>(Rand() % 410 + 20 + FieldTop());
    // This small sink of 0 to 9 px/s lasts for the first move only, unless the enemy is then level
    // with the ship; otherwise HomingMove replaces it.
    r.vy = static_cast<float>(Rand() % 10);
    r.vx = static_cast<float>(Rand() % speedRange + speedBase);
  });
}

// Flies left with its vertical speed, then turns that speed toward the ship's height: up
// when below the ship, down when above it, unchanged when level with it.
template <std::size_t N>
void HomingMove(EnemySlot (&pool)[N], float homing) {
  MoveSlots(
      pool,
      [homing](EnemySlot& r) {
        // The step uses the speed chosen on the previous call, so a turn shows one call later.
        r.y += r.vy * gFrameSeconds;
        r.x -= r.vx * gFrameSeconds;
        // The speed is set, not added to, so it stays at the homing value however far off the ship
        // is. With the ship at y 200, an enemy at 230 and homing 50, it climbs at 50 px/s, passes
        // 200, then gets +50 and goes on swinging about that height. An exact match keeps the last
        // direction.
        if (r.y > gPlayerY) {
          r.vy = -homing;
        } else if (r.y < gPlayerY) {
          r.vy = homing;
        }
      },
      [](const EnemySlot& r) { return r.x < -60; });
}

}  // namespace

void Zak1HomingSpawn() { HomingSpawn(gZak1Homing, 60, 180); }
void Zak1HomingMove() { HomingMove(gZak1Homing, 50); }
void Zak1HomingDraw() {
  DrawSlots(
      gZak1Homing, kHomingExplosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgZAK1, 0, 0, 60, 50); },
      [](int x, int y, int f) { FlameAndDebris(x, y, f, kZak1HomingDebris); });
}
void Zak1HomingLaserFire() { FireSegmentedLaser(gZak1HomingLaserPool, gZak1Homing, 15, 10, 260); }
void Zak1HomingLaserMove() { MoveSegmentedLaser(gZak1HomingLaserPool, Profile().enemyBottomY); }
void Zak1HomingLaserDraw() { DrawSegmentedLaser(gZak1HomingLaserPool, gImgBLZ0_1); }
void Zak1HomingAimedShotFire() { FireAimedShots(gZak1HomingAimedShotPool, gZak1Homing, 20, 17); }
void Zak1HomingAimedShotMove() { MoveShots(gZak1HomingAimedShotPool); }
void Zak1HomingAimedShotDraw() { DrawShots(gZak1HomingAimedShotPool); }

void Zak2HomingSpawn() { HomingSpawn(gZak2Homing, 80, 200); }
void Zak2HomingMove() { HomingMove(gZak2Homing, 55); }
void Zak2HomingDraw() {
  DrawSlots(
      gZak2Homing, kHomingExplosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgZAK2, 0, 0, 60, 50); },
      [](int x, int y, int f) { FlameAndDebris(x, y, f, kZak2HomingDebris); });
}
void Zak2HomingAimedShotFire() { FireAimedShots(gZak2HomingAimedShotPool, gZak2Homing, 20, 17); }
void Zak2HomingAimedShotMove() { MoveShots(gZak2HomingAimedShotPool); }
void Zak2HomingAimedShotDraw() { DrawShots(gZak2HomingAimedShotPool); }

// --- Zak3EdgeTurret -------------------------------------------------------------------------

void Zak3EdgeTurretSpawn() {
  SpawnFreeSlots(gZak3EdgeTurret, [](EnemySlot& r) {
    r.x = 800;
    r.y = static_cast<float>(Rand() % 410 + 20 + FieldTop());
    // A draw of 0 makes the turret hold its height, and the exit test below then never frees its
    // slot. No vx is set because its Move does not read one.
    r.vy = static_cast<float>(Rand() % 10);
  });
}

// The turret only sinks; it stays at x 800, just past the right edge of the field.
void Zak3EdgeTurretMove() {
  MoveSlots(
      gZak3EdgeTurret, [](EnemySlot& r) { r.y += r.vy * gFrameSeconds; },
      [](const EnemySlot& r) { return r.y > 480; });
}

void Zak3EdgeTurretDraw() {
  DrawSlots(
      gZak3EdgeTurret, kStopsL3Explosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgZAK3, 0, 0, 60, 50); }, FlamePiece);
}

void Zak3EdgeTurretAimedShotFire() {
  FireAimedShots(gZak3EdgeTurretAimedShotPool, gZak3EdgeTurret, 20, 17);
}
void Zak3EdgeTurretAimedShotMove() { MoveShots(gZak3EdgeTurretAimedShotPool); }
void Zak3EdgeTurretAimedShotDraw() { DrawShots(gZak3EdgeTurretAimedShotPool); }

// --- Zak8Flyer and its three shots ----------------------------------------------------------

void Zak8FlyerSpawn() {
  SpawnFreeSlots(gZak8Flyer, [](EnemySlot& r) {
    r.x = 800;
    // Heights run from 100 px above the playfield's top to 319 px below it, so a flyer may enter
    // partly or wholly above the field.
    r.y = static_cast<float>(Rand() % 420 - 100 + FieldTop());
    r.vx = static_cast<float>(Rand() % 60 + 50);
  });
}

void Zak8FlyerMove() {
  MoveSlots(
      gZak8Flyer, [](EnemySlot& r) { r.x -= r.vx * gFrameSeconds; },
      [](const EnemySlot& r) { return r.x < -90; });
}

void Zak8FlyerDraw() {
  DrawSlots(
      gZak8Flyer, kStopsL3Explosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgZAK8, 0, 0, 90, 60); }, FlamePiece);
}

namespace {

// The flyer's shots leave past the left edge or below the field; none leaves at the top.
template <std::size_t N, class Advance>
void FlyerShotMove(BulletSlot (&shots)[N], Advance advance) {
  const float bottom = static_cast<float>(Profile().enemyBottomY);
  MoveBullets(
      shots, advance, [bottom](const BulletSlot& b) { return b.x + 16 < 0 || b.y > bottom; },
      BombRule::kParks, kBulletBox);
}

}  // namespace

// Each shot started here draws its own speed, 140 to 209 px/s.
void Zak8FlyerShotLeftFire() {
  // One index serves both arrays, shot i leaving flyer i, so the literal 3 has to match the length
  // of both pools.
  for (std::size_t i = 0; i < 3; ++i) {
    BulletSlot& b = gZak8FlyerShotLeftPool[i];
    // A shot still in flight is passed over before the random draw, so it keeps its course and
    // uses up no random number.
    if (b.active != 0) continue;
    b.active = 1;
    b.x = gZak8Flyer[i].x + 22;
    b.y = gZak8Flyer[i].y + 30;
    b.vx = static_cast<float>(Rand() % 70 + 140);
    b.vy = 0;
  }
}
void Zak8FlyerShotLeftMove() {
  FlyerShotMove(gZak8FlyerShotLeftPool, [](BulletSlot& b) { b.x -= b.vx * gFrameSeconds; });
}
void Zak8FlyerShotLeftDraw() { DrawBullets(gZak8FlyerShotLeftPool, gImgVAL13); }

void Zak8FlyerShotLeftDownFire() {
  FireStraightBullets(gZak8FlyerShotLeftDownPool, gZak8Flyer, 22, 30, 150, 20);
}
void Zak8FlyerShotLeftDownMove() {
  FlyerShotMove(gZak8FlyerShotLeftDownPool, [](BulletSlot& b) {
    b.y += b.vy * gFrameSeconds;
    b.x -= b.vx * gFrameSeconds;
  });
}
void Zak8FlyerShotLeftDownDraw() { DrawBullets(gZak8FlyerShotLeftDownPool, gImgVAL13); }

void Zak8FlyerShotLeftUpFire() {
  // The numbers are those of the left-down shot; only the sign of the vertical step in the two
  // Move functions sends one down and the other up.
  FireStraightBullets(gZak8FlyerShotLeftUpPool, gZak8Flyer, 22, 30, 150, 20);
}
void Zak8FlyerShotLeftUpMove() {
  // This shot climbs and the shared exit test has no upper limit, so it flies on above the field
  // until it passes the left edge.
  FlyerShotMove(gZak8FlyerShotLeftUpPool, [](BulletSlot& b) {
    b.y -= b.vy * gFrameSeconds;
    b.x -= b.vx * gFrameSeconds;
  });
}
void Zak8FlyerShotLeftUpDraw() { DrawBullets(gZak8FlyerShotLeftUpPool, gImgVAL13); }

// --- EdgeDiverLeft, EdgeDiverRight ----------------------------------------------------------

namespace {

template <std::size_t N>
void EdgeDiverSpawn(EnemySlot (&pool)[N], float x) {
  SpawnFreeSlots(pool, [x](EnemySlot& r) {
    r.x = x;
    r.y = 60;
    r.vx = static_cast<float>(Rand() % 80 + 70);
    r.vy = static_cast<float>(Rand() % 80 + 80);
  });
}

// The divers start at x 10 and x 540, exactly on these limits, and survive because the tests are
// strict; a start further out would be retired at once. They may leave by the far side or the
// bottom: from x 10 at 149 px/s across and 80 down, a diver reaches x 540 after about 3.6 s at y
// 345.
bool EdgeDiverOutside(const EnemySlot& r) {
  return r.x < 10 || r.x > 540 || r.y < -90 || r.y > 480;
}

}  // namespace

void EdgeDiverLeftSpawn() { EdgeDiverSpawn(gEdgeDiverLeft, 10); }
// Dives down and to the right.
void EdgeDiverLeftMove() {
  MoveSlots(
      gEdgeDiverLeft,
      [](EnemySlot& r) {
        r.y += r.vy * gFrameSeconds;
        r.x += r.vx * gFrameSeconds;
      },
      EdgeDiverOutside);
}
void EdgeDiverLeftDraw() {
  DrawSlots(
      gEdgeDiverLeft, kEdgeDiverLeftExplosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgDiverLeft, 0, 0, 90, 90); }, FlamePiece);
}

void EdgeDiverRightSpawn() { EdgeDiverSpawn(gEdgeDiverRight, 540); }
// Dives down and to the left.
void EdgeDiverRightMove() {
  MoveSlots(
      gEdgeDiverRight,
      [](EnemySlot& r) {
        r.y += r.vy * gFrameSeconds;
        // Both divers share one spawn that stores vx as a positive 70 to 149 px/s, so the
        // direction lies in this sign alone; the left diver adds the same value.
        r.x -= r.vx * gFrameSeconds;
      },
      EdgeDiverOutside);
}
void EdgeDiverRightDraw() {
  DrawSlots(
      gEdgeDiverRight, kEdgeDiverRightExplosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgDiverRight, 0, 0, 90, 90); }, FlamePiece);
}
