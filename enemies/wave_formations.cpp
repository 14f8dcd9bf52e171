/*
 * Owns the wave formations' enemies and shots, and marks single enemies as hit by slot number. The
 * Pool names used by the setters are references to the arrays defined here, not second copies.
 */
#include "enemies/wave_formations.h"

#include "enemies/hit_flag.h"

WaveEnemySlot gWaveDiverLeft[5] = {};
WaveEnemySlot gWaveDiverRight[5] = {};
WaveEnemySlot gCornerCurveBottomLeft[5] = {};
WaveEnemySlot gCornerCurveBottomRight[5] = {};

BulletSlot gWaveDiverLeftShotDownPool[5] = {};
BulletSlot gWaveDiverLeftShotDownLeftPool[5] = {};
BulletSlot gWaveDiverLeftShotDownRightPool[5] = {};
BulletSlot gWaveDiverLeftShotDownLeftWidePool[5] = {};
// The right divers have five shot pools and the left ones four: only this side has a wide shot
// down and to the right.
BulletSlot gWaveDiverRightShotDownPool[5] = {};
BulletSlot gWaveDiverRightShotDownLeftPool[5] = {};
BulletSlot gWaveDiverRightShotDownRightPool[5] = {};
BulletSlot gWaveDiverRightShotDownLeftWidePool[5] = {};
BulletSlot gWaveDiverRightShotDownRightWidePool[5] = {};

AimedBulletSlot gCornerCurveBottomLeftLineBurst4Pool[4] = {};
AimedBulletSlot gCornerCurveBottomLeftLineBurst5Pool[5] = {};
AimedBulletSlot gCornerCurveBottomRightLineBurst4Pool[4] = {};
AimedBulletSlot gCornerCurveBottomRightLineBurst5Pool[5] = {};

// The index is passed on as it comes; these setters add no check or sound of their own.
void WaveDiverLeftHit(int i) { SetHitFlag(gWaveDiverLeftPool, i); }
void WaveDiverRightHit(int i) { SetHitFlag(gWaveDiverRightPool, i); }
void CornerCurveBottomLeftHit(int i) { SetHitFlag(gCornerCurveBottomLeftPool, i); }
void CornerCurveBottomRightHit(int i) { SetHitFlag(gCornerCurveBottomRightPool, i); }
