/*
 * Defines one bullet pool per shot direction, with two records in each edge diver pool.
 */
#include "extra_stages/enemies/diver_spreads.h"

BulletSlot gEdgeDiverLeftShotDownPool[2] = {};
BulletSlot gEdgeDiverLeftShotDownLeftPool[2] = {};
BulletSlot gEdgeDiverLeftShotDownRightPool[2] = {};
BulletSlot gEdgeDiverLeftShotDownLeftWidePool[2] = {};
BulletSlot gEdgeDiverLeftShotDownRightWidePool[2] = {};

BulletSlot gEdgeDiverRightShotDownPool[2] = {};
BulletSlot gEdgeDiverRightShotDownLeftPool[2] = {};
BulletSlot gEdgeDiverRightShotDownRightPool[2] = {};
BulletSlot gEdgeDiverRightShotDownLeftWidePool[2] = {};
BulletSlot gEdgeDiverRightShotDownRightWidePool[2] = {};

// Five records here, against two in the pools above, so a loop bound taken from those would miss
// three.
BulletSlot gWaveDiverLeftShotDownRightWidePool[5] = {};
