#include "families/extra_enemies/phase_path.h"

#include "families/extra_enemies/families.h"
#include "families/extra_enemies/line_bursts.h"
#include "play/assets.h"
#include "play/play_state.h"
#include "play/profile.h"
#include "shapes/enemies/family.h"
#include "shapes/enemies/formation.h"
#include "shapes/enemies/hit_flag.h"

WaveEnemySlot gCornerCurveTopLeftPool[5] = {};
WaveEnemySlot gCornerCurveTopRightPool[5] = {};
HeavyEnemySlot gZak50Gunship = {};
BulletSlot gZak50GunshipFanDrop6Pool[6] = {};

int gImgCornerCurveRight = 0;

void CornerCurveTopLeftHit(int i) { SetHitFlag(gCornerCurveTopLeftPool, i); }
void CornerCurveTopRightHit(int i) { SetHitFlag(gCornerCurveTopRightPool, i); }
void Zak50GunshipHit() { gZak50Gunship.hit = 1; }

namespace {

// The top corner curves start still, 100 px above the top edge over either side of the
// 540-pixel-wide field.
// clang-format off
constexpr FormationEntry kCornerCurveTopLeftEntry{
    .x = 105, .y = -100, .vx = 0, .vy = 0, .path = true, .restart = true};
constexpr FormationEntry kCornerCurveTopRightEntry{
    .x = 435, .y = -100, .vx = 0, .vy = 0, .path = true, .restart = true};

// A top corner curve falls at 220 px/s, swings sideways at 110, 210 and 310 px/s while it
// falls, and runs level at 410 px/s; its second and third bands fire its line bursts in
// every frame.
const PhasePath kCornerCurveTopLeftPath{
    .rate = 25,
    .bands = {
        {.vx = 0, .vy = 220, .fire = nullptr},
        {.vx = 110, .vy = 220, .fire = CornerCurveTopLeftLineBurst4Fire},
        {.vx = 210, .vy = 220, .fire = CornerCurveTopLeftLineBurst5Fire},
        {.vx = 310, .vy = 220, .fire = nullptr},
        {.vx = 410, .vy = 0, .fire = nullptr},
    },
    .fireGate = nullptr};
const PhasePath kCornerCurveTopRightPath{
    .rate = 25,
    .bands = {
        {.vx = 0, .vy = 220, .fire = nullptr},
        {.vx = -110, .vy = 220, .fire = CornerCurveTopRightLineBurst4Fire},
        {.vx = -210, .vy = 220, .fire = CornerCurveTopRightLineBurst5Fire},
        {.vx = -310, .vy = 220, .fire = nullptr},
        {.vx = -410, .vy = 0, .fire = nullptr},
    },
    .fireGate = nullptr};
// clang-format on

// --- Gunship ---

// Its path clock runs at 40 units per second over three closed bands: descent, halt, dive.
constexpr float kGunshipRate = 40;
constexpr float kDescentLow = 0, kDescentHigh = 40;
constexpr float kHaltLow = 41, kHaltHigh = 70;
constexpr float kDiveLow = 71, kDiveHigh = 120;
constexpr float kGunshipRestart = 121;
constexpr float kDescentDrop = 170;  // px/s down while descending
constexpr float kDiveDrift = 150;    // px/s left while diving

// The gunship flies on while it burns and explodes wherever it is; its frame is the
// alternate one: 4 loops.
// clang-format off
constexpr ExplosionStyle kGunshipExplosion{
    .frames = 8, .loopLimit = 3, .stops = false, .onlyWhileActive = false, .frameInAlt = true};
// clang-format on

struct Blast {
  int dx, dy;
  const int* picture;
};
// Its eight blasts, in drawing order, always with the plain blit.
// clang-format off
const Blast kGunshipBlasts[] = {
    {.dx = -25, .dy = 35, .picture = &gImgZBAK3B},
    {.dx = 135, .dy = 35, .picture = &gImgZBAK3B},
    {.dx = 55, .dy = -45, .picture = &gImgZBAK3B},
    {.dx = 55, .dy = 115, .picture = &gImgZBAK3B},
    {.dx = -3, .dy = -23, .picture = &gImgZBAK2B},
    {.dx = 113, .dy = -23, .picture = &gImgZBAK2B},
    {.dx = -3, .dy = 93, .picture = &gImgZBAK2B},
    {.dx = 113, .dy = 93, .picture = &gImgZBAK3B},
};
// clang-format on

// --- Fan ---

// Places of the six records relative to the gunship's corner: two columns 30 px either side
// of x + 90, each with one bullet at y + 120 and two above it.
struct FanPlace {
  float dx, dy;
};
constexpr FanPlace kFanPlaces[6] = {{120, 60}, {120, 105}, {120, 120},
                                    {60, 120}, {60, 105},  {60, 60}};
// Sideways drift of each record, px/s; it is applied to all four drifting records once for
// every active record, so the fan opens faster the more of it flies.
constexpr float kFanDrift[6] = {28, 14, 0, 0, -14, -28};
constexpr float kFanFall = 150;
constexpr int32_t kFanCells = 7;

}  // namespace

// --- CornerCurveTopLeft ---

void CornerCurveTopLeftSchedule() {
  RunFormationSchedule(gCornerCurveTopLeftPool, kCornerCurveSchedule, CornerCurveTopLeftSpawn);
}
void CornerCurveTopLeftSpawn(int k) {
  SpawnFormationSlot(gCornerCurveTopLeftPool, k, kCornerCurveTopLeftEntry);
}
void CornerCurveTopLeftMove() {
  MovePhasePath(gCornerCurveTopLeftPool, kCornerCurveTopLeftPath,
                [](const WaveEnemySlot& r) { return r.y > 480 || r.x > 540; });
}
void CornerCurveTopLeftDraw() {
  DrawSlots(
      gCornerCurveTopLeftPool, kCornerCurveExplosion,
      [](int x, int y, const WaveEnemySlot& r) { CornerCurveSprite(gImgZAK12, x, y, r.phase); },
      FlameBlast);
}

// --- CornerCurveTopRight ---

void CornerCurveTopRightSchedule() {
  RunFormationSchedule(gCornerCurveTopRightPool, kCornerCurveSchedule, CornerCurveTopRightSpawn);
}
void CornerCurveTopRightSpawn(int k) {
  SpawnFormationSlot(gCornerCurveTopRightPool, k, kCornerCurveTopRightEntry);
}
void CornerCurveTopRightMove() {
  MovePhasePath(gCornerCurveTopRightPool, kCornerCurveTopRightPath,
                [](const WaveEnemySlot& r) { return r.y > 480 || r.x < 0; });
}
void CornerCurveTopRightDraw() {
  DrawSlots(
      gCornerCurveTopRightPool, kCornerCurveExplosion,
      [](int x, int y, const WaveEnemySlot& r) {
        CornerCurveSprite(gImgCornerCurveRight, x, y, r.phase);
      },
      FlameBlast);
}

// --- Zak50Gunship ---

void Zak50GunshipSpawn() {
  HeavyEnemySlot& g = gZak50Gunship;
  if (g.active != 0) return;
  g.x = 540;
  g.y = -150;
  g.vx = 200;
  g.vy = 280;
  g.phase = 0;
  g.active = 1;
  g.hit = 0;
  g.explosionFrameAlt = 0;
  g.explosionFrame = 0;
}

void Zak50GunshipMove() {
  HeavyEnemySlot& g = gZak50Gunship;
  if (g.active != 0) {
    g.phase += kGunshipRate * gFrameSeconds;
    if (kDescentLow <= g.phase && g.phase <= kDescentHigh) {
      g.x -= g.vx * gFrameSeconds;
      g.y += kDescentDrop * gFrameSeconds;
    }
    // The halt stops the sideways speed for good: a second cycle descends straight down.
    if (kHaltLow <= g.phase && g.phase <= kHaltHigh) {
      g.vx = 0;
      Zak50GunshipFanDrop6Fire();
    }
    if (kDiveLow <= g.phase && g.phase <= kDiveHigh) {
      g.y += g.vy * gFrameSeconds;
      g.x -= kDiveDrift * gFrameSeconds;
    }
    if (g.phase >= kGunshipRestart) g.phase = 0;
  }
  if (g.x < -100 || g.x > 540 || g.y < -160 || g.y > 480) ParkRecord(g);
}

void Zak50GunshipDraw() {
  DrawSlot(
      gZak50Gunship, kGunshipExplosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgZAK50, 0, 0, 200, 160); },
      [](int x, int y, int f) {
        for (const Blast& b : kGunshipBlasts) BlitExplosionCell(x + b.dx, y + b.dy, *b.picture, f);
      });
}

// --- Zak50GunshipFanDrop6 ---

void Zak50GunshipFanDrop6Fire() {
  BulletSlot(&fan)[6] = gZak50GunshipFanDrop6Pool;
  for (BulletSlot& b : fan) {
    if (b.active != 0) continue;
    b.active = 1;
    // Every fill pulls the whole fan, bullets in flight included, back into formation.
    for (int n = 0; n < 6; ++n) {
      fan[n].x = gZak50Gunship.x + kFanPlaces[n].dx;
      fan[n].y = gZak50Gunship.y + kFanPlaces[n].dy;
    }
  }
}

void Zak50GunshipFanDrop6Move() {
  BulletSlot(&fan)[6] = gZak50GunshipFanDrop6Pool;
  const float bottom = static_cast<float>(Profile().enemyBottomY);
  for (BulletSlot& b : fan) {
    if (b.active != 1) continue;
    b.vy = kFanFall;
    for (int n = 0; n < 6; ++n) fan[n].x += kFanDrift[n] * gFrameSeconds;
    b.y += b.vy * gFrameSeconds;
    if (b.y > bottom || gBombActive == 1) ParkRecord(b);
    TouchPlayer(b.x, b.y, kBurstBox);
  }
}

void Zak50GunshipFanDrop6Draw() {
  DrawEveryCell20(gZak50GunshipFanDrop6Pool, gImgVAL201, kFanCells);
}
