#pragma once
// The rotating blade rings of bosses 2 and 3. The 108-ring is three rings of 36.
#include "bosses/records.h"

extern BladeSlot gBoss2BladeRing36Pool[36];
extern BladeSlot gBoss2BladeRing72Pool[72];
extern BladeSlot gBoss3BladeRing36Pool[36];
extern BladeSlot gBoss3BladeRing72Pool[72];
extern BladeSlot gBoss3BladeRing108Pool[108];
