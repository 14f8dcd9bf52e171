/*
 * Shares the bomb pools, one array per family, each as long as its group. The sizes must match the
 * definitions in bombs.cpp, which includes this header, so a mismatch fails to compile.
 */
#pragma once
// The bosses' spread bombs of two, three or four members.
#include "bosses/records.h"

extern BulletSlot gBoss1Bomb2Pool[2];
extern BulletSlot gBoss1Bomb3Pool[3];
extern BulletSlot gBoss1Bomb4Pool[4];
extern BulletSlot gBoss2Bomb2Pool[2];
extern BulletSlot gBoss2Bomb3APool[3];
extern BulletSlot gBoss2Bomb3BPool[3];
extern BulletSlot gBoss2Bomb3CPool[3];
extern BulletSlot gBoss2Bomb4Pool[4];
extern BulletSlot gBoss3Bomb2Pool[2];
extern BulletSlot gBoss3Bomb3APool[3];
extern BulletSlot gBoss3Bomb3BPool[3];
extern BulletSlot gBoss3Bomb3CPool[3];
extern BulletSlot gBoss3Bomb3DPool[3];
extern BulletSlot gBoss3Bomb3EPool[3];
extern BulletSlot gBoss3Bomb4Pool[4];
