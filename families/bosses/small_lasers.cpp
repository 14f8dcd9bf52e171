/*
 * Runs the five small-segment lasers of bosses 2 and 3 on the same row code as the large ones. A
 * plan per laser fixes where its rows start, how they drift apart and which cell of a shared sheet
 * each row shows. Schedule advances the laser's own counter in the boss block and calls Fire with
 * the slot due; Fire fills the pool that Move and Draw go through afterwards, so all four have to
 * agree on pool and plan.
 */
#include "families/bosses/small_lasers.h"

#include "families/bosses/core.h"
#include "play/assets.h"
#include "shapes/bosses/laser_rows.h"

// Rows by slots, as many rows as the laser's plan has; slot 12 is the last that the cadence fires,
// hence 13.
BossLaserSegment gBoss2SmallTripleLaserAPool[3][13] = {};
BossLaserSegment gBoss2SmallTripleLaserBPool[3][13] = {};
BossLaserSegment gBoss3SmallTripleLaserAPool[3][13] = {};
BossLaserSegment gBoss3SmallTripleLaserBPool[3][13] = {};
BossLaserSegment gBoss3PentaLaserPool[5][13] = {};

namespace {

// At one move a tick, 3 ticks give 30 pixels between segments: the triples' 30-pixel cells just
// touch, and the five-row laser's 40-pixel cells overlap by 10. Changing the speed or the spacing
// alone would tear the beam or bunch it up.
constexpr int32_t kSpeed = 10;
// Twelve segments 3 ticks apart, then three more ticks before the next cycle.
constexpr SegmentCadence kCadence{.spacing = 3, .last = 12, .wrapAt = 39};

// Each sheet stacks its rows' cells from the most rising row to the most sinking one, below
// a top cell that these lasers leave out: rows 1, 0, 2 of a triple at tops 30, 60, 90.
constexpr BossLaserPlan<3> SmallTriple(int32_t ox, int32_t oy, const int* sheet) {
  // clang-format off
  return {.rows = {{.ox = ox, .oy = oy, .drift = 0, .picture = sheet,
                    .left = 0, .top = 60, .right = 30, .bottom = 90},
                   {.ox = ox + 12, .oy = oy - 10, .drift = -2, .picture = sheet,
                    .left = 0, .top = 30, .right = 30, .bottom = 60},
                   {.ox = ox + 12, .oy = oy + 10, .drift = 2, .picture = sheet,
                    .left = 0, .top = 90, .right = 30, .bottom = 120}},
          .drawOrder = {1, 2, 0}, .speed = kSpeed, .leftLimit = -30,
          .box = {.xlo = 10, .xhi = 40, .ylo = -20, .yhi = 50}, .cadence = kCadence};
  // clang-format on
}

// The outer rows start 10 pixels from the middle one and gain 2 a move, so the 30-pixel cells
// overlap at first and part after 10 moves, when the distance is 10 + 2 * 10 = 30.
constexpr BossLaserPlan<3> kBoss2SmallA = SmallTriple(35, 115, &gImgBLZBS2_5);
constexpr BossLaserPlan<3> kBoss2SmallB = SmallTriple(105, 235, &gImgBLZBS2_5);
// Only the sheet differs from boss 2's plans, so both sheets need the same cell layout, with the
// rows at tops 30, 60 and 90.
constexpr BossLaserPlan<3> kBoss3SmallA = SmallTriple(35, 115, &gImgBLZBS2_6);
constexpr BossLaserPlan<3> kBoss3SmallB = SmallTriple(105, 235, &gImgBLZBS2_6);

// Five rows of 40-pixel cells: rows 3, 1, 0, 2, 4 stacked at tops 40 to 200; the middle row
// is drawn last, over the two inner rows, which are drawn over the outer pair.
// clang-format off
constexpr BossLaserPlan<5> kBoss3Penta{
    .rows = {
        {.ox = 35, .oy = 115, .drift = 0, .picture = &gImgBLZBS3_1, .left = 0, .top = 120,
         .right = 40, .bottom = 160},
        {.ox = 43, .oy = 105, .drift = -2, .picture = &gImgBLZBS3_1, .left = 0, .top = 80,
         .right = 40, .bottom = 120},
        {.ox = 43, .oy = 125, .drift = 2, .picture = &gImgBLZBS3_1, .left = 0, .top = 160,
         .right = 40, .bottom = 200},
        {.ox = 55, .oy = 105, .drift = -4, .picture = &gImgBLZBS3_1, .left = 0, .top = 40,
         .right = 40, .bottom = 80},
        {.ox = 55, .oy = 125, .drift = 4, .picture = &gImgBLZBS3_1, .left = 0, .top = 200,
         .right = 40, .bottom = 240},
    },
    .drawOrder = {3, 4, 1, 2, 0}, .speed = kSpeed, .leftLimit = -40,
    .box = {.xlo = 10, .xhi = 40, .ylo = -25, .yhi = 45}, .cadence = kCadence};
// clang-format on

}  // namespace

// --- Boss 2 ---

void Boss2SmallTripleLaserASchedule() {
  // Slot 12 fires at 36 and slot 1 of the next cycle at 39 + 3, so 6 ticks lie between them
  // instead of 3.
  RunSegmentSchedule(gBoss2.scheduleCounters[3], Boss2SmallTripleLaserAFire, kCadence);
}
void Boss2SmallTripleLaserAFire(int slot) {
  // A slot returns after 39 ticks, which is 390 pixels of flight. A segment started at x 300 has
  // stopped by then; one started at 460 needs 49 moves, is still flying and is left out of that
  // cycle.
  BossLaserFire(gBoss2SmallTripleLaserAPool, kBoss2SmallA, slot, gBoss2);
}
void Boss2SmallTripleLaserAMove() { BossLaserMove(gBoss2SmallTripleLaserAPool, kBoss2SmallA); }
void Boss2SmallTripleLaserADraw() { BossLaserDraw(gBoss2SmallTripleLaserAPool, kBoss2SmallA); }

void Boss2SmallTripleLaserBSchedule() {
  RunSegmentSchedule(gBoss2.scheduleCounters[4], Boss2SmallTripleLaserBFire, kCadence);
}
void Boss2SmallTripleLaserBFire(int slot) {
  BossLaserFire(gBoss2SmallTripleLaserBPool, kBoss2SmallB, slot, gBoss2);
}
void Boss2SmallTripleLaserBMove() { BossLaserMove(gBoss2SmallTripleLaserBPool, kBoss2SmallB); }
void Boss2SmallTripleLaserBDraw() { BossLaserDraw(gBoss2SmallTripleLaserBPool, kBoss2SmallB); }

// --- Boss 3 ---

void Boss3SmallTripleLaserASchedule() {
  // Boss 3's small lasers use counters 6, 7 and 8, clear of 0 to 2, which its large triples tick.
  RunSegmentSchedule(gBoss3.scheduleCounters[6], Boss3SmallTripleLaserAFire, kCadence);
}
void Boss3SmallTripleLaserAFire(int slot) {
  BossLaserFire(gBoss3SmallTripleLaserAPool, kBoss3SmallA, slot, gBoss3);
}
void Boss3SmallTripleLaserAMove() { BossLaserMove(gBoss3SmallTripleLaserAPool, kBoss3SmallA); }
void Boss3SmallTripleLaserADraw() { BossLaserDraw(gBoss3SmallTripleLaserAPool, kBoss3SmallA); }

void Boss3SmallTripleLaserBSchedule() {
  RunSegmentSchedule(gBoss3.scheduleCounters[7], Boss3SmallTripleLaserBFire, kCadence);
}
void Boss3SmallTripleLaserBFire(int slot) {
  BossLaserFire(gBoss3SmallTripleLaserBPool, kBoss3SmallB, slot, gBoss3);
}
void Boss3SmallTripleLaserBMove() { BossLaserMove(gBoss3SmallTripleLaserBPool, kBoss3SmallB); }
void Boss3SmallTripleLaserBDraw() { BossLaserDraw(gBoss3SmallTripleLaserBPool, kBoss3SmallB); }

void Boss3PentaLaserSchedule() {
  RunSegmentSchedule(gBoss3.scheduleCounters[8], Boss3PentaLaserFire, kCadence);
}
void Boss3PentaLaserFire(int slot) {
  // Inner and outer rows leave at the same heights, 10 pixels above and below the middle, and
  // separate only through their drifts of 2 and 4: after 20 moves they stand 50 and 90 pixels from
  // the middle row.
  BossLaserFire(gBoss3PentaLaserPool, kBoss3Penta, slot, gBoss3);
}
void Boss3PentaLaserMove() { BossLaserMove(gBoss3PentaLaserPool, kBoss3Penta); }
void Boss3PentaLaserDraw() { BossLaserDraw(gBoss3PentaLaserPool, kBoss3Penta); }
