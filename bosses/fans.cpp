/*
 * Zeroed pools for the five-bullet fans, two for boss 1 and five each for bosses 2 and 3; the last
 * group is records 45 to 49.
 */
#include "bosses/fans.h"

BulletSlot gBoss1FanDrop5APool[50] = {};
BulletSlot gBoss1FanDrop5BPool[50] = {};
BulletSlot gBoss2Fan5APool[50] = {};
BulletSlot gBoss2Fan5BPool[50] = {};
BulletSlot gBoss2Fan5CPool[50] = {};
BulletSlot gBoss2Fan5DPool[50] = {};
BulletSlot gBoss2Fan5EPool[50] = {};
BulletSlot gBoss3FanDrop5APool[50] = {};
BulletSlot gBoss3FanDrop5BPool[50] = {};
BulletSlot gBoss3FanDrop5CPool[50] = {};
BulletSlot gBoss3FanDrop5DPool[50] = {};
BulletSlot gBoss3FanDrop5EPool[50] = {};
