#pragma once
// The blocks of the bosses of stages 1 to 3. Their schedule counters, first to last:
//   boss 1: TripleLaser, CurlLaserA, CurlLaserB, CurlLaserC, CurlLaserD;
//   boss 2: WideLaser, StraightLaserA, StraightLaserB, SmallTripleLaserA, SmallTripleLaserB,
//           TripleLaserB, BladeRing36, BladeRing72, TripleLaserA;
//   boss 3: TripleLaserMid, TripleLaserHigh, TripleLaserLow, BladeRing36, BladeRing72,
//           BladeRing108, SmallTripleLaserA, SmallTripleLaserB, PentaLaser.
#include "bosses/records.h"

extern BossState<5> gBoss1;
extern BossState<9> gBoss2;
extern BossState<9> gBoss3;

// Hit setters, called by the hit passes for every shot or bomb shot over the boss: hitFlag
// := 1 and the explosion sound, once per call. The passes lower the hit points themselves.
void Boss1Hit();
void Boss2Hit();
void Boss3Hit();
