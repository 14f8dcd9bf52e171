#pragma once
// The three- and seven-bullet fan drops of bosses 1 and 2.
#include "bosses/records.h"

extern BulletSlot gBoss1FanDrop3APool[30];
extern BulletSlot gBoss1FanDrop3BPool[30];
extern BulletSlot gBoss1FanDrop7Pool[35];
extern BulletSlot gBoss2FanDrop3APool[30];
extern BulletSlot gBoss2FanDrop3BPool[30];
extern BulletSlot gBoss2FanDrop7Pool[35];
