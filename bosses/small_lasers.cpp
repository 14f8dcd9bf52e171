/*
 * Zeroed segment tables, row first and slot second: 39 segments per triple laser, 65 for five
 * rows.
 */
#include "bosses/small_lasers.h"

BossLaserSegment gBoss2SmallTripleLaserAPool[3][13] = {};
BossLaserSegment gBoss2SmallTripleLaserBPool[3][13] = {};
BossLaserSegment gBoss3SmallTripleLaserAPool[3][13] = {};
BossLaserSegment gBoss3SmallTripleLaserBPool[3][13] = {};
BossLaserSegment gBoss3PentaLaserPool[5][13] = {};
