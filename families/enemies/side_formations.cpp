/*
 * Runs eight enemy formations of five slots each: four that cross from the sides, two that drop in
 * from the top and two that shoot up from the bottom, with the shots of the six that fire. A
 * family's Schedule sends due slots in through its Spawn, and its Move carries them along a table
 * of velocity bands. A firing band calls the family's Fire, which fills a shot pool that the
 * shot's own Move and Draw then work on. Hits arrive as flags on the same records. The families
 * differ mainly in the constant tables, so a change of behaviour usually belongs there.
 */
#include "families/enemies/side_formations.h"

#include <iterator>

#include "engine/sound/sound.h"
#include "play/assets.h"
#include "play/play_state.h"
#include "play/profile.h"
#include "shapes/enemies/family.h"
#include "shapes/enemies/formation.h"
#include "shapes/enemies/hit_flag.h"

// The functions of a family all work on its records in place. The header declares the same sizes,
// so a size has to change in both places.
WaveEnemySlot gSideEntryLeftHigh[5] = {};
WaveEnemySlot gSideEntryRightHigh[5] = {};
WaveEnemySlot gSideEntryLeftLow[5] = {};
WaveEnemySlot gSideEntryRightLow[5] = {};
WaveEnemySlot gZak4SwoopLeft[5] = {};
WaveEnemySlot gZak4SwoopRight[5] = {};
WaveEnemySlot gZak4RiserLeft[5] = {};
WaveEnemySlot gZak4RiserRight[5] = {};

// Shot slot j belongs to formation slot j. FireSideEntryShots takes both as references to arrays
// of 5, so a pool of another size fails to compile instead of running past an end.
AimedBulletSlot gSideEntryLeftHighAimedShotPool[5] = {};
AimedBulletSlot gSideEntryRightHighAimedShotPool[5] = {};
AimedBulletSlot gSideEntryLeftLowAimedShotPool[5] = {};
AimedBulletSlot gSideEntryRightLowAimedShotPool[5] = {};

// One slot for each speed of the burst that fills the pool: four for kSwoopBurst4, five for
// kSwoopBurst5. The two sides have separate pools, so shots still flying from the left do not hold
// up a burst from the right.
AimedBulletSlot gZak4SwoopLeftLineBurst4Pool[4] = {};
AimedBulletSlot gZak4SwoopLeftLineBurst5Pool[5] = {};
AimedBulletSlot gZak4SwoopRightLineBurst4Pool[4] = {};
AimedBulletSlot gZak4SwoopRightLineBurst5Pool[5] = {};

// The Pool names are references to the formation arrays, so a flag set here lands on the very
// record that the family's Move and Draw work on.
void SideEntryLeftHighHit(int i) { SetHitFlag(gSideEntryLeftHighPool, i); }
void SideEntryRightHighHit(int i) { SetHitFlag(gSideEntryRightHighPool, i); }
void SideEntryLeftLowHit(int i) { SetHitFlag(gSideEntryLeftLowPool, i); }
// Checks the range itself, ahead of both effects: an index of -1 or 5 neither touches a record nor
// makes a sound. The cast turns the unsigned result of std::size into an int, so the comparison
// stays signed.
void SideEntryRightLowHit(int i) {
  if (i < 0 || i >= static_cast<int>(std::size(gSideEntryRightLowPool))) return;
  gSideEntryRightLowPool[i].hit = 1;
  gvSound::Play(gSndBOM, -1);
}
void Zak4SwoopLeftHit(int i) { SetHitFlag(gZak4SwoopLeftPool, i); }
void Zak4SwoopRightHit(int i) { SetHitFlag(gZak4SwoopRightPool, i); }
void Zak4RiserLeftHit(int i) { SetHitFlag(gZak4RiserLeftPool, i); }
void Zak4RiserRightHit(int i) { SetHitFlag(gZak4RiserRightPool, i); }

namespace {

// Schedules: the side entries wrap at 160 calls, the swoops and the left riser at 190, the
// right riser at 120 with its slots 20 calls apart.
// clang-format off
constexpr FormationSchedule kSideEntrySchedule{.cycle = 160, .spacing = 30};
// Slots 30 calls apart put the last of the five 120 calls after the first, which fits in the cycle
// of 190. The unit is calls, not seconds, so the gap in time depends on how often the Schedule
// runs.
constexpr FormationSchedule kSwoopSchedule{.cycle = 190, .spacing = 30};
constexpr FormationSchedule kRiserLeftSchedule{.cycle = 190, .spacing = 30};
// With a spacing of 20 the last slot follows the first by 80 calls, which fits in 120. At a
// spacing of 30 that distance would be 120, the whole cycle, so the two numbers must be changed
// together.
constexpr FormationSchedule kRiserRightSchedule{.cycle = 120, .spacing = 20};
// clang-format on

// Every family here starts still on its path; only the swoops restart their slot's count.
constexpr FormationEntry Entry(float x, float y, bool restart) {
  // The speeds can be 0 because the velocities come from the bands of the path that the family's
  // Move passes to MovePhasePath.
  return FormationEntry{.x = x, .y = y, .vx = 0, .vy = 0, .path = true, .restart = restart};
}

// The side entries explode wherever they are, parked or not, and fly on while they burn; the
// swoops and risers explode and show only while in play, and fly on too.
// clang-format off
constexpr ExplosionStyle kSideEntryExplosion{
    .frames = 8, .loopLimit = 3, .stops = false, .onlyWhileActive = false, .frameInAlt = false};
constexpr ExplosionStyle kZak4Explosion{
    .frames = 8, .loopLimit = 3, .stops = false, .onlyWhileActive = true, .frameInAlt = false};
// clang-format on

void SideEntrySprite(int x, int y) { gvDraw::Blit(x, y, gImgZAK12, 0, 0, 140, 100); }
// The size 90 x 70 is also the left and top margin of OutsideZak4Box: at x -90 or y -70 the sprite
// has just left the view. A new sprite size needs new margins there.
void Zak4Sprite(int x, int y) { gvDraw::Blit(x, y, gImgZAK4, 0, 0, 90, 70); }

// Asks the profile on every call, so the bounds and the shot limits follow the profile in force at
// that moment.
int Bottom() { return Profile().enemyBottomY; }

// The low side entries fire only at the higher fire level or with the fire boost.
bool LowLaneMayFire() { return gEnemyFireLevel == 2 || gEnemyFireBoost == 1; }

// --- Side-entry aimed shots ---

// Every free shot slot j leaves formation slot j (in play or parked) at its corner plus
// (42, 50), with a random speed of 210 to 309 px/s, aimed at the ship's corner plus (22, 22).
void FireSideEntryShots(AimedBulletSlot (&shots)[5], const WaveEnemySlot (&formation)[5]) {
  // One index picks both the shot and the record it leaves from. The enemy that reached the firing
  // band is not passed in, so a single one fires for the whole formation, and repeated calls only
  // refill slots that have become free.
  for (int j = 0; j < 5; ++j) {
    AimedBulletSlot& s = shots[j];
    // A busy slot is left alone; launching it again would pull a flying shot back to its enemy.
    // This also limits each formation slot to one shot in the air.
    if (s.active != 0) continue;
    s.active = 1;
    s.x = formation[j].x + 42;
    s.y = formation[j].y + 50;
    s.speed = static_cast<float>(Rand() % 100 + 210);
    // The aim is measured from the shot's own start, so s.x and s.y must be set first. With the
    // record at (100, 100) and the ship at (300, 400), the shot starts at (142, 150), and dx and
    // dy become 180 and 272.
    s.dx = gPlayerX + 22 - s.x;
    s.dy = gPlayerY + 22 - s.y;
    s.angle = AimAngle(s.dx, s.dy);
  }
}

// The still 16 x 16 cell of gImgVAL11 at every active shot.
void DrawSideEntryShots(const AimedBulletSlot (&shots)[5]) {
  for (const AimedBulletSlot& s : shots) {
    // Positions stay floats in the record and are cut to whole pixels only for drawing, so
    // fractions of a pixel moved in one frame are not lost.
    if (s.active == 1) gvDraw::Blit(Trunc(s.x), Trunc(s.y), gImgVAL11, 0, 0, 16, 16);
  }
}

// --- Paths ---
// A side entry flies in level, turns down (high lane) or up (low lane) ever more steeply
// while its second band fires, and leaves straight down or up at 410 px/s. A swoop drops in
// from above, fires its bursts in the first two bands, bends away and runs level; a riser
// shoots up from the bottom, bends sideways while climbing and runs level.

// clang-format off
const PhasePath kSideEntryLeftHighPath{
    .rate = 30,
    .bands = {
        {.vx = 220, .vy = 0, .fire = nullptr},
        {.vx = 220, .vy = 110, .fire = SideEntryLeftHighAimedShotFire},
        {.vx = 220, .vy = 210, .fire = nullptr},
        {.vx = 220, .vy = 310, .fire = nullptr},
        {.vx = 0, .vy = 410, .fire = nullptr},
    },
    .fireGate = nullptr};
// Mirrors the velocities of the left high path, but with a rate of 25 instead of 30, so the two
// sides do not go through their bands in step.
const PhasePath kSideEntryRightHighPath{
    .rate = 25,
    .bands = {
        {.vx = -220, .vy = 0, .fire = nullptr},
        {.vx = -220, .vy = 110, .fire = SideEntryRightHighAimedShotFire},
        {.vx = -220, .vy = 210, .fire = nullptr},
        {.vx = -220, .vy = 310, .fire = nullptr},
        {.vx = 0, .vy = 410, .fire = nullptr},
    },
    .fireGate = nullptr};
// The left high path with vy negated. The gate is a function and not a stored value, so the fire
// level and boost during the flight decide, not those at entry.
const PhasePath kSideEntryLeftLowPath{
    .rate = 30,
    .bands = {
        {.vx = 220, .vy = 0, .fire = nullptr},
        {.vx = 220, .vy = -110, .fire = SideEntryLeftLowAimedShotFire},
        {.vx = 220, .vy = -210, .fire = nullptr},
        {.vx = 220, .vy = -310, .fire = nullptr},
        {.vx = 0, .vy = -410, .fire = nullptr},
    },
    .fireGate = LowLaneMayFire};
// Mirrors the left low path at the same rate of 30, so in this lane both sides keep the same
// timing.
const PhasePath kSideEntryRightLowPath{
    .rate = 30,
    .bands = {
        {.vx = -220, .vy = 0, .fire = nullptr},
        {.vx = -220, .vy = -110, .fire = SideEntryRightLowAimedShotFire},
        {.vx = -220, .vy = -210, .fire = nullptr},
        {.vx = -220, .vy = -310, .fire = nullptr},
        {.vx = 0, .vy = -410, .fire = nullptr},
    },
    .fireGate = LowLaneMayFire};
// The two firing bands fill different pools, so the burst of 5 can start while the burst of 4 is
// still flying. The last band sets vy to 0 and slows vx from 310 to 180, which leaves the right
// edge as the way out.
const PhasePath kZak4SwoopLeftPath{
    .rate = 40,
    .bands = {
        {.vx = 0, .vy = 220, .fire = Zak4SwoopLeftLineBurst4Fire},
        {.vx = 110, .vy = 220, .fire = Zak4SwoopLeftLineBurst5Fire},
        {.vx = 210, .vy = 220, .fire = nullptr},
        {.vx = 310, .vy = 220, .fire = nullptr},
        {.vx = 180, .vy = 0, .fire = nullptr},
    },
    .fireGate = nullptr};
// Velocities mirror the left swoop, but the rate is 25 against 40 there; a timing edit on one side
// does not carry over to the other.
const PhasePath kZak4SwoopRightPath{
    .rate = 25,
    .bands = {
        {.vx = 0, .vy = 220, .fire = Zak4SwoopRightLineBurst4Fire},
        {.vx = -110, .vy = 220, .fire = Zak4SwoopRightLineBurst5Fire},
        {.vx = -210, .vy = 220, .fire = nullptr},
        {.vx = -310, .vy = 220, .fire = nullptr},
        {.vx = -180, .vy = 0, .fire = nullptr},
    },
    .fireGate = nullptr};
// No band has a Fire, which is why the risers have no shot pool. The climb slows from 400 to 220
// px/s as soon as the sideways bend begins.
const PhasePath kZak4RiserLeftPath{
    .rate = 25,
    .bands = {
        {.vx = 0, .vy = -400, .fire = nullptr},
        {.vx = 110, .vy = -220, .fire = nullptr},
        {.vx = 210, .vy = -220, .fire = nullptr},
        {.vx = 310, .vy = -220, .fire = nullptr},
        {.vx = 180, .vy = 0, .fire = nullptr},
    },
    .fireGate = nullptr};
// The left riser's path with vx negated, at the same rate. The pair still arrives in a different
// rhythm, because the schedules differ.
const PhasePath kZak4RiserRightPath{
    .rate = 25,
    .bands = {
        {.vx = 0, .vy = -400, .fire = nullptr},
        {.vx = -110, .vy = -220, .fire = nullptr},
        {.vx = -210, .vy = -220, .fire = nullptr},
        {.vx = -310, .vy = -220, .fire = nullptr},
        {.vx = -180, .vy = 0, .fire = nullptr},
    },
    .fireGate = nullptr};
// clang-format on

// Bounds of the swoops and risers: the box -90..800 x -70..bottom.
bool OutsideZak4Box(const WaveEnemySlot& r) {
  // The comparisons are strict, so a swoop entering at y -70 counts as inside. The risers enter at
  // y 480, which is inside only if the profile's bottom is 480 or more.
  return r.x < -90 || r.x > 800 || r.y < -70 || r.y > static_cast<float>(Bottom());
}

// The swoops' bursts: the burst of 4 from record 0, that of 5 from record 1, both 50 px
// right of and below the record's corner, 260 px/s and up.
// clang-format off
constexpr LineBurst kSwoopBurst4{.origin = 0, .ox = 50, .oy = 50, .speeds = {260, 280, 300, 320}};
// Steps of 20 px/s stretch shots launched together into a line: after one second the fastest is 80
// px ahead of the slowest, against 60 px in the burst of 4.
constexpr LineBurst kSwoopBurst5{
    .origin = 1, .ox = 50, .oy = 50, .speeds = {260, 280, 300, 320, 340}};
// clang-format on
constexpr int kSwoopBurstCells = 24;

}  // namespace

// --- SideEntryLeftHigh ---

void SideEntryLeftHighSchedule() {
  // The Spawn is passed as a callback: the schedule decides when slot k is due, and the Spawn only
  // supplies the place and manner of entry.
  RunFormationSchedule(gSideEntryLeftHigh, kSideEntrySchedule, SideEntryLeftHighSpawn);
}
void SideEntryLeftHighSpawn(int k) {
  // x -140 is the negative of the sprite's width, so the enemy starts just outside the left edge.
  SpawnFormationSlot(gSideEntryLeftHigh, k, Entry(-140, 100, false));
}
void SideEntryLeftHighMove() {
  // The left edge needs no test, since vx is 220 or 0 on this path. The test on x catches a record
  // that crosses the screen before the last band turns it straight down.
  MovePhasePath(gSideEntryLeftHigh, kSideEntryLeftHighPath, [](const WaveEnemySlot& r) {
    return r.y > static_cast<float>(Bottom()) || r.x > 800;
  });
}
void SideEntryLeftHighDraw() {
  DrawSlots(gSideEntryLeftHigh, kSideEntryExplosion, SideEntrySprite, FormationExplosionPiece);
}
void SideEntryLeftHighAimedShotFire() {
  FireSideEntryShots(gSideEntryLeftHighAimedShotPool, gSideEntryLeftHigh);
}
// Works on the pool alone, so shots fly on after their formation has gone, for as long as this is
// called.
void SideEntryLeftHighAimedShotMove() { MoveAimedShots(gSideEntryLeftHighAimedShotPool, Bottom()); }
void SideEntryLeftHighAimedShotDraw() { DrawSideEntryShots(gSideEntryLeftHighAimedShotPool); }

// --- SideEntryRightHigh ---

void SideEntryRightHighSchedule() {
  RunFormationSchedule(gSideEntryRightHigh, kSideEntrySchedule, SideEntryRightHighSpawn);
}
void SideEntryRightHighSpawn(int k) {
  SpawnFormationSlot(gSideEntryRightHigh, k, Entry(800, 100, false));
}
void SideEntryRightHighMove() {
  // At x -140 the whole sprite is past the left edge. The entry at x 800 lies on the side that is
  // not tested.
  MovePhasePath(gSideEntryRightHigh, kSideEntryRightHighPath, [](const WaveEnemySlot& r) {
    return r.y > static_cast<float>(Bottom()) || r.x < -140;
  });
}
void SideEntryRightHighDraw() {
  DrawSlots(gSideEntryRightHigh, kSideEntryExplosion, SideEntrySprite, FormationExplosionPiece);
}
void SideEntryRightHighAimedShotFire() {
  FireSideEntryShots(gSideEntryRightHighAimedShotPool, gSideEntryRightHigh);
}
void SideEntryRightHighAimedShotMove() {
  MoveAimedShots(gSideEntryRightHighAimedShotPool, Bottom());
}
void SideEntryRightHighAimedShotDraw() { DrawSideEntryShots(gSideEntryRightHighAimedShotPool); }

// --- SideEntryLeftLow ---

void SideEntryLeftLowSchedule() {
  RunFormationSchedule(gSideEntryLeftLow, kSideEntrySchedule, SideEntryLeftLowSpawn);
}
void SideEntryLeftLowSpawn(int k) {
  SpawnFormationSlot(gSideEntryLeftLow, k, Entry(-140, 240, false));
}
void SideEntryLeftLowMove() {
  // This lane leaves upward, so the top takes the place of the bottom in the test; -100 is the
  // negative of the sprite's height.
  MovePhasePath(gSideEntryLeftLow, kSideEntryLeftLowPath,
                [](const WaveEnemySlot& r) { return r.y < -100 || r.x > 800; });
}
void SideEntryLeftLowDraw() {
  DrawSlots(gSideEntryLeftLow, kSideEntryExplosion, SideEntrySprite, FormationExplosionPiece);
}
void SideEntryLeftLowAimedShotFire() {
  FireSideEntryShots(gSideEntryLeftLowAimedShotPool, gSideEntryLeftLow);
}
void SideEntryLeftLowAimedShotMove() { MoveAimedShots(gSideEntryLeftLowAimedShotPool, Bottom()); }
void SideEntryLeftLowAimedShotDraw() { DrawSideEntryShots(gSideEntryLeftLowAimedShotPool); }

// --- SideEntryRightLow ---

void SideEntryRightLowSchedule() {
  RunFormationSchedule(gSideEntryRightLow, kSideEntrySchedule, SideEntryRightLowSpawn);
}
void SideEntryRightLowSpawn(int k) {
  SpawnFormationSlot(gSideEntryRightLow, k, Entry(800, 240, false));
}
void SideEntryRightLowMove() {
  MovePhasePath(gSideEntryRightLow, kSideEntryRightLowPath,
                [](const WaveEnemySlot& r) { return r.y < -100 || r.x < -140; });
}
void SideEntryRightLowDraw() {
  DrawSlots(gSideEntryRightLow, kSideEntryExplosion, SideEntrySprite, FormationExplosionPiece);
}
void SideEntryRightLowAimedShotFire() {
  FireSideEntryShots(gSideEntryRightLowAimedShotPool, gSideEntryRightLow);
}
void SideEntryRightLowAimedShotMove() { MoveAimedShots(gSideEntryRightLowAimedShotPool, Bottom()); }
void SideEntryRightLowAimedShotDraw() { DrawSideEntryShots(gSideEntryRightLowAimedShotPool); }

// --- Zak4SwoopLeft ---

void Zak4SwoopLeftSchedule() {
  RunFormationSchedule(gZak4SwoopLeft, kSwoopSchedule, Zak4SwoopLeftSpawn);
}
void Zak4SwoopLeftSpawn(int k) { SpawnFormationSlot(gZak4SwoopLeft, k, Entry(125, -70, true)); }
void Zak4SwoopLeftMove() { MovePhasePath(gZak4SwoopLeft, kZak4SwoopLeftPath, OutsideZak4Box); }
void Zak4SwoopLeftDraw() {
  DrawSlots(gZak4SwoopLeft, kZak4Explosion, Zak4Sprite, FormationExplosionPiece);
}
void Zak4SwoopLeftLineBurst4Fire() {
  // The burst starts at record 0 whichever enemy is in the firing band, so a later enemy can set
  // off shots at the position of the first slot.
  FireLineBurst(gZak4SwoopLeftLineBurst4Pool, gZak4SwoopLeft, kSwoopBurst4);
}
void Zak4SwoopLeftLineBurst4Move() { MoveLineBurst(gZak4SwoopLeftLineBurst4Pool, 800, Bottom()); }
void Zak4SwoopLeftLineBurst4Draw() {
  DrawLineBurst(gZak4SwoopLeftLineBurst4Pool, gImgVAL2024, kSwoopBurstCells);
}
void Zak4SwoopLeftLineBurst5Fire() {
  FireLineBurst(gZak4SwoopLeftLineBurst5Pool, gZak4SwoopLeft, kSwoopBurst5);
}
void Zak4SwoopLeftLineBurst5Move() { MoveLineBurst(gZak4SwoopLeftLineBurst5Pool, 800, Bottom()); }
void Zak4SwoopLeftLineBurst5Draw() {
  DrawLineBurst(gZak4SwoopLeftLineBurst5Pool, gImgVAL2024, kSwoopBurstCells);
}

// --- Zak4SwoopRight ---

void Zak4SwoopRightSchedule() {
  RunFormationSchedule(gZak4SwoopRight, kSwoopSchedule, Zak4SwoopRightSpawn);
}
void Zak4SwoopRightSpawn(int k) { SpawnFormationSlot(gZak4SwoopRight, k, Entry(415, -70, true)); }
void Zak4SwoopRightMove() { MovePhasePath(gZak4SwoopRight, kZak4SwoopRightPath, OutsideZak4Box); }
void Zak4SwoopRightDraw() {
  DrawSlots(gZak4SwoopRight, kZak4Explosion, Zak4Sprite, FormationExplosionPiece);
}
void Zak4SwoopRightLineBurst4Fire() {
  // Uses the same burst constants as the left swoop, so an edit to their speeds or offsets changes
  // both sides.
  FireLineBurst(gZak4SwoopRightLineBurst4Pool, gZak4SwoopRight, kSwoopBurst4);
}
void Zak4SwoopRightLineBurst4Move() { MoveLineBurst(gZak4SwoopRightLineBurst4Pool, 800, Bottom()); }
void Zak4SwoopRightLineBurst4Draw() {
  DrawLineBurst(gZak4SwoopRightLineBurst4Pool, gImgVAL2024, kSwoopBurstCells);
}
void Zak4SwoopRightLineBurst5Fire() {
  FireLineBurst(gZak4SwoopRightLineBurst5Pool, gZak4SwoopRight, kSwoopBurst5);
}
void Zak4SwoopRightLineBurst5Move() { MoveLineBurst(gZak4SwoopRightLineBurst5Pool, 800, Bottom()); }
void Zak4SwoopRightLineBurst5Draw() {
  DrawLineBurst(gZak4SwoopRightLineBurst5Pool, gImgVAL2024, kSwoopBurstCells);
}

// --- Zak4RiserLeft ---

void Zak4RiserLeftSchedule() {
  RunFormationSchedule(gZak4RiserLeft, kRiserLeftSchedule, Zak4RiserLeftSpawn);
}
void Zak4RiserLeftSpawn(int k) { SpawnFormationSlot(gZak4RiserLeft, k, Entry(105, 480, false)); }
void Zak4RiserLeftMove() { MovePhasePath(gZak4RiserLeft, kZak4RiserLeftPath, OutsideZak4Box); }
void Zak4RiserLeftDraw() {
  DrawSlots(gZak4RiserLeft, kZak4Explosion, Zak4Sprite, FormationExplosionPiece);
}

// --- Zak4RiserRight ---

void Zak4RiserRightSchedule() {
  RunFormationSchedule(gZak4RiserRight, kRiserRightSchedule, Zak4RiserRightSpawn);
}
void Zak4RiserRightSpawn(int k) { SpawnFormationSlot(gZak4RiserRight, k, Entry(435, 480, false)); }
void Zak4RiserRightMove() { MovePhasePath(gZak4RiserRight, kZak4RiserRightPath, OutsideZak4Box); }
void Zak4RiserRightDraw() {
  DrawSlots(gZak4RiserRight, kZak4Explosion, Zak4Sprite, FormationExplosionPiece);
}
