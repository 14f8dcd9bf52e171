#pragma once
// Targets of the hit passes that belong to no family.
#include "enemies/records.h"

// Three enemy records that nothing spawns, moves or draws; only the wave reset writes
// them. They have no hit box and no hit setter.
extern EnemySlot gInertTargets[3];
