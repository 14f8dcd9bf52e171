#pragma once
// The blocks of the bosses of stages 1 to 3 and their body: the hit setter, the movement
// script and the draw with the damage flames. Their schedule counters, first to last:
//   boss 1: TripleLaser, CurlLaserA, CurlLaserB, CurlLaserC, CurlLaserD;
//   boss 2: WideLaser, StraightLaserA, StraightLaserB, SmallTripleLaserA, SmallTripleLaserB,
//           TripleLaserB, BladeRing36, BladeRing72, TripleLaserA;
//   boss 3: TripleLaserMid, TripleLaserHigh, TripleLaserLow, BladeRing36, BladeRing72,
//           BladeRing108, SmallTripleLaserA, SmallTripleLaserB, PentaLaser.
#include "shapes/bosses/records.h"

extern BossState<5> gBoss1;
extern BossState<9> gBoss2;
extern BossState<9> gBoss3;

// Hit setters, called by the hit passes for every shot or bomb shot over the boss: hitFlag
// := 1 and the explosion sound, once per call. The passes lower the hit points themselves.
void Boss1Hit();
void Boss2Hit();
void Boss3Hit();

// One step of the boss's movement script: the path clock advances 10 units per second and
// every window of the script that holds the new value is applied, in the script's order.
// Boss 1 waits at the right edge, flies in and loops a dive-and-weave; bosses 2 and 3 share
// one script on their own blocks. The boss's body never touches the ship.
void Boss1Move();
void Boss2Move();
void Boss3Move();

// Draws the boss at its truncated position, clears a set hit flag, shows the damage flames
// while the hit points are low (two flames at 90 or less, four at 70 or less), advances the
// flame animation every call, then runs one step of the boss's defeat sequence.
void Boss1Draw();
void Boss2Draw();
void Boss3Draw();
