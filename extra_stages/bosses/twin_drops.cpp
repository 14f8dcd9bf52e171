/*
 * Defines the drop pools, 20 records each, so the last pair is records 18 and 19.
 */
#include "extra_stages/bosses/twin_drops.h"

BulletSlot gBoss4TwinDropAPool[20] = {};
BulletSlot gBoss4TwinDropBPool[20] = {};
BulletSlot gBoss4SplitDropPool[20] = {};
BulletSlot gBoss6TwinDropAPool[20] = {};
BulletSlot gBoss6TwinDropBPool[20] = {};
BulletSlot gBoss7TwinDropPool[20] = {};
BulletSlot gBoss7SplitDropPool[20] = {};
