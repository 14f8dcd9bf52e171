/*
 * Runs eleven families of enemies that cross, fall or dive through the field, each with its own
 * fixed pool. Spawn passes an entry function to SpawnFreeSlots, Move passes a motion and a removal
 * test to MoveSlots, and Draw passes an explosion style, a sprite and a blast function to
 * DrawSlots. The families therefore differ in small functions and constant tables, while the
 * shared templates walk the pools. The parts have to fit together: an entry point must lie inside
 * its own removal limits, and the direction given to a motion must lead away from the entry side.
 * Hits arrive between these steps as flags set in the pool records.
 */
#include "families/extra_enemies/families.h"

#include <cstddef>

#include "families/enemies/basic.h"
#include "play/play_state.h"
#include "shapes/enemies/family.h"
#include "shapes/enemies/hit_flag.h"

// Diagonal crossers use CrosserSlot and the others EnemySlot, which is why Cross and
// OutsideCrossingField are templates over the record type. The empty braces zero every record at
// start.
CrosserSlot gDiagonalCrosserLeftPool[3] = {};
CrosserSlot gDiagonalCrosserRightPool[3] = {};
EnemySlot gZak9FallerPool[3] = {};
EnemySlot gSideCrosserLeftPool[3] = {};
EnemySlot gSideCrosserRightPool[3] = {};
EnemySlot gFallerTallPool[3] = {};
EnemySlot gFallerWidePool[3] = {};
// Two records, so at most two of these divers exist at a time. The five shot pools of the family
// have the same bound and must change with it.
EnemySlot gZak51DiverLeftPool[2] = {};
EnemySlot gZak51DiverRightPool[2] = {};
EnemySlot gCornerDiverTopLeftPool[2] = {};
EnemySlot gCornerDiverTopRightPool[3] = {};

// Picture handles, zero until they are loaded. The drawing code refers to these variables and
// reads them at each blit, so a handle set after start-up is picked up.
int gImgDiagonalCrosser = 0;
int gImgSideCrosser = 0;
int gImgFallerTall = 0;
int gImgFallerWide = 0;

// The Hit functions pass the index on unchanged. It must be a record of that family's pool: 0 to 2
// for pools of three, 0 to 1 for pools of two.
void DiagonalCrosserLeftHit(int i) { SetHitFlag(gDiagonalCrosserLeftPool, i); }
void DiagonalCrosserRightHit(int i) { SetHitFlag(gDiagonalCrosserRightPool, i); }
void Zak9FallerHit(int i) { SetHitFlag(gZak9FallerPool, i); }
void SideCrosserLeftHit(int i) { SetHitFlag(gSideCrosserLeftPool, i); }
void SideCrosserRightHit(int i) { SetHitFlag(gSideCrosserRightPool, i); }
void FallerTallHit(int i) { SetHitFlag(gFallerTallPool, i); }
void FallerWideHit(int i) { SetHitFlag(gFallerWidePool, i); }
void Zak51DiverLeftHit(int i) { SetHitFlag(gZak51DiverLeftPool, i); }
void Zak51DiverRightHit(int i) { SetHitFlag(gZak51DiverRightPool, i); }
void CornerDiverTopLeftHit(int i) { SetHitFlag(gCornerDiverTopLeftPool, i); }
void CornerDiverTopRightHit(int i) { SetHitFlag(gCornerDiverTopRightPool, i); }

namespace {

// A random whole number n .. n + range - 1, kept as a float.
float RandIn(int range, int n) { return static_cast<float>(Rand() % range + n); }

// Explosions: 8 frames a loop; parked once more than (loops - 1) loops have run; whether the
// wreck stops; whether it explodes (and shows its sprite) only while active; whether the
// frame is counted in explosionFrameAlt.
// clang-format off
constexpr ExplosionStyle kCrosserExplosion{
    .frames = 8, .loopLimit = 3, .stops = true, .onlyWhileActive = true, .frameInAlt = false};
// Differs from kCrosserExplosion only in the counter used: these records count explosion frames in
// explosionFrameAlt. A limit of 3 lets two loops, 2 x 8 = 16 frames, run before the record is
// parked.
constexpr ExplosionStyle kSideCrosserExplosion{
    .frames = 8, .loopLimit = 3, .stops = true, .onlyWhileActive = true, .frameInAlt = true};
// A limit of 2 parks the record after one loop of 8 frames, half the length of the side crosser's
// explosion.
constexpr ExplosionStyle kZak9FallerExplosion{
    .frames = 8, .loopLimit = 2, .stops = true, .onlyWhileActive = false, .frameInAlt = true};
constexpr ExplosionStyle kFallerTallExplosion{
    .frames = 8, .loopLimit = 3, .stops = true, .onlyWhileActive = false, .frameInAlt = true};
constexpr ExplosionStyle kFallerWideExplosion{
    .frames = 8, .loopLimit = 2, .stops = true, .onlyWhileActive = false, .frameInAlt = true};
// The wreck does not stop, so it goes on along its dive while exploding and the blasts, placed
// relative to it, travel along.
constexpr ExplosionStyle kZak51DiverExplosion{
    .frames = 8, .loopLimit = 2, .stops = false, .onlyWhileActive = false, .frameInAlt = true};
constexpr ExplosionStyle kCornerDiverExplosion{
    .frames = 8, .loopLimit = 3, .stops = false, .onlyWhileActive = true, .frameInAlt = true};
// clang-format on

// One blast of an explosion: cell f of a strip of 80 x 80 cells at the truncated corner plus
// (x0 + xf·f, y0 + yf·f), with the blit it uses while the blend explosions are on.
enum class BlastBlit { kPlain, kHalf, kAdd };
// The offsets are linear in f, so a blast needs no state of its own. With x0 = 20, xf = 6, y0 =
// 20, yf = -1, frame 0 is at (20, 20) from the corner and frame 7 at (62, 13).
struct Blast {
  // A pointer and not the handle itself: the tables are constexpr, and the address is a constant
  // while the handle is known only at run time.
  const int* picture;
  int x0, xf, y0, yf;
  BlastBlit blend;
};

// Draws the blasts in order. A family that follows the blend switch uses each blast's own
// blit while it is 1 and the plain blit while it is 0; any other value draws no blast (the
// explosion still runs its frames). A family that ignores the switch always blits plainly.
template <std::size_t N>
void DrawBlasts(int x, int y, int f, const Blast (&blasts)[N], bool followsBlend) {
  // Must come before the line below, which would otherwise treat a value such as 2 as switched off
  // and draw plain blasts.
  if (followsBlend && gExplosionBlend != 0 && gExplosionBlend != 1) return;
  const bool blend = followsBlend && gExplosionBlend == 1;
  for (const Blast& b : blasts) {
    // One f drives both the drift and the cell chosen from the strip, so position and picture stay
    // in step.
    const int bx = x + b.x0 + b.xf * f;
    const int by = y + b.y0 + b.yf * f;
    switch (blend ? b.blend : BlastBlit::kPlain) {
      case BlastBlit::kPlain: BlitExplosionCell(bx, by, *b.picture, f); break;
      case BlastBlit::kHalf: HalfExplosionCell(bx, by, *b.picture, f); break;
      case BlastBlit::kAdd: AddExplosionCell(bx, by, *b.picture, f); break;
    }
  }
}

// clang-format off
constexpr Blast kFlame[] = {
    {.picture = &gImgZBAK2B, .x0 = 0, .xf = 0, .y0 = 0, .yf = 0, .blend = BlastBlit::kAdd},
};

// Five blasts start at (20, 20) and fly apart while the fifth entry stays at the corner. Order
// matters: the plain one is drawn first, and the half and additive ones mix with what lies below
// them.
constexpr Blast kZak9FallerBlasts[] = {
    {.picture = &gImgZBAK2B, .x0 = 20, .xf = 6, .y0 = 20, .yf = -1, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK2B, .x0 = 20, .xf = 6, .y0 = 20, .yf = 6, .blend = BlastBlit::kHalf},
    {.picture = &gImgZBAK2B, .x0 = 20, .xf = -6, .y0 = 20, .yf = 4, .blend = BlastBlit::kAdd},
    {.picture = &gImgZBAK2B, .x0 = 20, .xf = 2, .y0 = 20, .yf = -6, .blend = BlastBlit::kHalf},
    {.picture = &gImgZBAK2B, .x0 = 0, .xf = 0, .y0 = 0, .yf = 0, .blend = BlastBlit::kAdd},
    {.picture = &gImgZBAK2B, .x0 = 20, .xf = -6, .y0 = 20, .yf = -6, .blend = BlastBlit::kAdd},
};

// Here the two plain blasts come first, so they cannot cover the three additive ones.
constexpr Blast kFallerWideBlasts[] = {
    {.picture = &gImgZBAK3B, .x0 = 20, .xf = -6, .y0 = 20, .yf = 4, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK3B, .x0 = 20, .xf = 9, .y0 = 20, .yf = -2, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK3B, .x0 = 0, .xf = 0, .y0 = 0, .yf = 0, .blend = BlastBlit::kAdd},
    {.picture = &gImgZBAK3B, .x0 = 20, .xf = -6, .y0 = 20, .yf = -6, .blend = BlastBlit::kAdd},
    {.picture = &gImgZBAK3B, .x0 = 20, .xf = 6, .y0 = 20, .yf = 8, .blend = BlastBlit::kAdd},
};

// The Zak51 twins' eight blasts, always plain blits; they differ only in the picture of the
// seventh.
constexpr Blast kZak51DiverLeftBlasts[] = {
    {.picture = &gImgZBAK2B, .x0 = -25, .xf = 0, .y0 = 35, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK3B, .x0 = 135, .xf = 0, .y0 = 35, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK2B, .x0 = 55, .xf = 0, .y0 = -45, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK2B, .x0 = 55, .xf = 0, .y0 = 115, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK2B, .x0 = -2, .xf = 0, .y0 = -22, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK2B, .x0 = 112, .xf = 0, .y0 = -22, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK3B, .x0 = -2, .xf = 0, .y0 = 92, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK3B, .x0 = 112, .xf = 0, .y0 = 92, .yf = 0, .blend = BlastBlit::kPlain},
};
// The eight cells form a ring of radius 80 around the offset (55, 35): 55 - 80 = -25 and 55 + 80 =
// 135 across, 35 - 80 = -45 and 35 + 80 = 115 down. The diagonal ones are 57 away on both axes,
// about 80 x 0.707. Cells are 80 wide, so the ring's centre is at (95, 75), close to the middle of
// the 200 x 160 sprite.
constexpr Blast kZak51DiverRightBlasts[] = {
    {.picture = &gImgZBAK2B, .x0 = -25, .xf = 0, .y0 = 35, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK3B, .x0 = 135, .xf = 0, .y0 = 35, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK2B, .x0 = 55, .xf = 0, .y0 = -45, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK2B, .x0 = 55, .xf = 0, .y0 = 115, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK2B, .x0 = -2, .xf = 0, .y0 = -22, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK2B, .x0 = 112, .xf = 0, .y0 = -22, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK2B, .x0 = -2, .xf = 0, .y0 = 92, .yf = 0, .blend = BlastBlit::kPlain},
    {.picture = &gImgZBAK3B, .x0 = 112, .xf = 0, .y0 = 92, .yf = 0, .blend = BlastBlit::kPlain},
};
// clang-format on

// The sprite: the w x h picture at the truncated corner.
auto Sprite(const int& picture, int w, int h) {
  // The picture is captured by reference, so the argument must outlive the returned function. The
  // global handles do; a temporary would leave a dangling reference.
  return [&picture, w, h](int x, int y) { gvDraw::Blit(x, y, picture, 0, 0, w, h); };
}

// Removal tests of Move.
template <class Record>
bool OutsideCrossingField(const Record& r) {
  // The comparisons are strict because crossers enter exactly at x = 10 or x = 540; with >= or <=
  // a new record could be removed before it has moved.
  return r.y > 480 || r.x < 10 || r.x > 540;
}
bool OutsideFallingField(const EnemySlot& r) { return r.y > 480 || r.x < 20; }
// No test on x, since the left twin enters at x = -100 and a side limit like those of the crossers
// would remove it at once.
bool BelowField(const EnemySlot& r) { return r.y > 480; }
bool OutsideCornerField(const EnemySlot& r) {
  // Corner divers enter at y = -90 and x = 10 or 540, all exactly on a limit and so still inside.
  return r.x < 10 || r.x > 540 || r.y < -90 || r.y > 480;
}

// Entry points and speeds of Spawn, the random values drawn in the order written.
auto DiagonalEntry(float x) {
  // x is captured by value, because the parameter is gone by the time the returned function runs.
  // The draws give y 0 to 99 and both speeds 30 to 129; swapping the lines would hand the same
  // random sequence to other fields.
  return [x](CrosserSlot& r) {
    r.x = x;
    r.y = RandIn(100, 0);
    r.vx = RandIn(100, 30);
    r.vy = RandIn(100, 30);
  };
}
auto SideEntry(float x) {
  // Leaves vy alone, as Slide does not read it. Heights run from 0 to 199 and speeds from 50 to
  // 99.
  return [x](EnemySlot& r) {
    r.x = x;
    r.y = RandIn(200, 0);
    r.vx = RandIn(50, 50);
  };
}
auto Zak51Entry(float x) {
  // Starts a full sprite height, 160, above the field. Only vy is set, 80 to 159, because Dive
  // uses it for both axes.
  return [x](EnemySlot& r) {
    r.x = x;
    r.y = -160;
    r.vy = RandIn(80, 80);
  };
}
auto CornerEntry(float x) {
  // Both speeds are drawn separately, vx 60 to 129 and vy 70 to 139, so the angle of the dive
  // varies from one enemy to the next.
  return [x](EnemySlot& r) {
    r.x = x;
    r.y = -90;
    r.vx = RandIn(70, 60);
    r.vy = RandIn(70, 70);
  };
}

// Motions of Move. The speeds are magnitudes; dir +1 flies right, -1 left.
template <int dir, class Record>
void Cross(Record& r) {
  // Scaling by the frame time keeps the speed independent of the frame rate: 90 over a frame of
  // 1/60 second is a step of 1.5.
  r.x += dir * r.vx * gFrameSeconds;
  r.y += r.vy * gFrameSeconds;
}
template <int dir>
void Slide(EnemySlot& r) {
  // y keeps the height drawn at entry, so only the side limits end the flight.
  r.x += dir * r.vx * gFrameSeconds;
}
void Fall(EnemySlot& r) { r.y += r.vy * gFrameSeconds; }
// The Zak51 twins move both coordinates by vy: they dive at 45 degrees.
template <int dir>
void Dive(EnemySlot& r) {
  // From (-100, -160) the left twin has gone 640 on both axes when it reaches y = 480, so it
  // leaves at x = 540. The right twin runs the mirrored way from 540 to -100.
  r.x += dir * r.vy * gFrameSeconds;
  r.y += r.vy * gFrameSeconds;
}

}  // namespace

// Stands outside the unnamed namespace and so can be called from other source files. It has the
// (x, y, f) form that DrawSlots takes, and its single blast follows the blend switch.
void FlameBlast(int x, int y, int f) { DrawBlasts(x, y, f, kFlame, true); }

// --- DiagonalCrosserLeft, DiagonalCrosserRight ----------------------------------------------

void DiagonalCrosserLeftSpawn() { SpawnFreeSlots(gDiagonalCrosserLeftPool, DiagonalEntry(10)); }

// The record type is written out because a function template handed to another template has no
// call arguments to deduce it from.
void DiagonalCrosserLeftMove() {
  MoveSlots(gDiagonalCrosserLeftPool, Cross<1, CrosserSlot>, OutsideCrossingField<CrosserSlot>);
}

void DiagonalCrosserLeftDraw() {
  DrawSlots(gDiagonalCrosserLeftPool, kCrosserExplosion, Sprite(gImgDiagonalCrosser, 80, 80),
            FlameBlast);
}

// Entry at 540 belongs with direction -1 in Move; with +1 the first step would cross the right
// limit and remove the enemy.
void DiagonalCrosserRightSpawn() { SpawnFreeSlots(gDiagonalCrosserRightPool, DiagonalEntry(540)); }

void DiagonalCrosserRightMove() {
  MoveSlots(gDiagonalCrosserRightPool, Cross<-1, CrosserSlot>, OutsideCrossingField<CrosserSlot>);
}

void DiagonalCrosserRightDraw() {
  DrawSlots(gDiagonalCrosserRightPool, kCrosserExplosion, Sprite(gImgDiagonalCrosser, 80, 80),
            FlameBlast);
}

// --- Zak9Faller, FallerTall, FallerWide -----------------------------------------------------

void Zak9FallerSpawn() {
  // x runs from 80 to 479 and vy from 52 to 119. At y = -100 the 60 high sprite starts with its
  // lower edge 40 above the field, so it appears after a short delay.
  SpawnFreeSlots(gZak9FallerPool, [](EnemySlot& r) {
    r.x = RandIn(400, 80);
    r.y = -100;
    r.vy = RandIn(68, 52);
  });
}

void Zak9FallerMove() { MoveSlots(gZak9FallerPool, Fall, OutsideFallingField); }

// The lambda adds the blast table and the switch setting, which the (x, y, f) call of DrawSlots
// has no room for.
void Zak9FallerDraw() {
  DrawSlots(gZak9FallerPool, kZak9FallerExplosion, Sprite(gImgZAK9, 90, 60),
            [](int x, int y, int f) { DrawBlasts(x, y, f, kZak9FallerBlasts, true); });
}

void FallerTallSpawn() {
  // y = -80 is the sprite's height, so it starts just out of view. The largest x is 479, which
  // puts the right edge at 479 + 60 = 539.
  SpawnFreeSlots(gFallerTallPool, [](EnemySlot& r) {
    r.x = RandIn(380, 100);
    r.y = -80;
    r.vy = RandIn(70, 50);
  });
}

void FallerTallMove() { MoveSlots(gFallerTallPool, Fall, OutsideFallingField); }

void FallerTallDraw() {
  DrawSlots(gFallerTallPool, kFallerTallExplosion, Sprite(gImgFallerTall, 60, 80), FlameBlast);
}

void FallerWideSpawn() {
  // The smaller range allows for the wider sprite: x is at most 439, and 439 + 100 = 539 again. vy
  // runs from 52 to 121.
  SpawnFreeSlots(gFallerWidePool, [](EnemySlot& r) {
    r.x = RandIn(340, 100);
    r.y = -60;
    r.vy = RandIn(70, 52);
  });
}

void FallerWideMove() { MoveSlots(gFallerWidePool, Fall, OutsideFallingField); }

void FallerWideDraw() {
  DrawSlots(gFallerWidePool, kFallerWideExplosion, Sprite(gImgFallerWide, 100, 60),
            [](int x, int y, int f) { DrawBlasts(x, y, f, kFallerWideBlasts, true); });
}

// --- SideCrosserLeft, SideCrosserRight ------------------------------------------------------

void SideCrosserLeftSpawn() { SpawnFreeSlots(gSideCrosserLeftPool, SideEntry(10)); }

void SideCrosserLeftMove() {
  MoveSlots(gSideCrosserLeftPool, Slide<1>, OutsideCrossingField<EnemySlot>);
}

// Both side crossers share one picture, so a change to it shows in either direction.
void SideCrosserLeftDraw() {
  DrawSlots(gSideCrosserLeftPool, kSideCrosserExplosion, Sprite(gImgSideCrosser, 80, 60),
            FlameBlast);
}

void SideCrosserRightSpawn() { SpawnFreeSlots(gSideCrosserRightPool, SideEntry(540)); }

// Slide takes only the direction, as it works on EnemySlot alone, while the removal test still
// needs its record type named.
void SideCrosserRightMove() {
  MoveSlots(gSideCrosserRightPool, Slide<-1>, OutsideCrossingField<EnemySlot>);
}

void SideCrosserRightDraw() {
  DrawSlots(gSideCrosserRightPool, kSideCrosserExplosion, Sprite(gImgSideCrosser, 80, 60),
            FlameBlast);
}

// --- Zak51DiverLeft, Zak51DiverRight --------------------------------------------------------

void Zak51DiverLeftSpawn() { SpawnFreeSlots(gZak51DiverLeftPool, Zak51Entry(-100)); }

void Zak51DiverLeftMove() { MoveSlots(gZak51DiverLeftPool, Dive<1>, BelowField); }

// The false makes the ring ignore gExplosionBlend, so it is drawn plainly even for values that
// suppress the other families' blasts.
void Zak51DiverLeftDraw() {
  DrawSlots(gZak51DiverLeftPool, kZak51DiverExplosion, Sprite(gImgZAK51, 200, 160),
            [](int x, int y, int f) { DrawBlasts(x, y, f, kZak51DiverLeftBlasts, false); });
}

void Zak51DiverRightSpawn() { SpawnFreeSlots(gZak51DiverRightPool, Zak51Entry(540)); }

void Zak51DiverRightMove() { MoveSlots(gZak51DiverRightPool, Dive<-1>, BelowField); }

// Uses the twin's own table, although the sprite and the explosion style are shared.
void Zak51DiverRightDraw() {
  DrawSlots(gZak51DiverRightPool, kZak51DiverExplosion, Sprite(gImgZAK51, 200, 160),
            [](int x, int y, int f) { DrawBlasts(x, y, f, kZak51DiverRightBlasts, false); });
}

// --- CornerDiverTopLeft, CornerDiverTopRight ------------------------------------------------

void CornerDiverTopLeftSpawn() { SpawnFreeSlots(gCornerDiverTopLeftPool, CornerEntry(10)); }

// Cross is reused with EnemySlot, but with the corner limits, since OutsideCrossingField has no
// test at the top.
void CornerDiverTopLeftMove() {
  MoveSlots(gCornerDiverTopLeftPool, Cross<1, EnemySlot>, OutsideCornerField);
}

void CornerDiverTopLeftDraw() {
  DrawSlots(gCornerDiverTopLeftPool, kCornerDiverExplosion, Sprite(gImgDiverLeft, 90, 90),
            FlameBlast);
}

void CornerDiverTopRightSpawn() { SpawnFreeSlots(gCornerDiverTopRightPool, CornerEntry(540)); }

void CornerDiverTopRightMove() {
  MoveSlots(gCornerDiverTopRightPool, Cross<-1, EnemySlot>, OutsideCornerField);
}

// Unlike the side crossers, the corner twins have a picture for each direction, so the handle must
// match the pool.
void CornerDiverTopRightDraw() {
  DrawSlots(gCornerDiverTopRightPool, kCornerDiverExplosion, Sprite(gImgDiverRight, 90, 90),
            FlameBlast);
}
