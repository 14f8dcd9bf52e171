#include "enemies/side_formations.h"

WaveEnemySlot gSideEntryLeftHigh[5] = {};
WaveEnemySlot gSideEntryRightHigh[5] = {};
WaveEnemySlot gSideEntryLeftLow[5] = {};
WaveEnemySlot gSideEntryRightLow[5] = {};
WaveEnemySlot gZak4SwoopLeft[5] = {};
WaveEnemySlot gZak4SwoopRight[5] = {};
WaveEnemySlot gZak4RiserLeft[5] = {};
WaveEnemySlot gZak4RiserRight[5] = {};

AimedBulletSlot gSideEntryLeftHighAimedShotPool[5] = {};
AimedBulletSlot gSideEntryRightHighAimedShotPool[5] = {};
AimedBulletSlot gSideEntryLeftLowAimedShotPool[5] = {};
AimedBulletSlot gSideEntryRightLowAimedShotPool[5] = {};

AimedBulletSlot gZak4SwoopLeftLineBurst4Pool[4] = {};
AimedBulletSlot gZak4SwoopLeftLineBurst5Pool[5] = {};
AimedBulletSlot gZak4SwoopRightLineBurst4Pool[4] = {};
AimedBulletSlot gZak4SwoopRightLineBurst5Pool[5] = {};
