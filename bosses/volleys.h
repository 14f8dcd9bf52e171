#pragma once
// Boss 1's quad volley (five volleys of four) and its two five-bullet line bursts.
#include "bosses/records.h"

extern AimedBulletSlot gBoss1QuadVolleyPool[20];
extern AimedBulletSlot gBoss1LineBurst5FrontPool[5];
extern AimedBulletSlot gBoss1LineBurst5RearPool[5];
