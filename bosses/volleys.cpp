/*
 * Defines the zero-filled bullet pools that Boss 1's volleys share.
 */
#include "bosses/volleys.h"

AimedBulletSlot gBoss1QuadVolleyPool[20] = {};
AimedBulletSlot gBoss1LineBurst5FrontPool[5] = {};
AimedBulletSlot gBoss1LineBurst5RearPool[5] = {};
