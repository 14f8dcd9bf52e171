#include "families/enemies/lasers.h"

#include "families/enemies/heavies.h"
#include "play/assets.h"

LaserSegment gZak52HeavyTripleLaserPool[3][13] = {};
LaserSegment gZak60HeavyATripleLaserPool[3][13] = {};
LaserSegment gZak60HeavyBTripleLaserPool[3][13] = {};
LaserSegment gZak60HeavyCTripleLaserPool[3][13] = {};

CurlLaserSegment gZak52HeavyCurlLaserAPool[13] = {};
CurlLaserSegment gZak52HeavyCurlLaserBPool[13] = {};

namespace {

// --- Triple lasers ---

// The rows leave 100 px right of the hull's corner, the centre 60 px down, the upper row 30,
// the lower row 90; the upper row rises, the lower row sinks.
constexpr int32_t kTripleDriftSign[3] = {0, -1, 1};
constexpr int kTripleDrawOrder[3] = {1, 2, 0};
constexpr SegmentContactBox kTripleBox{10, 37, -24, 44};
// From this attack clock on, newly launched segments fly faster and drift more.
constexpr int32_t kFastAttackClock = 650;

// Step and drift of each row at launch: {centre step, outer step, outer drift}.
struct TripleSpeeds {
  int32_t centreStep, outerStep, outerDrift;
};
constexpr TripleSpeeds kZak52Slow{10, 10, 3};
constexpr TripleSpeeds kZak52Fast{20, 20, 5};
constexpr TripleSpeeds kZak60Slow{12, 5, 2};
constexpr TripleSpeeds kZak60Fast{12, 10, 5};

void FireTriple(LaserSegment (&rows)[3][13], int k, const HeavyEnemySlot& owner,
                const TripleSpeeds& slow, const TripleSpeeds& fast) {
  const TripleSpeeds& v = owner.attackClock >= kFastAttackClock ? fast : slow;
  const LaserRowLaunch launch[3] = {
      {100, 60, v.centreStep, 0},
      {100, 30, v.outerStep, v.outerDrift},
      {100, 90, v.outerStep, v.outerDrift},
  };
  FireLaserRows(rows, k, owner.x, owner.y, launch);
}

void DrawTriple(const LaserSegment (&rows)[3][13], int centre, int upper, int lower, int width) {
  const LaserRowCell cells[3] = {
      {centre, 0, 0, width, 40}, {upper, 0, 0, width, 40}, {lower, 0, 0, width, 40}};
  DrawLaserRows(rows, kTripleDrawOrder, cells);
}

// --- Curl lasers ---

constexpr float kCurlClockRate = 110;
constexpr SegmentContactBox kCurlBox{10, 37, -44, 44};

// Curl A climbs in a loop to the upper right of the hull, then sweeps down to the lower left.
constexpr CurlBand kCurlABands[] = {
    {0, 10, 1, 1, 0, -1, 1, 0},     {11, 20, 0, 1, 0, 0, 1, -19},
    {21, 30, -1, 1, 0, -1, 1, 0},   {31, 40, -1, 1, 0, 0, 1, 0},
    {41, 50, -1, 1, 0, 0, 1, 15},   {51, 251, -1, 1, 0, 0, 1, 15},
};
constexpr float kCurlARestart = 251;

// Curl B runs an eight-sided loop in front of the hull and ends each lap lower than it began.
constexpr CurlBand kCurlBBands[] = {
    {0, 10, 0, 1, 0, -1, 2, 0},   {11, 20, -1, 1, 0, -1, 1, 0}, {21, 30, -1, 1, 0, 0, 1, 0},
    {31, 40, -1, 1, 0, 1, 1, 0},  {41, 50, 0, 1, 0, 1, 1, 0},   {51, 60, 1, 1, 0, 1, 1, 0},
    {61, 70, 1, 1, 0, 0, 1, 0},   {71, 80, 1, 1, 0, -1, 1, 0},  {81, 90, 0, 1, 0, 1, 2, 0},
};
constexpr float kCurlBRestart = 90;

}  // namespace

// --- Zak52Heavy's triple laser ---

void Zak52HeavyTripleLaserSchedule() {
  RunSegmentSchedule(gZak52Heavy.tripleLaserTimer, Zak52HeavyTripleLaserFire);
}
void Zak52HeavyTripleLaserFire(int k) {
  FireTriple(gZak52HeavyTripleLaserPool, k, gZak52Heavy, kZak52Slow, kZak52Fast);
}
void Zak52HeavyTripleLaserMove() {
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
  RunSegmentSchedule(gZak52Heavy.curlLaserATimer, Zak52HeavyCurlLaserAFire);
}
void Zak52HeavyCurlLaserAFire(int k) {
  FireCurlSegment(gZak52HeavyCurlLaserAPool, k, gZak52Heavy.x, gZak52Heavy.y, 220, 10, 15);
}
void Zak52HeavyCurlLaserAMove() {
  MoveCurlSegments(
      gZak52HeavyCurlLaserAPool, kCurlABands, kCurlClockRate, kCurlARestart,
      [](const CurlLaserSegment& s) { return s.x <= -60; }, kCurlBox);
}
void Zak52HeavyCurlLaserADraw() { DrawCurlSegments(gZak52HeavyCurlLaserAPool, gImgBLZS10, 60, 60); }

void Zak52HeavyCurlLaserBSchedule() {
  RunSegmentSchedule(gZak52Heavy.curlLaserBTimer, Zak52HeavyCurlLaserBFire);
}
void Zak52HeavyCurlLaserBFire(int k) {
  FireCurlSegment(gZak52HeavyCurlLaserBPool, k, gZak52Heavy.x, gZak52Heavy.y, 40, 50, 16);
}
void Zak52HeavyCurlLaserBMove() {
  MoveCurlSegments(
      gZak52HeavyCurlLaserBPool, kCurlBBands, kCurlClockRate, kCurlBRestart,
      [](const CurlLaserSegment& s) {
        return s.x <= -60 || s.x >= 640 || s.y <= -60 || s.y >= 480;
      },
      kCurlBox);
}
void Zak52HeavyCurlLaserBDraw() { DrawCurlSegments(gZak52HeavyCurlLaserBPool, gImgBLZS10, 60, 60); }
