#pragma once
// The wave formations: five enemies sent one after another along one path by a schedule,
// the divers with their downward shots and the bottom corner curves with their line bursts.
// A line-burst pool holds one burst.
#include "shapes/enemies/records.h"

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

// Each family: Schedule, called every frame of its window, advances the five slots' counts
// and sends each free slot in at its count (Spawn, called only by the Schedule); Move flies
// the record and parks those that leave the family's bounds; Draw shows the sprite or one
// step of the explosion.
//
// WaveDiverLeft, WaveDiverRight: dive in straight lines from the top corners of the field
// toward the middle, down and inward at 200 px/s each way.
void WaveDiverLeftSchedule();
void WaveDiverLeftSpawn(int k);
void WaveDiverLeftMove();
void WaveDiverLeftDraw();
void WaveDiverRightSchedule();
void WaveDiverRightSpawn(int k);
void WaveDiverRightMove();
void WaveDiverRightDraw();
// CornerCurveBottomLeft, CornerCurveBottomRight: climb from the bottom edge, bend toward the
// far side and run level; an entering slot starts its own count again. Their bursts fire only
// with the fire boost.
void CornerCurveBottomLeftSchedule();
void CornerCurveBottomLeftSpawn(int k);
void CornerCurveBottomLeftMove();
void CornerCurveBottomLeftDraw();
void CornerCurveBottomRightSchedule();
void CornerCurveBottomRightSpawn(int k);
void CornerCurveBottomRightMove();
void CornerCurveBottomRightDraw();
// The corner curves' sprites: strips of five 100 x 100 cells that nothing loads, so they
// stay engine object 0. (The divers draw from the edge divers' pictures.)
extern int gImgCornerCurveBottomLeft;
extern int gImgCornerCurveBottomRight;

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
// Fire starts every free shot slot from its diver slot (in play or parked); Move flies the
// shots, parks those past the top edge or below y 480 (a bomb leaves them alone) and tests
// the ship; Draw shows the active shots.
void WaveDiverLeftShotDownFire();
void WaveDiverLeftShotDownMove();
void WaveDiverLeftShotDownDraw();
void WaveDiverLeftShotDownLeftFire();
void WaveDiverLeftShotDownLeftMove();
void WaveDiverLeftShotDownLeftDraw();
void WaveDiverLeftShotDownRightFire();
void WaveDiverLeftShotDownRightMove();
void WaveDiverLeftShotDownRightDraw();
void WaveDiverLeftShotDownLeftWideFire();
void WaveDiverLeftShotDownLeftWideMove();
void WaveDiverLeftShotDownLeftWideDraw();
void WaveDiverRightShotDownFire();
void WaveDiverRightShotDownMove();
void WaveDiverRightShotDownDraw();
void WaveDiverRightShotDownLeftFire();
void WaveDiverRightShotDownLeftMove();
void WaveDiverRightShotDownLeftDraw();
void WaveDiverRightShotDownRightFire();
void WaveDiverRightShotDownRightMove();
void WaveDiverRightShotDownRightDraw();
void WaveDiverRightShotDownLeftWideFire();
void WaveDiverRightShotDownLeftWideMove();
void WaveDiverRightShotDownLeftWideDraw();
void WaveDiverRightShotDownRightWideFire();
void WaveDiverRightShotDownRightWideMove();
void WaveDiverRightShotDownRightWideDraw();

// Line bursts of the bottom corner curves.
extern AimedBulletSlot gCornerCurveBottomLeftLineBurst4Pool[4];
extern AimedBulletSlot gCornerCurveBottomLeftLineBurst5Pool[5];
extern AimedBulletSlot gCornerCurveBottomRightLineBurst4Pool[4];
extern AimedBulletSlot gCornerCurveBottomRightLineBurst5Pool[5];
// Fire (called by the family's Move) refills the burst's free slots from its origin record;
// Move flies, parks and tests the ship; Draw shows and animates every slot.
void CornerCurveBottomLeftLineBurst4Fire();
void CornerCurveBottomLeftLineBurst4Move();
void CornerCurveBottomLeftLineBurst4Draw();
void CornerCurveBottomLeftLineBurst5Fire();
void CornerCurveBottomLeftLineBurst5Move();
void CornerCurveBottomLeftLineBurst5Draw();
void CornerCurveBottomRightLineBurst4Fire();
void CornerCurveBottomRightLineBurst4Move();
void CornerCurveBottomRightLineBurst4Draw();
void CornerCurveBottomRightLineBurst5Fire();
void CornerCurveBottomRightLineBurst5Move();
void CornerCurveBottomRightLineBurst5Draw();
