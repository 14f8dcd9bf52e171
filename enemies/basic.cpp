#include "enemies/basic.h"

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
