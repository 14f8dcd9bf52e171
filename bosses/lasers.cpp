/*
 * Zeroed storage for the large-segment lasers, indexed by row and then slot; single-row lasers
 * keep a first dimension of 1, so they have the same two-index shape.
 */
#include "bosses/lasers.h"

BossLaserSegment gBoss1TripleLaserPool[3][13] = {};
BossLaserSegment gBoss2TripleLaserAPool[3][13] = {};
BossLaserSegment gBoss2TripleLaserBPool[3][13] = {};
BossLaserSegment gBoss2WideLaserPool[1][13] = {};
BossLaserSegment gBoss2StraightLaserAPool[1][13] = {};
BossLaserSegment gBoss2StraightLaserBPool[1][13] = {};
BossLaserSegment gBoss3TripleLaserMidPool[3][13] = {};
BossLaserSegment gBoss3TripleLaserHighPool[3][13] = {};
BossLaserSegment gBoss3TripleLaserLowPool[3][13] = {};
