/*
 * Runs two diver formations and two formations that curve up from the bottom corners, five slots
 * each, with all their shots. In both kinds the Schedule sends slots in through the Spawn. The
 * divers then fly straight, and their downward shots need separate Fire calls, since their Move
 * does not fire. The corner curves follow a table of velocity bands, and their Move itself sets
 * off the line bursts from two of those bands while the fire boost is on. Each shot pool has its
 * own Fire, Move and Draw, and its Move and Draw work without the formation.
 */
#include "families/enemies/wave_formations.h"

#include "families/enemies/basic.h"
#include "play/assets.h"
#include "play/play_state.h"
#include "shapes/enemies/down_spread.h"
#include "shapes/enemies/family.h"
#include "shapes/enemies/formation.h"
#include "shapes/enemies/hit_flag.h"

// Shared state of each family: the Schedule fills the records, the Move changes them, the Draw
// shows them, and the Fire functions read them as launch points.
WaveEnemySlot gWaveDiverLeft[5] = {};
WaveEnemySlot gWaveDiverRight[5] = {};
WaveEnemySlot gCornerCurveBottomLeft[5] = {};
WaveEnemySlot gCornerCurveBottomRight[5] = {};

// One pool for each direction, so a shot flying one way does not take a slot from another. The
// left diver has four directions and the right one five; the wide shot to the right belongs to the
// right diver alone.
BulletSlot gWaveDiverLeftShotDownPool[5] = {};
BulletSlot gWaveDiverLeftShotDownLeftPool[5] = {};
BulletSlot gWaveDiverLeftShotDownRightPool[5] = {};
BulletSlot gWaveDiverLeftShotDownLeftWidePool[5] = {};
BulletSlot gWaveDiverRightShotDownPool[5] = {};
BulletSlot gWaveDiverRightShotDownLeftPool[5] = {};
BulletSlot gWaveDiverRightShotDownRightPool[5] = {};
BulletSlot gWaveDiverRightShotDownLeftWidePool[5] = {};
BulletSlot gWaveDiverRightShotDownRightWidePool[5] = {};

// The length of each pool equals the number of speeds in kCornerBurst4 or kCornerBurst5, so the
// two have to change together.
AimedBulletSlot gCornerCurveBottomLeftLineBurst4Pool[4] = {};
AimedBulletSlot gCornerCurveBottomLeftLineBurst5Pool[5] = {};
AimedBulletSlot gCornerCurveBottomRightLineBurst4Pool[4] = {};
AimedBulletSlot gCornerCurveBottomRightLineBurst5Pool[5] = {};

// The Draws read these each time they show a sprite, so an image assigned later is used from the
// next Draw on.
int gImgCornerCurveBottomLeft = 0;
int gImgCornerCurveBottomRight = 0;

void WaveDiverLeftHit(int i) { SetHitFlag(gWaveDiverLeftPool, i); }
void WaveDiverRightHit(int i) { SetHitFlag(gWaveDiverRightPool, i); }
void CornerCurveBottomLeftHit(int i) { SetHitFlag(gCornerCurveBottomLeftPool, i); }
void CornerCurveBottomRightHit(int i) { SetHitFlag(gCornerCurveBottomRightPool, i); }

namespace {

// The divers' formation wraps once its count passes 150 (the corner curves' at 160, and an
// entering corner curve starts its own count again).
// clang-format off
constexpr FormationSchedule kDiverSchedule{.cycle = 151, .spacing = 30};

// The divers fly straight lines from the top corners of the 540-pixel-wide field; the
// corner curves start still on the bottom edge.
constexpr FormationEntry kWaveDiverLeftEntry{
    .x = 10, .y = 20, .vx = 200, .vy = 200, .path = false, .restart = false};
// Starts on the right edge of the field with vx negated. Equal sideways and downward speeds make
// both dives run at 45 degrees.
constexpr FormationEntry kWaveDiverRightEntry{
    .x = 540, .y = 20, .vx = -200, .vy = 200, .path = false, .restart = false};
// y 480 is also the limit in the Move's bound test. That test is y > 480, so a record still on its
// entry position counts as inside.
constexpr FormationEntry kCornerCurveBottomLeftEntry{
    .x = 105, .y = 480, .vx = 0, .vy = 0, .path = true, .restart = true};
constexpr FormationEntry kCornerCurveBottomRightEntry{
    .x = 435, .y = 480, .vx = 0, .vy = 0, .path = true, .restart = true};

// The left diver flies on while it burns; the right one and the corner curves stop. The
// divers explode and show only while in play, the corner curves wherever they are.
constexpr ExplosionStyle kWaveDiverLeftExplosion{
    .frames = 8, .loopLimit = 3, .stops = false, .onlyWhileActive = true, .frameInAlt = false};
constexpr ExplosionStyle kWaveDiverRightExplosion{
    .frames = 8, .loopLimit = 3, .stops = true, .onlyWhileActive = true, .frameInAlt = false};
// clang-format on

// The divers leave the box 10..540 x -90..480, in both profiles.
bool OutsideDiverBox(const WaveEnemySlot& r) {
  // The divers enter exactly on the sides of this box, at x 10 and x 540, and count as inside only
  // because the comparisons are strict. From y 20 a diver reaches 480 after 2.3 s and has then
  // moved 460 px sideways, so the left one leaves through the bottom near x 470 and the right one
  // near x 80.
  return r.x < 10 || r.x > 540 || r.y < -90 || r.y > 480;
}

// Serves both divers: the direction is in the signs of vx and vy that the entry gave the record.
void MoveDivers(WaveEnemySlot (&pool)[5]) {
  MoveSlots(
      pool,
      [](WaveEnemySlot& r) {
        // Speed times the length of the frame keeps the dive independent of the frame rate: in a
        // frame of 0.02 s, 200 px/s moves the diver 4 px on each axis.
        r.y += r.vy * gFrameSeconds;
        r.x += r.vx * gFrameSeconds;
      },
      OutsideDiverBox);
}

// The corner curves fire only with the fire boost.
bool FireBoosted() { return gEnemyFireBoost == 1; }

// A corner curve climbs from the bottom edge for 0.4 s, bends toward the far side in three
// steps while climbing, and runs level at 410 px/s; its middle bands fire its line bursts.
// clang-format off
const PhasePath kCornerCurveBottomLeftPath{
    .rate = 25,
    .bands = {
        {.vx = 0, .vy = -220, .fire = nullptr},
        {.vx = 110, .vy = -220, .fire = CornerCurveBottomLeftLineBurst4Fire},
        {.vx = 210, .vy = -220, .fire = CornerCurveBottomLeftLineBurst5Fire},
        {.vx = 310, .vy = -220, .fire = nullptr},
        {.vx = 410, .vy = 0, .fire = nullptr},
    },
    .fireGate = FireBoosted};
// Mirrors the left path at the same rate, so both corners keep the same timing. In the first band,
// 0.4 s at 220 px/s lifts the enemy 88 px, from y 480 to 392, before it bends.
const PhasePath kCornerCurveBottomRightPath{
    .rate = 25,
    .bands = {
        {.vx = 0, .vy = -220, .fire = nullptr},
        {.vx = -110, .vy = -220, .fire = CornerCurveBottomRightLineBurst4Fire},
        {.vx = -210, .vy = -220, .fire = CornerCurveBottomRightLineBurst5Fire},
        {.vx = -310, .vy = -220, .fire = nullptr},
        {.vx = -410, .vy = 0, .fire = nullptr},
    },
    .fireGate = FireBoosted};

// The corner curves' bursts: the burst of 4 from record 0, that of 5 from record 1, 40 px
// right of and 50 px below its corner, 80 px/s and up in steps of 20; they stay within the
// 540-pixel-wide field and leave past y 480 in both profiles.
constexpr LineBurst kCornerBurst4{.origin = 0, .ox = 40, .oy = 50, .speeds = {80, 100, 120, 140}};
// Launched together, these shots are spread over 80 px after one second, since the fastest gains
// 160 - 80 px on the slowest.
constexpr LineBurst kCornerBurst5{
    .origin = 1, .ox = 40, .oy = 50, .speeds = {80, 100, 120, 140, 160}};
// clang-format on
constexpr int kCornerBurstRight = 540;
// The same limit as the corner curves' own y bound, written as a number so that it does not follow
// the profile.
constexpr int kCornerBurstBottom = 480;
// Handed to DrawLineBurst together with gImgVAL201; change it only along with that image.
constexpr int kCornerBurstCells = 7;

// The divers' downward shots leave past the top edge or below y 480, in both profiles, and
// fly on through a bomb.
template <Drift drift>
void MoveDiverShots(BulletSlot (&pool)[5]) {
  // The drift is a template argument, so each Move below has to name its direction. The pool's
  // type cannot tell a left shot from a right one, and a wrong pairing would still compile.
  MoveDownShots(pool, drift, BombRule::kIgnores, kBulletBox);
}

}  // namespace

// --- WaveDiverLeft ---

void WaveDiverLeftSchedule() {
  // Slots 30 calls apart put the last one 120 calls after the first, so all five fit in the cycle
  // of 151.
  RunFormationSchedule(gWaveDiverLeft, kDiverSchedule, WaveDiverLeftSpawn);
}
void WaveDiverLeftSpawn(int k) { SpawnFormationSlot(gWaveDiverLeft, k, kWaveDiverLeftEntry); }
void WaveDiverLeftMove() { MoveDivers(gWaveDiverLeft); }
void WaveDiverLeftDraw() {
  // The sprite callback needs only the position here, because a diver shows the same picture
  // throughout its flight.
  DrawSlots(
      gWaveDiverLeft, kWaveDiverLeftExplosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgDiverLeft, 0, 0, 90, 90); },
      FormationExplosionPiece);
}

void WaveDiverLeftShotDownFire() {
  // The launch point is 37 px right of and 40 px below the diver's corner, inside its 90 x 90
  // sprite. The sideways speed is 0 and the downward speed 130.
  FireStraightBullets(gWaveDiverLeftShotDownPool, gWaveDiverLeft, 37, 40, 0, 130);
}
void WaveDiverLeftShotDownMove() { MoveDiverShots<Drift::kNone>(gWaveDiverLeftShotDownPool); }
void WaveDiverLeftShotDownDraw() { DrawBullets(gWaveDiverLeftShotDownPool, gImgVAL13); }
void WaveDiverLeftShotDownLeftFire() {
  // The numbers are the same as for the shot to the right: the 20 carries no side. The side comes
  // from the Drift in the Move, so the Fire and Move of one direction must be used on the same
  // pool.
  FireStraightBullets(gWaveDiverLeftShotDownLeftPool, gWaveDiverLeft, 37, 44, 20, 130);
}
void WaveDiverLeftShotDownLeftMove() {
  MoveDiverShots<Drift::kLeft>(gWaveDiverLeftShotDownLeftPool);
}
void WaveDiverLeftShotDownLeftDraw() { DrawBullets(gWaveDiverLeftShotDownLeftPool, gImgVAL13); }
void WaveDiverLeftShotDownRightFire() {
  FireStraightBullets(gWaveDiverLeftShotDownRightPool, gWaveDiverLeft, 37, 44, 20, 130);
}
void WaveDiverLeftShotDownRightMove() {
  MoveDiverShots<Drift::kRight>(gWaveDiverLeftShotDownRightPool);
}
void WaveDiverLeftShotDownRightDraw() { DrawBullets(gWaveDiverLeftShotDownRightPool, gImgVAL13); }
void WaveDiverLeftShotDownLeftWideFire() {
  // Twice the sideways speed at the same 130 down gives the wider angle: 40 px aside for every 130
  // px of fall, instead of 20. The shot also starts higher, 30 px below the corner instead of 44.
  FireStraightBullets(gWaveDiverLeftShotDownLeftWidePool, gWaveDiverLeft, 37, 30, 40, 130);
}
void WaveDiverLeftShotDownLeftWideMove() {
  MoveDiverShots<Drift::kLeft>(gWaveDiverLeftShotDownLeftWidePool);
}
void WaveDiverLeftShotDownLeftWideDraw() {
  DrawBullets(gWaveDiverLeftShotDownLeftWidePool, gImgVAL13);
}

// --- WaveDiverRight ---

void WaveDiverRightSchedule() {
  RunFormationSchedule(gWaveDiverRight, kDiverSchedule, WaveDiverRightSpawn);
}
void WaveDiverRightSpawn(int k) { SpawnFormationSlot(gWaveDiverRight, k, kWaveDiverRightEntry); }
void WaveDiverRightMove() { MoveDivers(gWaveDiverRight); }
void WaveDiverRightDraw() {
  // Passes its own explosion style, since this diver stops when hit while the left one flies on.
  DrawSlots(
      gWaveDiverRight, kWaveDiverRightExplosion,
      [](int x, int y) { gvDraw::Blit(x, y, gImgDiverRight, 0, 0, 90, 90); },
      FormationExplosionPiece);
}

void WaveDiverRightShotDownFire() {
  // Offsets and speeds equal those of the left diver but are written out again, so a change to
  // both divers' shots has to be made in both sections.
  FireStraightBullets(gWaveDiverRightShotDownPool, gWaveDiverRight, 37, 40, 0, 130);
}
void WaveDiverRightShotDownMove() { MoveDiverShots<Drift::kNone>(gWaveDiverRightShotDownPool); }
void WaveDiverRightShotDownDraw() { DrawBullets(gWaveDiverRightShotDownPool, gImgVAL13); }
void WaveDiverRightShotDownLeftFire() {
  FireStraightBullets(gWaveDiverRightShotDownLeftPool, gWaveDiverRight, 37, 44, 20, 130);
}
void WaveDiverRightShotDownLeftMove() {
  MoveDiverShots<Drift::kLeft>(gWaveDiverRightShotDownLeftPool);
}
void WaveDiverRightShotDownLeftDraw() { DrawBullets(gWaveDiverRightShotDownLeftPool, gImgVAL13); }
void WaveDiverRightShotDownRightFire() {
  FireStraightBullets(gWaveDiverRightShotDownRightPool, gWaveDiverRight, 37, 44, 20, 130);
}
void WaveDiverRightShotDownRightMove() {
  MoveDiverShots<Drift::kRight>(gWaveDiverRightShotDownRightPool);
}
void WaveDiverRightShotDownRightDraw() { DrawBullets(gWaveDiverRightShotDownRightPool, gImgVAL13); }
void WaveDiverRightShotDownLeftWideFire() {
  FireStraightBullets(gWaveDiverRightShotDownLeftWidePool, gWaveDiverRight, 37, 30, 40, 130);
}
void WaveDiverRightShotDownLeftWideMove() {
  MoveDiverShots<Drift::kLeft>(gWaveDiverRightShotDownLeftWidePool);
}
void WaveDiverRightShotDownLeftWideDraw() {
  DrawBullets(gWaveDiverRightShotDownLeftWidePool, gImgVAL13);
}
void WaveDiverRightShotDownRightWideFire() {
  // Starts at 42 px instead of 37, so 5 px to the right of the wide left shot; height and speeds
  // are the same.
  FireStraightBullets(gWaveDiverRightShotDownRightWidePool, gWaveDiverRight, 42, 30, 40, 130);
}
void WaveDiverRightShotDownRightWideMove() {
  MoveDiverShots<Drift::kRight>(gWaveDiverRightShotDownRightWidePool);
}
void WaveDiverRightShotDownRightWideDraw() {
  DrawBullets(gWaveDiverRightShotDownRightWidePool, gImgVAL13);
}

// --- CornerCurveBottomLeft ---

void CornerCurveBottomLeftSchedule() {
  RunFormationSchedule(gCornerCurveBottomLeft, kCornerCurveSchedule, CornerCurveBottomLeftSpawn);
}
void CornerCurveBottomLeftSpawn(int k) {
  SpawnFormationSlot(gCornerCurveBottomLeft, k, kCornerCurveBottomLeftEntry);
}
void CornerCurveBottomLeftMove() {
  // No test for the left or top edge: vx is 0 or positive on this path, and the last band ends the
  // climb. The way out is x > 540.
  MovePhasePath(gCornerCurveBottomLeft, kCornerCurveBottomLeftPath,
                [](const WaveEnemySlot& r) { return r.y > 480 || r.x > 540; });
}
void CornerCurveBottomLeftDraw() {
  // This callback also takes the record, because the sprite depends on its phase, the same value
  // that places it on the path.
  DrawSlots(
      gCornerCurveBottomLeft, kCornerCurveExplosion,
      [](int x, int y, const WaveEnemySlot& r) {
        CornerCurveSprite(gImgCornerCurveBottomLeft, x, y, r.phase);
      },
      FormationExplosionPiece);
}
void CornerCurveBottomLeftLineBurst4Fire() {
  // The Fire is not told which enemy reached the firing band. The shots leave from record 0, even
  // when a later slot sets them off.
  FireLineBurst(gCornerCurveBottomLeftLineBurst4Pool, gCornerCurveBottomLeft, kCornerBurst4);
}
void CornerCurveBottomLeftLineBurst4Move() {
  // Limits the burst to the width of the field, the same right edge at which the formation itself
  // is parked.
  MoveLineBurst(gCornerCurveBottomLeftLineBurst4Pool, kCornerBurstRight, kCornerBurstBottom);
}
void CornerCurveBottomLeftLineBurst4Draw() {
  DrawLineBurst(gCornerCurveBottomLeftLineBurst4Pool, gImgVAL201, kCornerBurstCells);
}
void CornerCurveBottomLeftLineBurst5Fire() {
  // Called from the band after the burst of 4 and launched from record 1, with a pool of its own,
  // so both bursts can be in the air at once.
  FireLineBurst(gCornerCurveBottomLeftLineBurst5Pool, gCornerCurveBottomLeft, kCornerBurst5);
}
void CornerCurveBottomLeftLineBurst5Move() {
  MoveLineBurst(gCornerCurveBottomLeftLineBurst5Pool, kCornerBurstRight, kCornerBurstBottom);
}
void CornerCurveBottomLeftLineBurst5Draw() {
  DrawLineBurst(gCornerCurveBottomLeftLineBurst5Pool, gImgVAL201, kCornerBurstCells);
}

// --- CornerCurveBottomRight ---

void CornerCurveBottomRightSchedule() {
  RunFormationSchedule(gCornerCurveBottomRight, kCornerCurveSchedule, CornerCurveBottomRightSpawn);
}
void CornerCurveBottomRightSpawn(int k) {
  SpawnFormationSlot(gCornerCurveBottomRight, k, kCornerCurveBottomRightEntry);
}
void CornerCurveBottomRightMove() {
  // The mirrored exit: this side runs out past x 0. The entry at y 480 again passes the strict
  // test on y.
  MovePhasePath(gCornerCurveBottomRight, kCornerCurveBottomRightPath,
                [](const WaveEnemySlot& r) { return r.y > 480 || r.x < 0; });
}
void CornerCurveBottomRightDraw() {
  DrawSlots(
      gCornerCurveBottomRight, kCornerCurveExplosion,
      [](int x, int y, const WaveEnemySlot& r) {
        CornerCurveSprite(gImgCornerCurveBottomRight, x, y, r.phase);
      },
      FormationExplosionPiece);
}
void CornerCurveBottomRightLineBurst4Fire() {
  // Both corners share the burst constants, so an edit to a speed or offset there changes both
  // sides, while the pools and origin records stay separate.
  FireLineBurst(gCornerCurveBottomRightLineBurst4Pool, gCornerCurveBottomRight, kCornerBurst4);
}
void CornerCurveBottomRightLineBurst4Move() {
  MoveLineBurst(gCornerCurveBottomRightLineBurst4Pool, kCornerBurstRight, kCornerBurstBottom);
}
void CornerCurveBottomRightLineBurst4Draw() {
  DrawLineBurst(gCornerCurveBottomRightLineBurst4Pool, gImgVAL201, kCornerBurstCells);
}
void CornerCurveBottomRightLineBurst5Fire() {
  FireLineBurst(gCornerCurveBottomRightLineBurst5Pool, gCornerCurveBottomRight, kCornerBurst5);
}
void CornerCurveBottomRightLineBurst5Move() {
  MoveLineBurst(gCornerCurveBottomRightLineBurst5Pool, kCornerBurstRight, kCornerBurstBottom);
}
void CornerCurveBottomRightLineBurst5Draw() {
  // Needs only the pool and the image, so the burst can still be shown after its formation has
  // left.
  DrawLineBurst(gCornerCurveBottomRightLineBurst5Pool, gImgVAL201, kCornerBurstCells);
}
