/*
 * Runs the nine large segment lasers of the three bosses as thin wrappers over shared row code.
 * Each family pairs a pool of rows by 13 segments with one constexpr plan that holds the muzzles,
 * drifts, pictures, draw order, speed, contact window and cadence. Schedule ticks a counter in the
 * boss block and passes the slot that is due to Fire, which launches it from the boss's position;
 * Move and Draw then work on the same pool with the same plan. The flight state lives in the pool,
 * so segments already launched fly on without Schedule as long as Move is called.
 */
#include "families/bosses/lasers.h"

#include "families/bosses/core.h"
#include "play/assets.h"
#include "shapes/bosses/laser_rows.h"

// First index the row, second the slot. The row count has to match the plan's template argument,
// and 13 slots are needed because the cadence counts up to slot 12; the schedule leaves slot 0
// idle.
BossLaserSegment gBoss1TripleLaserPool[3][13] = {};
BossLaserSegment gBoss2TripleLaserAPool[3][13] = {};
BossLaserSegment gBoss2TripleLaserBPool[3][13] = {};
BossLaserSegment gBoss2WideLaserPool[1][13] = {};
BossLaserSegment gBoss2StraightLaserAPool[1][13] = {};
BossLaserSegment gBoss2StraightLaserBPool[1][13] = {};
BossLaserSegment gBoss3TripleLaserMidPool[3][13] = {};
BossLaserSegment gBoss3TripleLaserHighPool[3][13] = {};
BossLaserSegment gBoss3TripleLaserLowPool[3][13] = {};

namespace {

// With one Move per schedule tick and the boss at rest, neighbours in a row are 4 * 20 = 80 pixels
// apart, so 60-pixel cells leave 20 pixels open between them.
constexpr int32_t kSpeed = 20;
// Minus the cell width: a segment at x -60 has its right edge at 0, so it has left the field
// before it stops.
constexpr int32_t kLeftLimit = -60;
// One segment per row every 4 ticks; the tick that fires slot 12 starts the next cycle.
// clang-format off
constexpr SegmentCadence kCadence{.spacing = 4, .last = 12, .wrapAt = 48};

// The contact windows, from the ship's truncated corner to the segment's.
constexpr SegmentContactBox kWindowA{.xlo = 10, .xhi = 40, .ylo = -60, .yhi = 50};
// Lower than window A, for the 40-pixel cells of the fanning triple. Its width of 27 exceeds the
// 20-pixel step, so a segment cannot jump over a resting ship between two moves; a higher speed or
// a narrower window would have to keep that relation.
constexpr SegmentContactBox kWindowB{.xlo = 10, .xhi = 37, .ylo = -24, .yhi = 44};
// The ship's point (px + 30, py + 30) inside the segment's 60 x 60 square.
constexpr SegmentContactBox kWindowC{.xlo = -30, .xhi = 30, .ylo = -30, .yhi = 30};
// clang-format on

// The crossing triples: the outer rows start 30 pixels above and below the middle row and
// drift towards it; the middle row is drawn over them. Boss 1 draws its sinking row with
// BLZ2, the others with BLZ3.
constexpr BossLaserPlan<3> CrossingTriple(int32_t oy, int32_t drift, const int* sinking,
                                          const int* rising, const SegmentContactBox& box) {
  // clang-format off
  return {.rows = {{.ox = 170, .oy = oy, .drift = 0, .picture = &gImgBLZ1,
                    .left = 0, .top = 0, .right = 60, .bottom = 60},
                   {.ox = 170, .oy = oy - 30, .drift = drift, .picture = sinking,
                    .left = 0, .top = 0, .right = 60, .bottom = 60},
                   {.ox = 170, .oy = oy + 30, .drift = -drift, .picture = rising,
                    .left = 0, .top = 0, .right = 60, .bottom = 60}},
          .drawOrder = {1, 2, 0}, .speed = kSpeed, .leftLimit = kLeftLimit, .box = box,
          .cadence = kCadence};
  // clang-format on
}

// Rows start at 70, 100 and 130 below the boss's corner. At 4 pixels a move the outer rows are 2
// pixels short of the middle after 7 moves and 2 past it after 8, then spread apart on the
// opposite sides.
constexpr BossLaserPlan<3> kBoss1Triple = CrossingTriple(100, 4, &gImgBLZ2, &gImgBLZ3, kWindowA);
constexpr BossLaserPlan<3> kBoss2TripleB = CrossingTriple(100, 4, &gImgBLZ3, &gImgBLZ2, kWindowA);
// The stronger drift closes the 30 pixels in exactly 3 moves, 60 pixels from the muzzle, so this
// laser crosses close to the boss and opens much wider afterwards.
constexpr BossLaserPlan<3> kBoss3TripleMid =
    CrossingTriple(120, 10, &gImgBLZ3, &gImgBLZ2, kWindowC);
// Its upper outer row starts at 10 - 30 = -20, above the boss's corner.
constexpr BossLaserPlan<3> kBoss3TripleHigh = CrossingTriple(10, 4, &gImgBLZ3, &gImgBLZ2, kWindowC);
constexpr BossLaserPlan<3> kBoss3TripleLow = CrossingTriple(230, 4, &gImgBLZ3, &gImgBLZ2, kWindowC);

// Boss 2's fanning triple: the outer rows drift away from the middle row.
// clang-format off
constexpr BossLaserPlan<3> kBoss2TripleA{
    .rows = {
        {.ox = 170, .oy = 110, .drift = 0, .picture = &gImgBLZS1_1, .left = 0, .top = 0,
         .right = 60, .bottom = 40},
        {.ox = 170, .oy = 80, .drift = -5, .picture = &gImgBLZS1_2, .left = 0, .top = 0,
         .right = 60, .bottom = 40},
        {.ox = 170, .oy = 140, .drift = 5, .picture = &gImgBLZS1_3, .left = 0, .top = 0,
         .right = 60, .bottom = 40},
    },
    .drawOrder = {1, 2, 0}, .speed = kSpeed, .leftLimit = kLeftLimit, .box = kWindowB,
    .cadence = kCadence};
// clang-format on

constexpr BossLaserPlan<1> SingleRow(int32_t oy, int32_t drift, int32_t height) {
  // clang-format off
  return {.rows = {{.ox = 170, .oy = oy, .drift = drift, .picture = &gImgBSLZ2,
                    .left = 0, .top = 0, .right = 60, .bottom = height}},
          .drawOrder = {0}, .speed = kSpeed, .leftLimit = kLeftLimit, .box = kWindowA,
          .cadence = kCadence};
  // clang-format on
}

// The wide laser draws the whole 60 x 120 cell, the straight lasers its upper half; the
// window is the same for all three.
constexpr BossLaserPlan<1> kBoss2Wide = SingleRow(70, 0, 120);
// A starts 30 pixels below B and rises while B sinks. Fired on the same tick, they close by 8
// pixels a move and have swapped sides after 4: A at 84, B at 86.
constexpr BossLaserPlan<1> kBoss2StraightA = SingleRow(100, -4, 60);
constexpr BossLaserPlan<1> kBoss2StraightB = SingleRow(70, 4, 60);

}  // namespace

// --- Boss 1 ---

void Boss1TripleLaserSchedule() {
  RunSegmentSchedule(gBoss1.scheduleCounters[0], Boss1TripleLaserFire, kBoss1Triple.cadence);
}
void Boss1TripleLaserFire(int slot) {
  // Slots run from 0 to 12. A slot comes round again after 48 ticks, or 960 pixels of flight at
  // one move a tick; a segment that started at x 600 stops after 33 moves and is idle by then.
  BossLaserFire(gBoss1TripleLaserPool, kBoss1Triple, slot, gBoss1);
}
void Boss1TripleLaserMove() { BossLaserMove(gBoss1TripleLaserPool, kBoss1Triple); }
void Boss1TripleLaserDraw() { BossLaserDraw(gBoss1TripleLaserPool, kBoss1Triple); }

// --- Boss 2 ---

void Boss2TripleLaserASchedule() {
  RunSegmentSchedule(gBoss2.scheduleCounters[8], Boss2TripleLaserAFire, kBoss2TripleA.cadence);
}
void Boss2TripleLaserAFire(int slot) {
  BossLaserFire(gBoss2TripleLaserAPool, kBoss2TripleA, slot, gBoss2);
}
void Boss2TripleLaserAMove() { BossLaserMove(gBoss2TripleLaserAPool, kBoss2TripleA); }
void Boss2TripleLaserADraw() { BossLaserDraw(gBoss2TripleLaserAPool, kBoss2TripleA); }

void Boss2TripleLaserBSchedule() {
  // Boss 2's lasers each tick a counter of their own: 0 to 2 for the single rows, 5 and 8 for the
  // large triples, 3 and 4 for the small ones. Two lasers on one index would advance it twice and
  // upset both rhythms.
  RunSegmentSchedule(gBoss2.scheduleCounters[5], Boss2TripleLaserBFire, kBoss2TripleB.cadence);
}
void Boss2TripleLaserBFire(int slot) {
  BossLaserFire(gBoss2TripleLaserBPool, kBoss2TripleB, slot, gBoss2);
}
void Boss2TripleLaserBMove() { BossLaserMove(gBoss2TripleLaserBPool, kBoss2TripleB); }
void Boss2TripleLaserBDraw() { BossLaserDraw(gBoss2TripleLaserBPool, kBoss2TripleB); }

void Boss2WideLaserSchedule() {
  RunSegmentSchedule(gBoss2.scheduleCounters[0], Boss2WideLaserFire, kBoss2Wide.cadence);
}
void Boss2WideLaserFire(int slot) { BossLaserFire(gBoss2WideLaserPool, kBoss2Wide, slot, gBoss2); }
void Boss2WideLaserMove() { BossLaserMove(gBoss2WideLaserPool, kBoss2Wide); }
void Boss2WideLaserDraw() { BossLaserDraw(gBoss2WideLaserPool, kBoss2Wide); }

void Boss2StraightLaserASchedule() {
  RunSegmentSchedule(gBoss2.scheduleCounters[1], Boss2StraightLaserAFire, kBoss2StraightA.cadence);
}
void Boss2StraightLaserAFire(int slot) {
  BossLaserFire(gBoss2StraightLaserAPool, kBoss2StraightA, slot, gBoss2);
}
void Boss2StraightLaserAMove() { BossLaserMove(gBoss2StraightLaserAPool, kBoss2StraightA); }
void Boss2StraightLaserADraw() { BossLaserDraw(gBoss2StraightLaserAPool, kBoss2StraightA); }

void Boss2StraightLaserBSchedule() {
  RunSegmentSchedule(gBoss2.scheduleCounters[2], Boss2StraightLaserBFire, kBoss2StraightB.cadence);
}
void Boss2StraightLaserBFire(int slot) {
  BossLaserFire(gBoss2StraightLaserBPool, kBoss2StraightB, slot, gBoss2);
}
void Boss2StraightLaserBMove() { BossLaserMove(gBoss2StraightLaserBPool, kBoss2StraightB); }
void Boss2StraightLaserBDraw() { BossLaserDraw(gBoss2StraightLaserBPool, kBoss2StraightB); }

// --- Boss 3 ---

void Boss3TripleLaserMidSchedule() {
  RunSegmentSchedule(gBoss3.scheduleCounters[0], Boss3TripleLaserMidFire, kBoss3TripleMid.cadence);
}
void Boss3TripleLaserMidFire(int slot) {
  BossLaserFire(gBoss3TripleLaserMidPool, kBoss3TripleMid, slot, gBoss3);
}
void Boss3TripleLaserMidMove() { BossLaserMove(gBoss3TripleLaserMidPool, kBoss3TripleMid); }
void Boss3TripleLaserMidDraw() { BossLaserDraw(gBoss3TripleLaserMidPool, kBoss3TripleMid); }

void Boss3TripleLaserHighSchedule() {
  RunSegmentSchedule(gBoss3.scheduleCounters[1], Boss3TripleLaserHighFire,
                     kBoss3TripleHigh.cadence);
}
void Boss3TripleLaserHighFire(int slot) {
  // The high, middle and low lasers have pools and plans of the same types, so the compiler would
  // not notice a mix-up; Fire, Move and Draw have to name the same pair.
  BossLaserFire(gBoss3TripleLaserHighPool, kBoss3TripleHigh, slot, gBoss3);
}
void Boss3TripleLaserHighMove() { BossLaserMove(gBoss3TripleLaserHighPool, kBoss3TripleHigh); }
void Boss3TripleLaserHighDraw() { BossLaserDraw(gBoss3TripleLaserHighPool, kBoss3TripleHigh); }

void Boss3TripleLaserLowSchedule() {
  RunSegmentSchedule(gBoss3.scheduleCounters[2], Boss3TripleLaserLowFire, kBoss3TripleLow.cadence);
}
void Boss3TripleLaserLowFire(int slot) {
  BossLaserFire(gBoss3TripleLaserLowPool, kBoss3TripleLow, slot, gBoss3);
}
void Boss3TripleLaserLowMove() { BossLaserMove(gBoss3TripleLaserLowPool, kBoss3TripleLow); }
void Boss3TripleLaserLowDraw() { BossLaserDraw(gBoss3TripleLaserLowPool, kBoss3TripleLow); }
