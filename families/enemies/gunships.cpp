#include "families/enemies/gunships.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "play/profile.h"
#include "shapes/enemies/drop_pairs.h"
#include "shapes/enemies/family.h"
#include "shapes/enemies/group_schedule.h"

EnemySlot gGunshipA = {};
EnemySlot gGunshipB = {};
EnemySlot gLaserGunshipA = {};
HeavyEnemySlot gLaserGunshipB = {};

AimedBulletSlot gGunshipASpread5Pool[25] = {};
AimedBulletSlot gGunshipBSpread5Pool[25] = {};
AimedBulletSlot gGunshipBSpread5LeftPool[25] = {};
AimedBulletSlot gGunshipBSpread5RightPool[25] = {};
AimedBulletSlot gLaserGunshipASpread5Pool[25] = {};
AimedBulletSlot gLaserGunshipARing12Pool[120] = {};

BulletSlot gGunshipBTwinDropPool[20] = {};
BulletSlot gGunshipBSplitDropPool[20] = {};
BulletSlot gLaserGunshipATwinDropPool[20] = {};
BulletSlot gLaserGunshipASplitDropPool[20] = {};
BulletSlot gLaserGunshipBFanDrop4Pool[4] = {};

void GunshipAHit() { gGunshipA.hit = 1; }
void GunshipBHit() { gGunshipB.hit = 1; }
void LaserGunshipAHit() { gLaserGunshipA.hit = 1; }
void LaserGunshipBHit() { gLaserGunshipB.hit = 1; }

// --- Ships -------------------------------------------------------------------------------

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// What sets one ship apart: its spawn ranges, left limit, sprite and explosion pictures.
struct ShipKind {
  int yBase, yRange;    // y := yBase (+ the playfield's top) + rand() % yRange
  int vxBase, vxRange;  // vx := vxBase + rand() % vxRange
  float leftLimit;      // parked once x is below it
  const int* sprite;
  int width, height;
  bool smallCorners;  // cells 5 to 7 of the explosion use the smaller blast picture
};

// clang-format off
constexpr ShipKind kGunshipA{
    .yBase = 30, .yRange = 80, .vxBase = 160, .vxRange = 60, .leftLimit = -200,
    .sprite = &gImgZAK50, .width = 200, .height = 160, .smallCorners = true};
constexpr ShipKind kGunshipB{
    .yBase = 240, .yRange = 50, .vxBase = 180, .vxRange = 70, .leftLimit = -200,
    .sprite = &gImgZAK50, .width = 200, .height = 160, .smallCorners = false};
constexpr ShipKind kLaserGunshipA{
    .yBase = 30, .yRange = 80, .vxBase = 90, .vxRange = 90, .leftLimit = -270, .sprite = &gImgZAK51,
    .width = 270, .height = 190, .smallCorners = true};
constexpr ShipKind kLaserGunshipB{
    .yBase = 240, .yRange = 20, .vxBase = 80, .vxRange = 80, .leftLimit = -270,
    .sprite = &gImgZAK51, .width = 270, .height = 190, .smallCorners = true};
// clang-format on

template <class Ship>
void SpawnShip(Ship& s, const ShipKind& k) {
  if (s.active != 0) return;
  s.x = 800;
  s.y = static_cast<float>(k.yBase + Profile().playfieldTop + Rand() % k.yRange);
  s.vx = static_cast<float>(k.vxBase + Rand() % k.vxRange);
  s.hit = 0;
  s.explosionFrame = 0;
  s.explosionFrameAlt = 0;
  s.active = 1;
}

template <class Ship>
void MoveShip(Ship& s, const ShipKind& k) {
  if (s.active == 1) s.x -= s.vx * gFrameSeconds;
  if (s.y > static_cast<float>(Profile().enemyBottomY) || s.x < k.leftLimit) ParkRecord(s);
}

// The sprite, or one step of the explosion: 8 frames a loop, the sound at each loop's start,
// and after the fourth loop the record is cleared and parked. `frame` is the ship's own
// explosion frame field.
template <class Ship>
void DrawShip(Ship& s, int32_t& frame, const ShipKind& k) {
  const int x = Trunc(s.x);
  const int y = Trunc(s.y);
  if (s.hit <= 0) {
    gvDraw::Blit(x, y, *k.sprite, 0, 0, k.width, k.height);
    return;
  }
  for (const ExplosionCell& c : kLargeShipExplosion) {
    const int picture = c.small && k.smallCorners ? gImgZBAK2B : gImgZBAK3B;
    BlitExplosionCell(x + c.dx, y + c.dy, picture, frame);
  }
  if (frame == 0) gvSound::Play(gSndBOM, -1);
  frame += 1;
  if (frame > 7) {
    frame = 0;
    s.explosionLoops += 1;
  }
  if (s.explosionLoops > 3) {
    s.active = 0;
    s.hitTestOff = 0;
    s.hit = 0;
    frame = 0;
    s.explosionLoops = 0;
    s.x = kParkX;
    s.y = kParkY;
  }
}

}  // namespace

void GunshipASpawn() { SpawnShip(gGunshipA, kGunshipA); }
void GunshipAMove() { MoveShip(gGunshipA, kGunshipA); }
void GunshipADraw() { DrawShip(gGunshipA, gGunshipA.explosionFrameAlt, kGunshipA); }
void GunshipBSpawn() { SpawnShip(gGunshipB, kGunshipB); }
void GunshipBMove() { MoveShip(gGunshipB, kGunshipB); }
void GunshipBDraw() { DrawShip(gGunshipB, gGunshipB.explosionFrameAlt, kGunshipB); }
void LaserGunshipASpawn() { SpawnShip(gLaserGunshipA, kLaserGunshipA); }
void LaserGunshipAMove() { MoveShip(gLaserGunshipA, kLaserGunshipA); }
void LaserGunshipADraw() {
  DrawShip(gLaserGunshipA, gLaserGunshipA.explosionFrameAlt, kLaserGunshipA);
}
void LaserGunshipBSpawn() { SpawnShip(gLaserGunshipB, kLaserGunshipB); }
void LaserGunshipBMove() { MoveShip(gLaserGunshipB, kLaserGunshipB); }
// This ship counts its explosion in the main frame field.
void LaserGunshipBDraw() {
  DrawShip(gLaserGunshipB, gLaserGunshipB.explosionFrame, kLaserGunshipB);
}

// --- Volleys -----------------------------------------------------------------------------

namespace {

// Launches volley slot `slot` from the ship's corner plus the muzzle offset, aimed at the
// point 20 px inside the ship's corner and turned by `turn`; a slot in flight does nothing,
// and so does a slot outside the pool.
template <std::size_t N>
void FireVolleySlot(AimedBulletSlot (&pool)[N], int slot, const EnemySlot& ship, float ox, float oy,
                    float speed, float turn) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= N) return;
  AimedBulletSlot& b = pool[slot];
  if (b.active != 0) return;
  b.active = 1;
  b.x = ship.x + ox;
  b.y = ship.y + oy;
  b.speed = speed;
  b.dx = gPlayerX + 20 - b.x;
  b.dy = gPlayerY + 20 - b.y;
  b.angle = AimAngle(b.dx, b.dy) + turn;
}

// The turn of slot `slot` in the five-way spread that starts at `first`: -24 to +24 degrees.
float SpreadTurn(int slot, int first) {
  return static_cast<float>(slot - first) * kTwoPi / 30 - 2 * kTwoPi / 30;
}

template <std::size_t N>
void MoveVolley(AimedBulletSlot (&pool)[N]) {
  const float bottom = static_cast<float>(Profile().enemyBottomY);
  for (AimedBulletSlot& b : pool) {
    if (b.active != 1) continue;
    b.y += std::sin(b.angle) * b.speed * gFrameSeconds;
    b.x += std::cos(b.angle) * b.speed * gFrameSeconds;
    if (b.x > 800 || b.x < -16 || b.y > bottom || b.y < -16 || gBombActive == 1) ParkRecord(b);
    TouchPlayer(b.x, b.y, kBulletBox);
  }
}

// Every slot is drawn, parked ones too (off screen), and every slot's animation steps.
template <std::size_t N>
void DrawVolley(AimedBulletSlot (&pool)[N], int picture, int32_t cells) {
  for (AimedBulletSlot& b : pool) {
    const int a = b.animFrame;
    gvDraw::Blit(Trunc(b.x), Trunc(b.y), picture, 16 * a, 0, 16 * a + 16, 16);
    b.animFrame = NextAnimFrame(b.animFrame, cells);
  }
}

// The schedules' groups: five groups of five for a spread, ten rings of twelve.
constexpr ScheduleGroup kGunshipASpread5Groups[] = {
    {0, 5, 15}, {5, 5, 30}, {10, 5, 45}, {15, 5, 60}, {20, 5, 75}};
// The fifth group leaves 5 calls after the fourth.
constexpr ScheduleGroup kGunshipBSpread5Groups[] = {
    {0, 5, 15}, {5, 5, 30}, {10, 5, 45}, {15, 5, 60}, {20, 5, 65}};
constexpr ScheduleGroup kGunshipBSideSpread5Groups[] = {
    {0, 5, 60}, {5, 5, 120}, {10, 5, 180}, {15, 5, 240}, {20, 5, 300}};
constexpr ScheduleGroup kLaserGunshipASpread5Groups[] = {
    {0, 5, 70}, {5, 5, 140}, {10, 5, 210}, {15, 5, 280}, {20, 5, 350}};
constexpr ScheduleGroup kRing12Groups[] = {
    {0, 12, 60},   {12, 12, 120}, {24, 12, 180}, {36, 12, 240}, {48, 12, 300},
    {60, 12, 360}, {72, 12, 420}, {84, 12, 480}, {96, 12, 540}, {108, 12, 600}};

}  // namespace

void GunshipASpread5Fire(int slot, int first) {
  FireVolleySlot(gGunshipASpread5Pool, slot, gGunshipA, 92, 70, 280, SpreadTurn(slot, first));
}
void GunshipASpread5Schedule() {
  RunGroupSchedule(gGunshipASpread5Pool, 80, kGunshipASpread5Groups, GunshipASpread5Fire);
}
void GunshipASpread5Move() { MoveVolley(gGunshipASpread5Pool); }
void GunshipASpread5Draw() { DrawVolley(gGunshipASpread5Pool, gImgVAL1624, 24); }

void GunshipBSpread5Fire(int slot, int first) {
  FireVolleySlot(gGunshipBSpread5Pool, slot, gGunshipB, 92, 70, 280, SpreadTurn(slot, first));
}
void GunshipBSpread5Schedule() {
  RunGroupSchedule(gGunshipBSpread5Pool, 80, kGunshipBSpread5Groups, GunshipBSpread5Fire);
}
void GunshipBSpread5Move() { MoveVolley(gGunshipBSpread5Pool); }
void GunshipBSpread5Draw() { DrawVolley(gGunshipBSpread5Pool, gImgVAL1624, 24); }

void GunshipBSpread5LeftFire(int slot, int first) {
  FireVolleySlot(gGunshipBSpread5LeftPool, slot, gGunshipB, 2, 70, 160, SpreadTurn(slot, first));
}
void GunshipBSpread5LeftSchedule() {
  RunGroupSchedule(gGunshipBSpread5LeftPool, 370, kGunshipBSideSpread5Groups,
                   GunshipBSpread5LeftFire);
}
void GunshipBSpread5LeftMove() { MoveVolley(gGunshipBSpread5LeftPool); }
void GunshipBSpread5LeftDraw() { DrawVolley(gGunshipBSpread5LeftPool, gImgVAL3, 16); }

void GunshipBSpread5RightFire(int slot, int first) {
  FireVolleySlot(gGunshipBSpread5RightPool, slot, gGunshipB, 222, 70, 160, SpreadTurn(slot, first));
}
void GunshipBSpread5RightSchedule() {
  RunGroupSchedule(gGunshipBSpread5RightPool, 370, kGunshipBSideSpread5Groups,
                   GunshipBSpread5RightFire);
}
void GunshipBSpread5RightMove() { MoveVolley(gGunshipBSpread5RightPool); }
void GunshipBSpread5RightDraw() { DrawVolley(gGunshipBSpread5RightPool, gImgVAL3, 16); }

void LaserGunshipASpread5Fire(int slot, int first) {
  FireVolleySlot(gLaserGunshipASpread5Pool, slot, gLaserGunshipA, 92, 70, 130,
                 SpreadTurn(slot, first));
}
void LaserGunshipASpread5Schedule() {
  RunGroupSchedule(gLaserGunshipASpread5Pool, 430, kLaserGunshipASpread5Groups,
                   LaserGunshipASpread5Fire);
}
void LaserGunshipASpread5Move() { MoveVolley(gLaserGunshipASpread5Pool); }
void LaserGunshipASpread5Draw() { DrawVolley(gLaserGunshipASpread5Pool, gImgVAL3, 16); }

// Slot k of the pool points k x 30 degrees round from the aim line, so each ring of twelve
// covers the full circle.
void LaserGunshipARing12Fire(int slot) {
  FireVolleySlot(gLaserGunshipARing12Pool, slot, gLaserGunshipA, 92, 32, 150,
                 static_cast<float>(slot) * kTwoPi / 12);
}
void LaserGunshipARing12Schedule() {
  RunGroupSchedule(gLaserGunshipARing12Pool, 660, kRing12Groups,
                   [](int slot, int) { LaserGunshipARing12Fire(slot); });
}
void LaserGunshipARing12Move() { MoveVolley(gLaserGunshipARing12Pool); }
void LaserGunshipARing12Draw() { DrawVolley(gLaserGunshipARing12Pool, gImgVAL3, 16); }

// --- Drops -------------------------------------------------------------------------------

namespace {

// Starts drop `slot` if it is idle; both records of its pair are placed side by side under
// the ship (the partner too, even in flight), the started one at the drop height.
template <std::size_t N>
void FireDrop(BulletSlot (&pool)[N], int slot, int pairFirst, const EnemySlot& ship, float oxLeft,
              float oxRight) {
  FireDropPair(pool, slot, pairFirst, &BulletSlot::x, ship.x + oxLeft, ship.x + oxRight,
               &BulletSlot::y, ship.y + 130);
}

// The drops' fall: each active record stores its speed and falls; it is parked past the
// bottom or under a bomb, and ends the ship on contact.
template <std::size_t N>
void FallDrops(BulletSlot (&pool)[N], float vy) {
  const float bottom = static_cast<float>(Profile().enemyBottomY);
  constexpr ContactBox kDropBox{.xlo = 0, .xhi = 20, .ylo = 0, .yhi = 20};
  for (BulletSlot& d : pool) {
    if (d.active != 1) continue;
    d.vy = vy;
    d.y += d.vy * gFrameSeconds;
    if (d.y > bottom || gBombActive == 1) ParkRecord(d);
    TouchPlayer(d.x, d.y, kDropBox);
  }
}

// Split pairs drift apart first, every record whether flying or parked.
template <std::size_t N>
void MoveSplitDrops(BulletSlot (&pool)[N]) {
  DriftSplitPairs(pool);
  FallDrops(pool, 250);
}

// Every record, flying or parked, shows its 40 x 40 cell of the drop sheet: `evenLeft` for
// the even records, `oddLeft` for the odd ones.
template <std::size_t N>
void DrawDrops(const BulletSlot (&pool)[N], int evenLeft, int oddLeft) {
  DrawDropPairs(pool, gImgDropSheet, {evenLeft, 0, evenLeft + 40, 40},
                {oddLeft, 0, oddLeft + 40, 40});
}

}  // namespace

void GunshipBTwinDropFire(int slot, int pairFirst) {
  FireDrop(gGunshipBTwinDropPool, slot, pairFirst, gGunshipB, 60, 140);
}
void GunshipBTwinDropSchedule() {
  RunGroupSchedule(gGunshipBTwinDropPool, kDropPairPeriod, kDropPairGroups, GunshipBTwinDropFire);
}
void GunshipBTwinDropMove() { FallDrops(gGunshipBTwinDropPool, 280); }
void GunshipBTwinDropDraw() { DrawDrops(gGunshipBTwinDropPool, 120, 120); }

void GunshipBSplitDropFire(int slot, int pairFirst) {
  FireDrop(gGunshipBSplitDropPool, slot, pairFirst, gGunshipB, 60, 140);
}
void GunshipBSplitDropSchedule() {
  RunGroupSchedule(gGunshipBSplitDropPool, kDropPairPeriod, kDropPairGroups, GunshipBSplitDropFire);
}
void GunshipBSplitDropMove() { MoveSplitDrops(gGunshipBSplitDropPool); }
void GunshipBSplitDropDraw() { DrawDrops(gGunshipBSplitDropPool, 80, 160); }

void LaserGunshipATwinDropFire(int slot, int pairFirst) {
  FireDrop(gLaserGunshipATwinDropPool, slot, pairFirst, gLaserGunshipA, 40, 120);
}
void LaserGunshipATwinDropSchedule() {
  RunGroupSchedule(gLaserGunshipATwinDropPool, kDropPairPeriod, kDropPairGroups,
                   LaserGunshipATwinDropFire);
}
void LaserGunshipATwinDropMove() { FallDrops(gLaserGunshipATwinDropPool, 280); }
void LaserGunshipATwinDropDraw() { DrawDrops(gLaserGunshipATwinDropPool, 120, 120); }

void LaserGunshipASplitDropFire(int slot, int pairFirst) {
  FireDrop(gLaserGunshipASplitDropPool, slot, pairFirst, gLaserGunshipA, 40, 120);
}
void LaserGunshipASplitDropSchedule() {
  RunGroupSchedule(gLaserGunshipASplitDropPool, kDropPairPeriod, kDropPairGroups,
                   LaserGunshipASplitDropFire);
}
void LaserGunshipASplitDropMove() { MoveSplitDrops(gLaserGunshipASplitDropPool); }
void LaserGunshipASplitDropDraw() { DrawDrops(gLaserGunshipASplitDropPool, 80, 160); }

// --- Four-bullet drop --------------------------------------------------------------------

void LaserGunshipBFanDrop4Fire() {
  static constexpr float kOffsets[4][2] = {{120, 90}, {120, 120}, {60, 120}, {60, 90}};
  BulletSlot(&pool)[4] = gLaserGunshipBFanDrop4Pool;
  for (BulletSlot& d : pool) {
    if (d.active != 0) continue;
    d.active = 1;
    // Each start places the whole fan again, the drops in flight too.
    for (int j = 0; j < 4; ++j) {
      pool[j].x = gLaserGunshipB.x + kOffsets[j][0];
      pool[j].y = gLaserGunshipB.y + kOffsets[j][1];
    }
  }
}

void LaserGunshipBFanDrop4Move() {
  const float bottom = static_cast<float>(Profile().enemyBottomY);
  for (BulletSlot& d : gLaserGunshipBFanDrop4Pool) {
    if (d.active != 1) continue;
    d.vy = 140;
    d.y += d.vy * gFrameSeconds;
    if (d.y > bottom || gBombActive == 1) ParkRecord(d);
    TouchPlayer(d.x, d.y, kBurstBox);
  }
}

void LaserGunshipBFanDrop4Draw() { DrawEveryCell20(gLaserGunshipBFanDrop4Pool, gImgVAL201, 7); }
