/*
 * Zeroed pools for the aimed spreads of bosses 1 and 3: 25 records fit five groups of five, 35
 * five of seven.
 */
#include "bosses/spreads.h"

AimedBulletSlot gBoss1Spread5Pool[25] = {};
AimedBulletSlot gBoss1NarrowSpread5Pool[25] = {};
AimedBulletSlot gBoss1Spread7Pool[35] = {};
AimedBulletSlot gBoss3Spread5MidPool[25] = {};
AimedBulletSlot gBoss3Spread5HighPool[25] = {};
AimedBulletSlot gBoss3Spread5LowPool[25] = {};
AimedBulletSlot gBoss3Spread7MidPool[35] = {};
AimedBulletSlot gBoss3Spread7HighPool[35] = {};
AimedBulletSlot gBoss3Spread7LowPool[35] = {};
