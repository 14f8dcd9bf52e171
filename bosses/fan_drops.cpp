/*
 * Zeroed fan-drop pools: 30 records fit ten fans of three, 35 five of seven.
 */
#include "bosses/fan_drops.h"

BulletSlot gBoss1FanDrop3APool[30] = {};
BulletSlot gBoss1FanDrop3BPool[30] = {};
BulletSlot gBoss1FanDrop7Pool[35] = {};
BulletSlot gBoss2FanDrop3APool[30] = {};
BulletSlot gBoss2FanDrop3BPool[30] = {};
BulletSlot gBoss2FanDrop7Pool[35] = {};
