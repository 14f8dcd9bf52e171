/*
 * Defines the four arc pools, 50 value-initialised records each, 200 in all.
 */
#include "extra_stages/bosses/arcs.h"

BulletSlot gBoss6Arc5APool[50] = {};
BulletSlot gBoss6Arc5BPool[50] = {};
BulletSlot gBoss7Arc5APool[50] = {};
BulletSlot gBoss7Arc5BPool[50] = {};
