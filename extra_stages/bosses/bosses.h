#pragma once
// The blocks of bosses 4 to 8 (without schedule counters), their defeat blasts and the two
// entrance records.
#include "bosses/records.h"

// An entrance record: a picture drawn by its boss's Move while the body is still parked,
// rising at speed pixels per second.
struct BossEntrance {
  float x, y;
  float speed;
};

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
