#pragma once
// Arc volleys of bosses 6 and 7: ten groups of five; member m of group g is record 5g + m.
#include "enemies/records.h"

extern BulletSlot gBoss6Arc5APool[50];
extern BulletSlot gBoss6Arc5BPool[50];
extern BulletSlot gBoss7Arc5APool[50];
extern BulletSlot gBoss7Arc5BPool[50];
