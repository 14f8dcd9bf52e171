/*
 * Defines the state of one laser cycle, starting at step 0 with no anchor set.
 */
#include "bosses/big_laser.h"

int32_t gBoss1BigLaserStep = 0;
int32_t gBoss1BigLaserX = 0;
int32_t gBoss1BigLaserY = 0;
int32_t gBoss1BigLaserSpawned = 0;
