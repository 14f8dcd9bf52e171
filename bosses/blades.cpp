/*
 * Zeroed storage for the blade rings, a separate pool for each boss and ring size.
 */
#include "bosses/blades.h"

BladeSlot gBoss2BladeRing36Pool[36] = {};
BladeSlot gBoss2BladeRing72Pool[72] = {};
BladeSlot gBoss3BladeRing36Pool[36] = {};
BladeSlot gBoss3BladeRing72Pool[72] = {};
BladeSlot gBoss3BladeRing108Pool[108] = {};
