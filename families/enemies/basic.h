#pragma once
// The basic enemy families: small enemies that enter on their own from pools of 2, 3 or 5
// records, with their lasers, aimed shots and straight shots. Enemy slot i fires weapon
// slot i (laser group i).
#include "shapes/enemies/records.h"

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

// Zak2Riser, Zak3Riser: three risers each, entering on the bottom edge at a random x and
// rising straight up until they leave past the top (y -100, -120) or the side limits. Their
// explosion runs, and their sprite shows, only while they are in play.
void Zak2RiserSpawn();
void Zak2RiserMove();
void Zak2RiserDraw();
void Zak3RiserSpawn();
void Zak3RiserMove();
void Zak3RiserDraw();

// Zak7UpperLane, Zak7LowerLane: five lane flyers each, entering at the right edge at a fixed
// height with a slight random drift, flying left until they leave past x -80.
void Zak7UpperLaneSpawn();
void Zak7UpperLaneMove();
void Zak7UpperLaneDraw();
void Zak7LowerLaneSpawn();
void Zak7LowerLaneMove();
void Zak7LowerLaneDraw();

// Zak1Homing, Zak2Homing: three flyers each, entering at the right edge at a random height
// and drifting toward the ship's height at 50 (55) px/s while they fly left.
void Zak1HomingSpawn();
void Zak1HomingMove();
void Zak1HomingDraw();
void Zak2HomingSpawn();
void Zak2HomingMove();
void Zak2HomingDraw();

// Zak3EdgeTurret: three turrets at x 800, just past the right edge, sinking slowly and
// leaving only past the bottom; only their aimed shots are seen.
void Zak3EdgeTurretSpawn();
void Zak3EdgeTurretMove();
void Zak3EdgeTurretDraw();

// Zak8Flyer: three slow flyers entering at the right edge, some above the field, flying
// left until they leave past x -90.
void Zak8FlyerSpawn();
void Zak8FlyerMove();
void Zak8FlyerDraw();

// EdgeDiverLeft, EdgeDiverRight: two divers each, entering at y 60 on the left (x 10) or
// right (x 540) limit and diving down and inward until they leave the box 10..540 x
// -90..480. They draw from pictures that nothing loads, so they stay engine object 0; the
// wave divers and the later stages' corner divers draw from the same two.
extern int gImgDiverLeft;
extern int gImgDiverRight;
void EdgeDiverLeftSpawn();
void EdgeDiverLeftMove();
void EdgeDiverLeftDraw();
void EdgeDiverRightSpawn();
void EdgeDiverRightMove();
void EdgeDiverRightDraw();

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
// Zak1Homing's laser: as Zak1Straight's, its segments 20 px/s faster.
void Zak1HomingLaserFire();
void Zak1HomingLaserMove();
void Zak1HomingLaserDraw();

// Aimed shots.
extern AimedBulletSlot gZak7UpperLaneAimedShotPool[5];
extern AimedBulletSlot gZak7LowerLaneAimedShotPool[5];
extern AimedBulletSlot gZak1HomingAimedShotPool[3];
extern AimedBulletSlot gZak2HomingAimedShotPool[3];
extern AimedBulletSlot gZak3EdgeTurretAimedShotPool[3];
// Fire starts every parked shot from its enemy (the lane flyers at +32, +22, the others at
// +20, +17) at a random speed, aimed at the ship; Move flies it along that fixed angle,
// parks it outside the field or while a bomb runs, and ends the ship on contact; Draw shows
// its animated cell.
void Zak7UpperLaneAimedShotFire();
void Zak7UpperLaneAimedShotMove();
void Zak7UpperLaneAimedShotDraw();
void Zak7LowerLaneAimedShotFire();
void Zak7LowerLaneAimedShotMove();
void Zak7LowerLaneAimedShotDraw();
void Zak1HomingAimedShotFire();
void Zak1HomingAimedShotMove();
void Zak1HomingAimedShotDraw();
void Zak2HomingAimedShotFire();
void Zak2HomingAimedShotMove();
void Zak2HomingAimedShotDraw();
void Zak3EdgeTurretAimedShotFire();
void Zak3EdgeTurretAimedShotMove();
void Zak3EdgeTurretAimedShotDraw();

// Straight shots of Zak8Flyer.
extern BulletSlot gZak8FlyerShotLeftPool[3];
extern BulletSlot gZak8FlyerShotLeftDownPool[3];
extern BulletSlot gZak8FlyerShotLeftUpPool[3];
// Fire starts every parked shot from its flyer's corner + (22, 30): straight left at a random
// 140 to 209 px/s, or at 150 px/s left and 20 px/s down (up). Move parks a shot past the left
// edge, below the field or while a bomb runs, and ends the ship on contact.
void Zak8FlyerShotLeftFire();
void Zak8FlyerShotLeftMove();
void Zak8FlyerShotLeftDraw();
void Zak8FlyerShotLeftDownFire();
void Zak8FlyerShotLeftDownMove();
void Zak8FlyerShotLeftDownDraw();
void Zak8FlyerShotLeftUpFire();
void Zak8FlyerShotLeftUpMove();
void Zak8FlyerShotLeftUpDraw();
