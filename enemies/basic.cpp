#include "enemies/basic.h"

#include "enemies/hit_flag.h"

EnemySlot gZak1Straight[3] = {};
EnemySlot gZak2Riser[3] = {};
EnemySlot gZak3Riser[3] = {};
EnemySlot gZak7UpperLane[5] = {};
EnemySlot gZak7LowerLane[5] = {};
EnemySlot gZak1Homing[3] = {};
EnemySlot gZak2Homing[3] = {};
EnemySlot gZak3EdgeTurret[3] = {};
EnemySlot gZak8Flyer[3] = {};
EnemySlot gEdgeDiverLeft[2] = {};
EnemySlot gEdgeDiverRight[2] = {};

BulletSlot gZak1StraightLaserPool[3][6] = {};
BulletSlot gZak1HomingLaserPool[3][6] = {};

AimedBulletSlot gZak7UpperLaneAimedShotPool[5] = {};
AimedBulletSlot gZak7LowerLaneAimedShotPool[5] = {};
AimedBulletSlot gZak1HomingAimedShotPool[3] = {};
AimedBulletSlot gZak2HomingAimedShotPool[3] = {};
AimedBulletSlot gZak3EdgeTurretAimedShotPool[3] = {};

BulletSlot gZak8FlyerShotLeftPool[3] = {};
BulletSlot gZak8FlyerShotLeftDownPool[3] = {};
BulletSlot gZak8FlyerShotLeftUpPool[3] = {};

void Zak1StraightHit(int i) { SetHitFlag(gZak1StraightPool, i); }
void Zak2RiserHit(int i) { SetHitFlag(gZak2RiserPool, i); }
void Zak3RiserHit(int i) { SetHitFlag(gZak3RiserPool, i); }
void Zak7UpperLaneHit(int i) { SetHitFlag(gZak7UpperLanePool, i); }
void Zak7LowerLaneHit(int i) { SetHitFlag(gZak7LowerLanePool, i); }
void Zak1HomingHit(int i) { SetHitFlag(gZak1HomingPool, i); }
void Zak2HomingHit(int i) { SetHitFlag(gZak2HomingPool, i); }
void Zak3EdgeTurretHit(int i) { SetHitFlag(gZak3EdgeTurretPool, i); }
void Zak8FlyerHit(int i) { SetHitFlag(gZak8FlyerPool, i); }
void EdgeDiverLeftHit(int i) { SetHitFlag(gEdgeDiverLeftPool, i); }
void EdgeDiverRightHit(int i) { SetHitFlag(gEdgeDiverRightPool, i); }
