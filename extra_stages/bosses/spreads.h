#pragma once
// Aimed spreads and rings of bosses 4 to 8: V volleys of n members; member m of volley g
// is record g * n + m.
#include "enemies/records.h"

// Boss 4.
extern AimedBulletSlot gBoss4Ring12APool[72];
extern AimedBulletSlot gBoss4Ring12BPool[72];
extern AimedBulletSlot gBoss4Spread3APool[15];
extern AimedBulletSlot gBoss4Spread3BPool[15];

// Boss 5.
extern AimedBulletSlot gBoss5Spread7APool[35];
extern AimedBulletSlot gBoss5Spread7BPool[35];
extern AimedBulletSlot gBoss5Spread5APool[25];
extern AimedBulletSlot gBoss5Spread5BPool[25];

// Bosses 6 to 8.
extern AimedBulletSlot gBoss6Ring30Pool[300];
extern AimedBulletSlot gBoss7Ring12APool[72];
extern AimedBulletSlot gBoss7Ring12BPool[72];
extern AimedBulletSlot gBoss8Ring30Pool[300];
