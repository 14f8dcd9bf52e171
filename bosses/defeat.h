#pragma once
// The blasts of the bosses' defeat sequences: eight big and six small per boss.
#include "bosses/records.h"

extern BossExplosionSlot gBoss1SmallBlasts[6];
extern BossExplosionSlot gBoss1BigBlasts[8];
extern BossExplosionSlot gBoss2SmallBlasts[6];
extern BossExplosionSlot gBoss2BigBlasts[8];
extern BossExplosionSlot gBoss3SmallBlasts[6];
extern BossExplosionSlot gBoss3BigBlasts[8];
