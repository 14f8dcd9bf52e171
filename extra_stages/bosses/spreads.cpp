/*
 * Defines the aimed bullet pools, whose lengths are the number of volleys times the members per
 * volley.
 */
#include "extra_stages/bosses/spreads.h"

AimedBulletSlot gBoss4Ring12APool[72] = {};
AimedBulletSlot gBoss4Ring12BPool[72] = {};
AimedBulletSlot gBoss4Spread3APool[15] = {};
AimedBulletSlot gBoss4Spread3BPool[15] = {};

AimedBulletSlot gBoss5Spread7APool[35] = {};
AimedBulletSlot gBoss5Spread7BPool[35] = {};
AimedBulletSlot gBoss5Spread5APool[25] = {};
AimedBulletSlot gBoss5Spread5BPool[25] = {};

// With thirty members a volley this holds ten: volley 9, member 29 is record 299, the last.
AimedBulletSlot gBoss6Ring30Pool[300] = {};
AimedBulletSlot gBoss7Ring12APool[72] = {};
AimedBulletSlot gBoss7Ring12BPool[72] = {};
AimedBulletSlot gBoss8Ring30Pool[300] = {};
