#pragma once
// Boss 1's big laser: a horizontal beam 600 pixels long from the boss's left side that
// charges, fires and fades in a cycle of 43 steps, drawn from three picture strips (a core
// and two glows) and anchored to the boss.
#include <cstdint>

extern int32_t gBoss1BigLaserStep;     // 0 between cycles, 1 to 42 during one
extern int32_t gBoss1BigLaserX;        // anchor: left edge of the beam strips
extern int32_t gBoss1BigLaserY;        // anchor: top edge of the core strip
extern int32_t gBoss1BigLaserSpawned;  // 1 once the anchor has been set by its spawn

// One step of the cycle: the step advances; steps 1 to 42 draw the core strip (charging
// cells in steps 1 to 12 and 37 to 42, firing cells in 13 to 36) with a glow strip above and
// below, at the anchor the previous call left; the step after 42 draws nothing and starts
// the cycle again. Then the beam is re-anchored to the boss and, in steps 13 to 36 only,
// kills the ship inside its box. The bomb does not touch it. The caller times the steps.
void Boss1BigLaserFire();

// Sets the anchor once, near the boss's left side, until the next reset.
void Boss1BigLaserSpawn();
