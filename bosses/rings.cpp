/*
 * Zeroed ring pools: 72 records fit six rings of 12.
 */
#include "bosses/rings.h"

AimedBulletSlot gBoss2Ring12APool[72] = {};
AimedBulletSlot gBoss2Ring12BPool[72] = {};
AimedBulletSlot gBoss3Ring20Pool[200] = {};
AimedBulletSlot gBoss3Ring30Pool[300] = {};
