#pragma once
// Boss 1's four curl lasers, one row of 13 segments each.
#include "bosses/records.h"

extern CurlLaserSegment gBoss1CurlLaserAPool[13];
extern CurlLaserSegment gBoss1CurlLaserBPool[13];
extern CurlLaserSegment gBoss1CurlLaserCPool[13];
extern CurlLaserSegment gBoss1CurlLaserDPool[13];
