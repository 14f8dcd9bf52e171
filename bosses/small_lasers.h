#pragma once
// The bosses' small-segment lasers: 3 or 5 rows of 13 segments that open like a fan.
#include "bosses/records.h"

extern BossLaserSegment gBoss2SmallTripleLaserAPool[3][13];
extern BossLaserSegment gBoss2SmallTripleLaserBPool[3][13];
extern BossLaserSegment gBoss3SmallTripleLaserAPool[3][13];
extern BossLaserSegment gBoss3SmallTripleLaserBPool[3][13];
extern BossLaserSegment gBoss3PentaLaserPool[5][13];
