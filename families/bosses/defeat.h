#pragma once
// The bosses' defeat sequences and the hand-over to the next stage or the ending.
#include "shapes/bosses/records.h"

extern BossExplosionSlot gBoss1SmallBlasts[6];
extern BossExplosionSlot gBoss1BigBlasts[8];
extern BossExplosionSlot gBoss2SmallBlasts[6];
extern BossExplosionSlot gBoss2BigBlasts[8];
extern BossExplosionSlot gBoss3SmallBlasts[6];
extern BossExplosionSlot gBoss3BigBlasts[8];

// One step of the boss's defeat sequence; nothing while its hit points are above 0. Each
// step shows every blast where the previous step scattered it, scatters it anew over the
// boss, sounds the explosion and advances the defeat timer by 10 per second. Between 20 and
// 60 every step scores 100; between 50 and 60 the stage music stops; past 70 every pool and
// boss is reset and the game wipes over to the next stage of the course, or to the ending.
// Called by the boss's Draw every frame, and a second time per frame by the stage's time-out.
void Boss1Defeat();
void Boss2Defeat();
void Boss3Defeat();
