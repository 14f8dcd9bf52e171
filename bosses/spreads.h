#pragma once
// The bosses' aimed spreads: five volleys of five or seven bullets; volley g holds records
// g*m to g*m + m - 1.
#include "bosses/records.h"

extern AimedBulletSlot gBoss1Spread5Pool[25];
extern AimedBulletSlot gBoss1NarrowSpread5Pool[25];
extern AimedBulletSlot gBoss1Spread7Pool[35];
extern AimedBulletSlot gBoss3Spread5MidPool[25];
extern AimedBulletSlot gBoss3Spread5HighPool[25];
extern AimedBulletSlot gBoss3Spread5LowPool[25];
extern AimedBulletSlot gBoss3Spread7MidPool[35];
extern AimedBulletSlot gBoss3Spread7HighPool[35];
extern AimedBulletSlot gBoss3Spread7LowPool[35];
