#pragma once
// The bosses' bullet rings: ring k holds records k*n to k*n + n - 1.
#include "bosses/records.h"

extern AimedBulletSlot gBoss2Ring12APool[72];
extern AimedBulletSlot gBoss2Ring12BPool[72];
extern AimedBulletSlot gBoss3Ring20Pool[200];
extern AimedBulletSlot gBoss3Ring30Pool[300];
