#include "bosses/twin_drops.h"

BulletSlot gBoss1TwinDropPool[20] = {};
BulletSlot gBoss1SplitDropPool[20] = {};
BulletSlot gBoss1SmallTwinDropAPool[20] = {};
BulletSlot gBoss1SmallTwinDropBPool[20] = {};
BulletSlot gBoss2TwinDropAPool[20] = {};
BulletSlot gBoss2TwinDropBPool[20] = {};
BulletSlot gBoss3TwinDropAPool[20] = {};
BulletSlot gBoss3TwinDropBPool[20] = {};
