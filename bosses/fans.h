#pragma once
// The bosses' five-bullet fans: ten groups of five; group g holds records 5g to 5g + 4.
#include "bosses/records.h"

extern BulletSlot gBoss1FanDrop5APool[50];
extern BulletSlot gBoss1FanDrop5BPool[50];
extern BulletSlot gBoss2Fan5APool[50];
extern BulletSlot gBoss2Fan5BPool[50];
extern BulletSlot gBoss2Fan5CPool[50];
extern BulletSlot gBoss2Fan5DPool[50];
extern BulletSlot gBoss2Fan5EPool[50];
extern BulletSlot gBoss3FanDrop5APool[50];
extern BulletSlot gBoss3FanDrop5BPool[50];
extern BulletSlot gBoss3FanDrop5CPool[50];
extern BulletSlot gBoss3FanDrop5DPool[50];
extern BulletSlot gBoss3FanDrop5EPool[50];
