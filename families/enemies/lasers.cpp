/*
 * Gives the heavies their lasers: straight volleys of three rows and, for gZak52Heavy, two
 * single-row curls steered by band tables. A Schedule function hands a timer kept in the ship's
 * record to the shared scheduler along with the matching Fire, which launches segment k from the
 * ship's current position. Move and Draw work on the pool without reading the ship, so a segment
 * no longer follows its ship once launched. Zak52HeavyMove runs the curl schedules from its path
 * script, while the triple schedules have to be called from elsewhere.
 */
#include "families/enemies/lasers.h"

#include "families/enemies/heavies.h"
#include "play/assets.h"

// First index is the row: 0 centre, 1 upper, 2 lower. The launch table, drift signs, draw order
// and picture cells all rely on this numbering, so change them together.
LaserSegment gZak52HeavyTripleLaserPool[3][13] = {};
LaserSegment gZak60HeavyATripleLaserPool[3][13] = {};
LaserSegment gZak60HeavyBTripleLaserPool[3][13] = {};
LaserSegment gZak60HeavyCTripleLaserPool[3][13] = {};

// Both curls belong to the same ship but have separate pools and timers, so segments of A can
// still be flying while B is launched.
CurlLaserSegment gZak52HeavyCurlLaserAPool[13] = {};
CurlLaserSegment gZak52HeavyCurlLaserBPool[13] = {};

namespace {

// --- Triple lasers ---

// The rows leave 100 px right of the hull's corner, the centre 60 px down, the upper row 30,
// the lower row 90; the upper row rises, the lower row sinks.
// clang-format off
constexpr int32_t kTripleDriftSign[3] = {0, -1, 1};
// Row numbers in painting order: upper, lower, then centre, which therefore lies on top where the
// rows overlap near the hull.
constexpr int kTripleDrawOrder[3] = {1, 2, 0};
// One box serves all triple lasers, although their pictures are 60 or 140 px wide.
constexpr SegmentContactBox kTripleBox{.xlo = 10, .xhi = 37, .ylo = -24, .yhi = 44};
// clang-format on
// From this attack clock on, newly launched segments fly faster and drift more.
constexpr int32_t kFastAttackClock = 650;

// Step and drift of each row at launch: {centre step, outer step, outer drift}.
struct TripleSpeeds {
  // The drift is a magnitude shared by both outer rows; kTripleDriftSign turns it up or down when
  // the rows move.
  int32_t centreStep, outerStep, outerDrift;
};
// clang-format off
constexpr TripleSpeeds kZak52Slow{.centreStep = 10, .outerStep = 10, .outerDrift = 3};
constexpr TripleSpeeds kZak52Fast{.centreStep = 20, .outerStep = 20, .outerDrift = 5};
// The centre step is 12 at both speeds, so for these ships the fast set changes just the outer
// rows: step 5 becomes 10 and drift 2 becomes 5.
constexpr TripleSpeeds kZak60Slow{.centreStep = 12, .outerStep = 5, .outerDrift = 2};
constexpr TripleSpeeds kZak60Fast{.centreStep = 12, .outerStep = 10, .outerDrift = 5};
// clang-format on

void FireTriple(LaserSegment (&rows)[3][13], int k, const HeavyEnemySlot& owner,
                const TripleSpeeds& slow, const TripleSpeeds& fast) {
  // Chosen anew at each launch: at clock 649 a Zak60 outer row gets step 5, at 650 step 10.
  // Spawning leaves attackClock as it was, so a ship re-entering with 650 or more starts on the
  // fast set.
  const TripleSpeeds& v = owner.attackClock >= kFastAttackClock ? fast : slow;
  // Entries follow the row numbering. With the ship at (520, 100) the centre leaves from (620,
  // 160), the upper row from (620, 130) and the lower from (620, 190).
  const LaserRowLaunch launch[3] = {
      {.ox = 100, .oy = 60, .step = v.centreStep, .drift = 0},
      {.ox = 100, .oy = 30, .step = v.outerStep, .drift = v.outerDrift},
      {.ox = 100, .oy = 90, .step = v.outerStep, .drift = v.outerDrift},
  };
  FireLaserRows(rows, k, owner.x, owner.y, launch);
}

// Pictures are passed in row order, not painting order; the width is also the right edge of the
// source cell.
void DrawTriple(const LaserSegment (&rows)[3][13], int centre, int upper, int lower, int width) {
  const LaserRowCell cells[3] = {
      {.picture = centre, .left = 0, .top = 0, .right = width, .bottom = 40},
      {.picture = upper, .left = 0, .top = 0, .right = width, .bottom = 40},
      {.picture = lower, .left = 0, .top = 0, .right = width, .bottom = 40},
  };
  DrawLaserRows(rows, kTripleDrawOrder, cells);
}

// --- Curl lasers ---

constexpr float kCurlClockRate = 110;
// clang-format off
constexpr SegmentContactBox kCurlBox{.xlo = 10, .xhi = 37, .ylo = -44, .yhi = 44};

// Curl A climbs in a loop to the upper right of the hull, then sweeps down to the lower left.
constexpr CurlBand kCurlABands[] = {
    {.from = 0, .to = 10, .xNum = 1, .xDen = 1, .xAdd = 0, .yNum = -1, .yDen = 1, .yAdd = 0},
    {.from = 11, .to = 20, .xNum = 0, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = -19},
    {.from = 21, .to = 30, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = -1, .yDen = 1, .yAdd = 0},
    {.from = 31, .to = 40, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = 0},
    {.from = 41, .to = 50, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = 15},
    {.from = 51, .to = 251, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = 15},
};
// clang-format on
constexpr float kCurlARestart = 251;

// Curl B runs an eight-sided loop in front of the hull and ends each lap lower than it began.
// clang-format off
constexpr CurlBand kCurlBBands[] = {
    {.from = 0, .to = 10, .xNum = 0, .xDen = 1, .xAdd = 0, .yNum = -1, .yDen = 2, .yAdd = 0},
    {.from = 11, .to = 20, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = -1, .yDen = 1, .yAdd = 0},
    {.from = 21, .to = 30, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = 0},
    {.from = 31, .to = 40, .xNum = -1, .xDen = 1, .xAdd = 0, .yNum = 1, .yDen = 1, .yAdd = 0},
    {.from = 41, .to = 50, .xNum = 0, .xDen = 1, .xAdd = 0, .yNum = 1, .yDen = 1, .yAdd = 0},
    {.from = 51, .to = 60, .xNum = 1, .xDen = 1, .xAdd = 0, .yNum = 1, .yDen = 1, .yAdd = 0},
    {.from = 61, .to = 70, .xNum = 1, .xDen = 1, .xAdd = 0, .yNum = 0, .yDen = 1, .yAdd = 0},
    {.from = 71, .to = 80, .xNum = 1, .xDen = 1, .xAdd = 0, .yNum = -1, .yDen = 1, .yAdd = 0},
    {.from = 81, .to = 90, .xNum = 0, .xDen = 1, .xAdd = 0, .yNum = 1, .yDen = 2, .yAdd = 0},
};
// clang-format on
constexpr float kCurlBRestart = 90;

}  // namespace

// --- Zak52Heavy's triple laser ---

void Zak52HeavyTripleLaserSchedule() {
  // The ship's active flag is not consulted here, so the caller decides when the ship may shoot.
  RunSegmentSchedule(gZak52Heavy.tripleLaserTimer, Zak52HeavyTripleLaserFire);
}
void Zak52HeavyTripleLaserFire(int k) {
  FireTriple(gZak52HeavyTripleLaserPool, k, gZak52Heavy, kZak52Slow, kZak52Fast);
}
void Zak52HeavyTripleLaserMove() {
  // The limit of -60 equals the negated picture width used in Draw; keep the two in step.
  MoveLaserRows(gZak52HeavyTripleLaserPool, kTripleDriftSign, -60, kTripleBox);
}
void Zak52HeavyTripleLaserDraw() {
  DrawTriple(gZak52HeavyTripleLaserPool, gImgBLZS1, gImgBLZS2, gImgBLZS3, 60);
}

// --- The Zak60 heavies' triple lasers ---

void Zak60HeavyATripleLaserSchedule() {
  RunSegmentSchedule(gZak60HeavyA.tripleLaserTimer, Zak60HeavyATripleLaserFire);
}
void Zak60HeavyATripleLaserFire(int k) {
  FireTriple(gZak60HeavyATripleLaserPool, k, gZak60HeavyA, kZak60Slow, kZak60Fast);
}
void Zak60HeavyATripleLaserMove() {
  // Here the pictures are 140 px wide, hence -140 instead of -60.
  MoveLaserRows(gZak60HeavyATripleLaserPool, kTripleDriftSign, -140, kTripleBox);
}
void Zak60HeavyATripleLaserDraw() {
  DrawTriple(gZak60HeavyATripleLaserPool, gImgBLZS2_1, gImgBLZS2_2, gImgBLZS2_3, 140);
}

void Zak60HeavyBTripleLaserSchedule() {
  RunSegmentSchedule(gZak60HeavyB.tripleLaserTimer, Zak60HeavyBTripleLaserFire);
}
void Zak60HeavyBTripleLaserFire(int k) {
  FireTriple(gZak60HeavyBTripleLaserPool, k, gZak60HeavyB, kZak60Slow, kZak60Fast);
}
void Zak60HeavyBTripleLaserMove() {
  MoveLaserRows(gZak60HeavyBTripleLaserPool, kTripleDriftSign, -140, kTripleBox);
}
void Zak60HeavyBTripleLaserDraw() {
  DrawTriple(gZak60HeavyBTripleLaserPool, gImgBLZS2_1, gImgBLZS2_2, gImgBLZS2_3, 140);
}

void Zak60HeavyCTripleLaserSchedule() {
  RunSegmentSchedule(gZak60HeavyC.tripleLaserTimer, Zak60HeavyCTripleLaserFire);
}
void Zak60HeavyCTripleLaserFire(int k) {
  FireTriple(gZak60HeavyCTripleLaserPool, k, gZak60HeavyC, kZak60Slow, kZak60Fast);
}
void Zak60HeavyCTripleLaserMove() {
  MoveLaserRows(gZak60HeavyCTripleLaserPool, kTripleDriftSign, -140, kTripleBox);
}
void Zak60HeavyCTripleLaserDraw() {
  DrawTriple(gZak60HeavyCTripleLaserPool, gImgBLZS2_1, gImgBLZS2_2, gImgBLZS2_3, 140);
}

// --- Zak52Heavy's curl lasers ---

void Zak52HeavyCurlLaserASchedule() {
  // Zak52HeavyMove calls this at path clock 176 to 190, 276 to 290 and 306 to 320. These windows
  // lie within legs where the ship stands still, so the segments of one window share a starting
  // point.
  RunSegmentSchedule(gZak52Heavy.curlLaserATimer, Zak52HeavyCurlLaserAFire);
}
void Zak52HeavyCurlLaserAFire(int k) {
  FireCurlSegment(gZak52HeavyCurlLaserAPool, k, gZak52Heavy.x, gZak52Heavy.y, 220, 10, 15);
}
void Zak52HeavyCurlLaserAMove() {
  // Testing x alone is enough to end a segment: it heads right during clock 0 to 10 but left from
  // 21 to 251, so it finally passes the left edge.
  MoveCurlSegments(
      gZak52HeavyCurlLaserAPool, kCurlABands, kCurlClockRate, kCurlARestart,
      [](const CurlLaserSegment& s) { return s.x <= -60; }, kCurlBox);
}
void Zak52HeavyCurlLaserADraw() { DrawCurlSegments(gZak52HeavyCurlLaserAPool, gImgBLZS10, 60, 60); }

void Zak52HeavyCurlLaserBSchedule() {
  // Called at path clock 500 to 540, while the ship is held at x 520.
  RunSegmentSchedule(gZak52Heavy.curlLaserBTimer, Zak52HeavyCurlLaserBFire);
}
void Zak52HeavyCurlLaserBFire(int k) {
  FireCurlSegment(gZak52HeavyCurlLaserBPool, k, gZak52Heavy.x, gZak52Heavy.y, 40, 50, 16);
}
void Zak52HeavyCurlLaserBMove() {
  MoveCurlSegments(
      gZak52HeavyCurlLaserBPool, kCurlBBands, kCurlClockRate, kCurlBRestart,
      [](const CurlLaserSegment& s) {
        // All four sides are tested because a lap leads nowhere sideways: three bands go left and
        // three right. Vertically the bands add up to one full band downwards, so a segment sinks
        // lap by lap.
        return s.x <= -60 || s.x >= 640 || s.y <= -60 || s.y >= 480;
      },
      kCurlBox);
}
void Zak52HeavyCurlLaserBDraw() { DrawCurlSegments(gZak52HeavyCurlLaserBPool, gImgBLZS10, 60, 60); }
