#pragma once
// The segmented and curl lasers of the heavy enemies, on the shared laser shapes: a triple
// laser is three rows (centre, upper, lower) of 13 segments, a curl laser one row of 13.
#include "shapes/enemies/laser_segments.h"

// --- The heavies' lasers ------------------------------------------------------------------------

// Triple lasers: rows 0 centre, 1 upper, 2 lower.
extern LaserSegment gZak52HeavyTripleLaserPool[3][13];
extern LaserSegment gZak60HeavyATripleLaserPool[3][13];
extern LaserSegment gZak60HeavyBTripleLaserPool[3][13];
extern LaserSegment gZak60HeavyCTripleLaserPool[3][13];

// Curl lasers.
extern CurlLaserSegment gZak52HeavyCurlLaserAPool[13];
extern CurlLaserSegment gZak52HeavyCurlLaserBPool[13];

// Schedules: one call advances the owner's counter and launches the segment that is due
// (segments 1 to 12, four calls apart). Fire(k) launches segment k of each row if idle; the
// triple lasers pick step and drift from the owner's attack clock at launch.
void Zak52HeavyTripleLaserSchedule();
void Zak52HeavyTripleLaserFire(int k);
void Zak52HeavyTripleLaserMove();
void Zak52HeavyTripleLaserDraw();
void Zak60HeavyATripleLaserSchedule();
void Zak60HeavyATripleLaserFire(int k);
void Zak60HeavyATripleLaserMove();
void Zak60HeavyATripleLaserDraw();
void Zak60HeavyBTripleLaserSchedule();
void Zak60HeavyBTripleLaserFire(int k);
void Zak60HeavyBTripleLaserMove();
void Zak60HeavyBTripleLaserDraw();
void Zak60HeavyCTripleLaserSchedule();
void Zak60HeavyCTripleLaserFire(int k);
void Zak60HeavyCTripleLaserMove();
void Zak60HeavyCTripleLaserDraw();
void Zak52HeavyCurlLaserASchedule();
void Zak52HeavyCurlLaserAFire(int k);
void Zak52HeavyCurlLaserAMove();
void Zak52HeavyCurlLaserADraw();
void Zak52HeavyCurlLaserBSchedule();
void Zak52HeavyCurlLaserBFire(int k);
void Zak52HeavyCurlLaserBMove();
void Zak52HeavyCurlLaserBDraw();
