#include "enemies/heavies.h"

HeavyEnemySlot gZak52Heavy = {};
HeavyEnemySlot gZak60HeavyA = {};
HeavyEnemySlot gZak60HeavyB = {};
HeavyEnemySlot gZak60HeavyC = {};
HeavyEnemySlot gZak54TwinBeamA = {};
HeavyEnemySlot gZak54TwinBeamB = {};
HeavyEnemySlot gZak54TwinBeamC = {};

BulletSlot gZak52HeavyFanDrop4Pool[4] = {};
BulletSlot gZak54TwinBeamAFanDrop4Pool[4] = {};
BulletSlot gZak54TwinBeamBFanDrop4Pool[4] = {};
BulletSlot gZak54TwinBeamCFanDrop6Pool[6] = {};
