#pragma once
// The heavy scripted enemies, each a single record with hit points (280 for the heavies, 9
// for the twin-beam ships, restored only by the wave reset), and their fans.
#include "enemies/records.h"

// The records.
extern HeavyEnemySlot gZak52Heavy;  // the mid-boss of stage 1
extern HeavyEnemySlot gZak60HeavyA;
extern HeavyEnemySlot gZak60HeavyB;
extern HeavyEnemySlot gZak60HeavyC;
extern HeavyEnemySlot gZak54TwinBeamA;
extern HeavyEnemySlot gZak54TwinBeamB;
extern HeavyEnemySlot gZak54TwinBeamC;

// Hit setters, called by the hit passes once they have worn a record's hit points down to 0
// or below: hit := 1.
void Zak52HeavyHit();
void Zak54TwinBeamAHit();
void Zak54TwinBeamBHit();
void Zak54TwinBeamCHit();
void Zak60HeavyAHit();
void Zak60HeavyBHit();
void Zak60HeavyCHit();

// Fans.
extern BulletSlot gZak52HeavyFanDrop4Pool[4];
extern BulletSlot gZak54TwinBeamAFanDrop4Pool[4];
extern BulletSlot gZak54TwinBeamBFanDrop4Pool[4];
extern BulletSlot gZak54TwinBeamCFanDrop6Pool[6];
