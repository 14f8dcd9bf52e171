#pragma once
// The wave formations: five enemies sent one after another along one path by a schedule,
// the divers with their downward shots and the bottom corner curves with their line bursts.
// A line-burst pool holds one burst.
#include "enemies/records.h"

// Formation pools.
extern WaveEnemySlot gWaveDiverLeft[5];
extern WaveEnemySlot gWaveDiverRight[5];
extern WaveEnemySlot gCornerCurveBottomLeft[5];
extern WaveEnemySlot gCornerCurveBottomRight[5];

// The same pools under the names the hit target list gives them.
inline constexpr auto& gWaveDiverLeftPool = gWaveDiverLeft;
inline constexpr auto& gWaveDiverRightPool = gWaveDiverRight;
inline constexpr auto& gCornerCurveBottomLeftPool = gCornerCurveBottomLeft;
inline constexpr auto& gCornerCurveBottomRightPool = gCornerCurveBottomRight;

// Hit setters, called by the hit passes with the slot a shot overlaps: the record's hit flag
// := 1.
void WaveDiverLeftHit(int i);
void WaveDiverRightHit(int i);
void CornerCurveBottomLeftHit(int i);
void CornerCurveBottomRightHit(int i);

// Downward shots of the divers; bullet slot i belongs to diver slot i.
extern BulletSlot gWaveDiverLeftShotDownPool[5];
extern BulletSlot gWaveDiverLeftShotDownLeftPool[5];
extern BulletSlot gWaveDiverLeftShotDownRightPool[5];
extern BulletSlot gWaveDiverLeftShotDownLeftWidePool[5];
extern BulletSlot gWaveDiverRightShotDownPool[5];
extern BulletSlot gWaveDiverRightShotDownLeftPool[5];
extern BulletSlot gWaveDiverRightShotDownRightPool[5];
extern BulletSlot gWaveDiverRightShotDownLeftWidePool[5];
extern BulletSlot gWaveDiverRightShotDownRightWidePool[5];

// Line bursts of the bottom corner curves.
extern AimedBulletSlot gCornerCurveBottomLeftLineBurst4Pool[4];
extern AimedBulletSlot gCornerCurveBottomLeftLineBurst5Pool[5];
extern AimedBulletSlot gCornerCurveBottomRightLineBurst4Pool[4];
extern AimedBulletSlot gCornerCurveBottomRightLineBurst5Pool[5];
