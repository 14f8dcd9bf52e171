#pragma once
// Boss 1's big laser: one cycle of 43 steps anchored to the boss.
#include <cstdint>

extern int32_t gBoss1BigLaserStep;  // 0 between cycles, 1 to 42 during one
extern int32_t gBoss1BigLaserX;  // anchor: left edge of the beam strips
extern int32_t gBoss1BigLaserY;  // anchor: top edge of the core strip
extern int32_t gBoss1BigLaserSpawned;  // 1 once the anchor has been set by its spawn
