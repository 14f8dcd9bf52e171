/*
 * Stores the phase-path enemies and the gunship's fan, and marks them as hit.
 */
#include "extra_stages/enemies/phase_path.h"

#include "enemies/hit_flag.h"

WaveEnemySlot gCornerCurveTopLeftPool[5] = {};
WaveEnemySlot gCornerCurveTopRightPool[5] = {};
HeavyEnemySlot gZak50Gunship = {};
BulletSlot gZak50GunshipFanDrop6Pool[6] = {};

void CornerCurveTopLeftHit(int i) { SetHitFlag(gCornerCurveTopLeftPool, i); }
void CornerCurveTopRightHit(int i) { SetHitFlag(gCornerCurveTopRightPool, i); }
// There is one gunship and no pool, hence no index.
void Zak50GunshipHit() { gZak50Gunship.hit = 1; }
