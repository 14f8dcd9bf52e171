/*
 * Holds the enemy records of the straight-line families and the setters that mark one of them as
 * hit. A setter leaves the record in place and changes its flag alone, so any reaction to the hit
 * belongs to code that reads the flag later.
 */
#include "extra_stages/enemies/families.h"

#include "enemies/hit_flag.h"

CrosserSlot gDiagonalCrosserLeftPool[3] = {};
CrosserSlot gDiagonalCrosserRightPool[3] = {};
EnemySlot gZak9FallerPool[3] = {};
EnemySlot gSideCrosserLeftPool[3] = {};
EnemySlot gSideCrosserRightPool[3] = {};
EnemySlot gFallerTallPool[3] = {};
EnemySlot gFallerWidePool[3] = {};
EnemySlot gZak51DiverLeftPool[2] = {};
EnemySlot gZak51DiverRightPool[2] = {};
EnemySlot gCornerDiverTopLeftPool[2] = {};
EnemySlot gCornerDiverTopRightPool[3] = {};

// The index must lie inside the pool named in the body: 0 to 2 for the three-record pools, 0 to 1
// for the two-record ones.
void DiagonalCrosserLeftHit(int i) { SetHitFlag(gDiagonalCrosserLeftPool, i); }
void DiagonalCrosserRightHit(int i) { SetHitFlag(gDiagonalCrosserRightPool, i); }
void Zak9FallerHit(int i) { SetHitFlag(gZak9FallerPool, i); }
void SideCrosserLeftHit(int i) { SetHitFlag(gSideCrosserLeftPool, i); }
void SideCrosserRightHit(int i) { SetHitFlag(gSideCrosserRightPool, i); }
void FallerTallHit(int i) { SetHitFlag(gFallerTallPool, i); }
void FallerWideHit(int i) { SetHitFlag(gFallerWidePool, i); }
void Zak51DiverLeftHit(int i) { SetHitFlag(gZak51DiverLeftPool, i); }
void Zak51DiverRightHit(int i) { SetHitFlag(gZak51DiverRightPool, i); }
void CornerDiverTopLeftHit(int i) { SetHitFlag(gCornerDiverTopLeftPool, i); }
void CornerDiverTopRightHit(int i) { SetHitFlag(gCornerDiverTopRightPool, i); }
