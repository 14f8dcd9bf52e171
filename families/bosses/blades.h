#pragma once
// The rotating blade rings of bosses 2 and 3: blades thrown from one point on the boss (its
// corner + 170, + 120), one direction after another round a compass of 36 directions 10
// degrees apart, each flying straight out and drawn turned to its direction. The 108-ring is
// three rings of 36 (records 0-35, 36-71, 72-107) thrown together at 110, 120 and 130 px/s.
//
// Fire(k, a) throws record k in direction index a (0 flies left; as the index grows the
// direction turns counter-clockwise on the screen); a record still flying is left alone.
// Schedule counts in its entry of the boss's schedule counters: a 36-ring (and the 108-ring)
// throws every 10 calls for a cycle of 350 calls, directions 0 to 34; a 72-ring throws every
// call for 71 calls, direction k mod 36, and rests one. Move flies the active blades, parks
// those past the field's edges or under a bomb and ends the ship on contact; Draw hands every
// blade, parked ones too, to the rotating blit.
#include "shapes/bosses/records.h"

extern BladeSlot gBoss2BladeRing36Pool[36];
extern BladeSlot gBoss2BladeRing72Pool[72];
extern BladeSlot gBoss3BladeRing36Pool[36];
extern BladeSlot gBoss3BladeRing72Pool[72];
extern BladeSlot gBoss3BladeRing108Pool[108];

void Boss2BladeRing36Draw();
void Boss2BladeRing36Fire(int k, int a);
void Boss2BladeRing36Schedule();
void Boss2BladeRing36Move();

void Boss2BladeRing72Draw();
void Boss2BladeRing72Fire(int k, int a);
void Boss2BladeRing72Schedule();
void Boss2BladeRing72Move();

void Boss3BladeRing36Draw();
void Boss3BladeRing36Fire(int k, int a);
void Boss3BladeRing36Schedule();
void Boss3BladeRing36Move();

void Boss3BladeRing72Draw();
void Boss3BladeRing72Fire(int k, int a);
void Boss3BladeRing72Schedule();
void Boss3BladeRing72Move();

void Boss3BladeRing108Draw();
void Boss3BladeRing108Fire(int k, int a);
void Boss3BladeRing108Schedule();
void Boss3BladeRing108Move();
