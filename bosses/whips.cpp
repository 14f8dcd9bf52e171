/*
 * Defines the zero-filled link records of Boss 2's whips.
 */
#include "bosses/whips.h"

AimedBulletSlot gBoss2WhipUpperPool[5] = {};
AimedBulletSlot gBoss2WhipLowerPool[5] = {};
