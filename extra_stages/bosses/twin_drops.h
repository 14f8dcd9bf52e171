#pragma once
// Twin and split drops of bosses 4, 6 and 7: ten pairs; pair p is records 2p and 2p + 1.
#include "enemies/records.h"

extern BulletSlot gBoss4TwinDropAPool[20];
extern BulletSlot gBoss4TwinDropBPool[20];
extern BulletSlot gBoss4SplitDropPool[20];
extern BulletSlot gBoss6TwinDropAPool[20];
extern BulletSlot gBoss6TwinDropBPool[20];
extern BulletSlot gBoss7TwinDropPool[20];
extern BulletSlot gBoss7SplitDropPool[20];
