/*
 * Flies boss 1's four curl lasers through one set of helpers: the lasers differ only in their
 * pool, their schedule counter, their launch height and whether they take the upward or the
 * downward legs. Schedule hands a due slot to the laser's Fire, which launches it from where the
 * boss is at that moment; Move then carries the pool along its legs without being given the boss
 * again, and Draw shows it. Fire, Move and Draw of one laser must name the same pool, or launched
 * segments would never be moved or shown.
 */
#include "families/bosses/curl_lasers.h"

#include "families/bosses/core.h"
#include "families/enemies/lasers.h"
#include "play/assets.h"

CurlLaserSegment gBoss1CurlLaserAPool[13] = {};
CurlLaserSegment gBoss1CurlLaserBPool[13] = {};
CurlLaserSegment gBoss1CurlLaserCPool[13] = {};
CurlLaserSegment gBoss1CurlLaserDPool[13] = {};

namespace {

constexpr int32_t kOriginX = 130;
// Equal in size to the yAdd of the last two legs, which is what makes the final dive run at 45
// degrees; change them together.
constexpr int32_t kStep = 10;
constexpr float kClockRate = 110;
// The end of the last leg, so the path has no idle tail. At 110 units a second the clock gets here
// after about 2.3 seconds.
constexpr float kRestartAt = 251;
// clang-format off
constexpr SegmentContactBox kWindow{.xlo = 10, .xhi = 37, .ylo = -44, .yhi = 44};

// The legs of the upward curl; between two legs (10 to 11, 20 to 21, ...) nothing moves.
constexpr CurlBand kUpwardLegs[] = {
    // up and to the right
    {.from = 0, .to = 10, .xNum = 1, .xDen = 1, .xAdd = 0, .yNum = -1, .yDen = 1, .yAdd = 0},
    // straight up
    {.from = 11, .to = 20, .xNum = 0, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = -19},
    // up and to the left
    {.from = 21, .to = 30, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = -1, .yDen = 1, .yAdd = 0},
    // level to the left
    {.from = 31, .to = 40, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = 0},
    // down and to the left
    {.from = 41, .to = 50, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = 10},
    {.from = 51, .to = 251, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = 10},
};

// The downward curl: every vertical move of the upward one mirrored.
constexpr CurlBand kDownwardLegs[] = {
    {.from = 0, .to = 10, .xNum = 1, .xDen = 1, .xAdd = 0, .yNum = 1, .yDen = 1, .yAdd = 0},
    {.from = 11, .to = 20, .xNum = 0, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = 19},
    {.from = 21, .to = 30, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 1, .yDen = 1, .yAdd = 0},
    {.from = 31, .to = 40, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = 0},
    {.from = 41, .to = 50, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = -10},
    {.from = 51, .to = 251, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = -10},
};
// clang-format on

void Fire(CurlLaserSegment (&pool)[13], int slot, int32_t originY) {
  FireCurlSegment(pool, slot, gBoss1.x, gBoss1.y, kOriginX, originY, kStep);
}

template <int B>
void Move(CurlLaserSegment (&pool)[13], const CurlBand (&legs)[B]) {
  // The picture is 60 pixels wide, so a segment at x -60 has its right edge at 0 and has just left
  // the screen.
  MoveCurlSegments(
      pool, legs, kClockRate, kRestartAt, [](const CurlLaserSegment& s) { return s.x <= -60; },
      kWindow);
}

void Draw(const CurlLaserSegment (&pool)[13]) { DrawCurlSegments(pool, gImgBLZS10, 60, 60); }

}  // namespace

// A and D fire together from points 160 pixels apart and loop away from each other.
void Boss1CurlLaserASchedule() {
  // Index 1, because counter 0 of boss 1's block belongs to the triple laser; the four curl lasers
  // take 1 to 4 in the order A to D.
  RunSegmentSchedule(gBoss1.scheduleCounters[1], Boss1CurlLaserAFire);
}
void Boss1CurlLaserAFire(int slot) { Fire(gBoss1CurlLaserAPool, slot, 50); }
void Boss1CurlLaserAMove() { Move(gBoss1CurlLaserAPool, kUpwardLegs); }
void Boss1CurlLaserADraw() { Draw(gBoss1CurlLaserAPool); }

void Boss1CurlLaserBSchedule() {
  RunSegmentSchedule(gBoss1.scheduleCounters[2], Boss1CurlLaserBFire);
}
void Boss1CurlLaserBFire(int slot) { Fire(gBoss1CurlLaserBPool, slot, 30); }
void Boss1CurlLaserBMove() { Move(gBoss1CurlLaserBPool, kDownwardLegs); }
void Boss1CurlLaserBDraw() { Draw(gBoss1CurlLaserBPool); }

void Boss1CurlLaserCSchedule() {
  RunSegmentSchedule(gBoss1.scheduleCounters[3], Boss1CurlLaserCFire);
}
void Boss1CurlLaserCFire(int slot) { Fire(gBoss1CurlLaserCPool, slot, 210); }
void Boss1CurlLaserCMove() { Move(gBoss1CurlLaserCPool, kUpwardLegs); }
void Boss1CurlLaserCDraw() { Draw(gBoss1CurlLaserCPool); }

void Boss1CurlLaserDSchedule() {
  RunSegmentSchedule(gBoss1.scheduleCounters[4], Boss1CurlLaserDFire);
}
// Starts at the same point as C, 210 below the boss's y, but takes the mirrored legs, so the two
// part up and down.
void Boss1CurlLaserDFire(int slot) { Fire(gBoss1CurlLaserDPool, slot, 210); }
void Boss1CurlLaserDMove() { Move(gBoss1CurlLaserDPool, kDownwardLegs); }
void Boss1CurlLaserDDraw() { Draw(gBoss1CurlLaserDPool); }
