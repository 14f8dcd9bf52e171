#include "bosses/defeat.h"

BossExplosionSlot gBoss1SmallBlasts[6] = {};
BossExplosionSlot gBoss1BigBlasts[8] = {};
BossExplosionSlot gBoss2SmallBlasts[6] = {};
BossExplosionSlot gBoss2BigBlasts[8] = {};
BossExplosionSlot gBoss3SmallBlasts[6] = {};
BossExplosionSlot gBoss3BigBlasts[8] = {};
