#pragma once
// The bosses' segmented lasers with large segments: 1 or 3 rows of 13 segments; slot k of
// every row fires together. In the triple lasers row 0 is the middle row.
#include "bosses/records.h"

extern BossLaserSegment gBoss1TripleLaserPool[3][13];
extern BossLaserSegment gBoss2TripleLaserAPool[3][13];
extern BossLaserSegment gBoss2TripleLaserBPool[3][13];
extern BossLaserSegment gBoss2WideLaserPool[1][13];
extern BossLaserSegment gBoss2StraightLaserAPool[1][13];
extern BossLaserSegment gBoss2StraightLaserBPool[1][13];
extern BossLaserSegment gBoss3TripleLaserMidPool[3][13];
extern BossLaserSegment gBoss3TripleLaserHighPool[3][13];
extern BossLaserSegment gBoss3TripleLaserLowPool[3][13];
