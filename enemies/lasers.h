#pragma once
// The segmented and curl lasers of the heavy enemies. A triple laser is three rows (centre,
// upper, lower) of 13 segments; segment k of every row is launched together.
#include "enemies/records.h"

// Triple lasers.
extern LaserSegment gZak52HeavyTripleLaserPool[3][13];
extern LaserSegment gZak60HeavyATripleLaserPool[3][13];
extern LaserSegment gZak60HeavyBTripleLaserPool[3][13];
extern LaserSegment gZak60HeavyCTripleLaserPool[3][13];

// Curl lasers.
extern CurlLaserSegment gZak52HeavyCurlLaserAPool[13];
extern CurlLaserSegment gZak52HeavyCurlLaserBPool[13];
