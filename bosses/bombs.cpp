#include "bosses/bombs.h"

BulletSlot gBoss1Bomb2Pool[2] = {};
BulletSlot gBoss1Bomb3Pool[3] = {};
BulletSlot gBoss1Bomb4Pool[4] = {};
BulletSlot gBoss2Bomb2Pool[2] = {};
BulletSlot gBoss2Bomb3APool[3] = {};
BulletSlot gBoss2Bomb3BPool[3] = {};
BulletSlot gBoss2Bomb3CPool[3] = {};
BulletSlot gBoss2Bomb4Pool[4] = {};
BulletSlot gBoss3Bomb2Pool[2] = {};
BulletSlot gBoss3Bomb3APool[3] = {};
BulletSlot gBoss3Bomb3BPool[3] = {};
BulletSlot gBoss3Bomb3CPool[3] = {};
BulletSlot gBoss3Bomb3DPool[3] = {};
BulletSlot gBoss3Bomb3EPool[3] = {};
BulletSlot gBoss3Bomb4Pool[4] = {};
