#pragma once
// The basic enemy families: small enemies that enter on their own from pools of 2, 3 or 5
// records, with their lasers, aimed shots and straight shots. Enemy slot i fires weapon
// slot i (laser group i).
#include "enemies/records.h"

// Enemy pools.
extern EnemySlot gZak1Straight[3];
extern EnemySlot gZak2Riser[3];
extern EnemySlot gZak3Riser[3];
extern EnemySlot gZak7UpperLane[5];
extern EnemySlot gZak7LowerLane[5];
extern EnemySlot gZak1Homing[3];
extern EnemySlot gZak2Homing[3];
extern EnemySlot gZak3EdgeTurret[3];
extern EnemySlot gZak8Flyer[3];
extern EnemySlot gEdgeDiverLeft[2];
extern EnemySlot gEdgeDiverRight[2];

// The same pools under the names the hit target list gives them.
inline constexpr auto& gZak1StraightPool = gZak1Straight;
inline constexpr auto& gZak2RiserPool = gZak2Riser;
inline constexpr auto& gZak3RiserPool = gZak3Riser;
inline constexpr auto& gZak7UpperLanePool = gZak7UpperLane;
inline constexpr auto& gZak7LowerLanePool = gZak7LowerLane;
inline constexpr auto& gZak1HomingPool = gZak1Homing;
inline constexpr auto& gZak2HomingPool = gZak2Homing;
inline constexpr auto& gZak3EdgeTurretPool = gZak3EdgeTurret;
inline constexpr auto& gZak8FlyerPool = gZak8Flyer;
inline constexpr auto& gEdgeDiverLeftPool = gEdgeDiverLeft;
inline constexpr auto& gEdgeDiverRightPool = gEdgeDiverRight;

// Zak1Straight: three straight flyers that enter at the right edge at a random height and
// fly left until they leave past x -60. Spawn fills every free slot; Move flies and parks;
// Draw shows the sprite or one step of the 30-frame explosion, in which the wreck stops.
void Zak1StraightSpawn();
void Zak1StraightMove();
void Zak1StraightDraw();

// Hit setters, called by the hit passes with the slot a shot overlaps: the record's hit flag
// := 1, also while it already explodes.
void Zak1StraightHit(int i);
void Zak2RiserHit(int i);
void Zak3RiserHit(int i);
void Zak7UpperLaneHit(int i);
void Zak7LowerLaneHit(int i);
void Zak1HomingHit(int i);
void Zak2HomingHit(int i);
void Zak3EdgeTurretHit(int i);
void Zak8FlyerHit(int i);
void EdgeDiverLeftHit(int i);
void EdgeDiverRightHit(int i);

// Segmented lasers: one group of six segments per enemy slot.
extern BulletSlot gZak1StraightLaserPool[3][6];
// Zak1Straight's laser: Fire starts every parked group from its flyer's nose; Move slides the
// segments left, parks a group once its lead segment has left or a bomb runs, and ends the
// ship on contact; Draw shows the active segments.
void Zak1StraightLaserFire();
void Zak1StraightLaserMove();
void Zak1StraightLaserDraw();
extern BulletSlot gZak1HomingLaserPool[3][6];

// Aimed shots.
extern AimedBulletSlot gZak7UpperLaneAimedShotPool[5];
extern AimedBulletSlot gZak7LowerLaneAimedShotPool[5];
extern AimedBulletSlot gZak1HomingAimedShotPool[3];
extern AimedBulletSlot gZak2HomingAimedShotPool[3];
extern AimedBulletSlot gZak3EdgeTurretAimedShotPool[3];

// Straight shots of Zak8Flyer.
extern BulletSlot gZak8FlyerShotLeftPool[3];
extern BulletSlot gZak8FlyerShotLeftDownPool[3];
extern BulletSlot gZak8FlyerShotLeftUpPool[3];
