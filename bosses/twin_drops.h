#pragma once
// The bosses' twin and split drops: ten pairs; pair k is records 2k and 2k + 1.
#include "bosses/records.h"

extern BulletSlot gBoss1TwinDropPool[20];
extern BulletSlot gBoss1SplitDropPool[20];
extern BulletSlot gBoss1SmallTwinDropAPool[20];
extern BulletSlot gBoss1SmallTwinDropBPool[20];
extern BulletSlot gBoss2TwinDropAPool[20];
extern BulletSlot gBoss2TwinDropBPool[20];
extern BulletSlot gBoss3TwinDropAPool[20];
extern BulletSlot gBoss3TwinDropBPool[20];
