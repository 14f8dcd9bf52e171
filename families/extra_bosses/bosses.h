#pragma once
// The blocks of bosses 4 to 8 (without schedule counters), their defeat blasts and the two
// entrance records.
#include "shapes/bosses/records.h"

// Boss blocks.
extern BossState<> gBoss4;
extern BossState<> gBoss5;
extern BossState<> gBoss6;
extern BossState<> gBoss7;
extern BossState<> gBoss8;

// Hit setters, called by the hit passes for every shot or bomb shot over the boss: hitFlag
// := 1 and the explosion sound, once per call. The passes lower the hit points themselves.
void Boss4Hit();
void Boss5Hit();
void Boss6Hit();
void Boss7Hit();
void Boss8Hit();

// One step of the boss's movement script: the path clock advances 10 units per second and
// every window of the script that holds the new value acts, in the script's order; past the
// end of the script the clock goes back into an earlier window. The positions are the same on
// both display profiles. Boss 4 slides in from the right; bosses 5 to 8 come down from above,
// boss 5 after its entrance picture and boss 7 after its fly-by copy have risen across the
// screen (drawn here, while the body is still parked). The body never touches the ship.
void Boss4Move();
void Boss5Move();
void Boss6Move();
void Boss7Move();
void Boss8Move();

// Draws the body at the boss's truncated position, clears a set hit flag, shows the damage
// flames while the hit points are low, advances the flame animation every call, then runs
// one step of the boss's defeat sequence.
void Boss4Draw();
void Boss5Draw();
void Boss6Draw();
void Boss7Draw();
void Boss8Draw();

// One step of the boss's defeat sequence; nothing while its hit points are above 0. The
// blasts scatter over the boss, 100 points per step between timer values 20 and 60, the
// music stops between 50 and 60, and past 70 every pool and boss is reset and the game wipes
// over to a fixed mode: the ending after bosses 4, 7 and 8, modes 7 and 8 after bosses 5
// and 6. Called by Draw every frame, and a second time per frame by the stage's time-out.
void Boss4Defeat();
void Boss5Defeat();
void Boss6Defeat();
void Boss7Defeat();
void Boss8Defeat();

// The bodies and boss 5's entrance picture: handles that nothing loads, so they stay engine
// object 0.
extern int gImgBoss4;
extern int gImgBoss5;
extern int gImgBoss5Entrance;
extern int gImgBoss6;
extern int gImgBoss7;
extern int gImgBoss8;

// Defeat blasts: eight big and six small per boss.
extern BossExplosionSlot gBoss4SmallBlasts[6];
extern BossExplosionSlot gBoss4BigBlasts[8];
extern BossExplosionSlot gBoss5SmallBlasts[6];
extern BossExplosionSlot gBoss5BigBlasts[8];
extern BossExplosionSlot gBoss6SmallBlasts[6];
extern BossExplosionSlot gBoss6BigBlasts[8];
extern BossExplosionSlot gBoss7SmallBlasts[6];
extern BossExplosionSlot gBoss7BigBlasts[8];
extern BossExplosionSlot gBoss8SmallBlasts[6];
extern BossExplosionSlot gBoss8BigBlasts[8];

// Boss 5's entrance picture and boss 7's fly-by copy.
extern BossEntrance gBoss5Entrance;
extern BossEntrance gBoss7FlyBy;
inline constexpr auto& gBoss7Entrance = gBoss7FlyBy;
