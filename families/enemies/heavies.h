#pragma once
// The heavy scripted enemies, each a single record with hit points (280 for the heavies, 9
// for the twin-beam ships, restored only by the wave reset), and their fans.
#include "families/enemies/lasers.h"  // their triple and curl lasers
#include "shapes/enemies/records.h"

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

// Spawn enters an idle record at the right edge (x 800) and starts its path clock; a record
// in play is left alone. Move runs the path script on the clock (45 units a second) and parks
// the record once it leaves its bounds; the mid-boss's script also drops its fan and runs its
// curl lasers, a twin-beam ship's fires its two beams at every stop. Draw shows the sprite, or
// one step of the 32-frame explosion.
void Zak52HeavySpawn();
void Zak52HeavyMove();
void Zak52HeavyDraw();
void Zak60HeavyASpawn();
void Zak60HeavyAMove();
void Zak60HeavyADraw();
void Zak60HeavyBSpawn();
void Zak60HeavyBMove();
void Zak60HeavyBDraw();
void Zak60HeavyCSpawn();
void Zak60HeavyCMove();
void Zak60HeavyCDraw();
void Zak54TwinBeamASpawn();
void Zak54TwinBeamAMove();
void Zak54TwinBeamADraw();
void Zak54TwinBeamBSpawn();
void Zak54TwinBeamBMove();
void Zak54TwinBeamBDraw();
void Zak54TwinBeamCSpawn();
void Zak54TwinBeamCMove();
void Zak54TwinBeamCDraw();

// Fans. Fire sets each idle record in play and places the whole fan at the ship; Move lets
// the records fly (the mid-boss's to the left, spreading; the twin-beam ships' down, their
// outer records drifting apart), parks them at their bound or under a bomb and tests the ship;
// Draw shows every record's animation cell.
void Zak52HeavyFanDrop4Fire();
void Zak52HeavyFanDrop4Move();
void Zak52HeavyFanDrop4Draw();
void Zak54TwinBeamAFanDrop4Fire();
void Zak54TwinBeamAFanDrop4Move();
void Zak54TwinBeamAFanDrop4Draw();
void Zak54TwinBeamBFanDrop4Fire();
void Zak54TwinBeamBFanDrop4Move();
void Zak54TwinBeamBFanDrop4Draw();
void Zak54TwinBeamCFanDrop6Fire();
void Zak54TwinBeamCFanDrop6Move();
void Zak54TwinBeamCFanDrop6Draw();

// Fan pools.
extern BulletSlot gZak52HeavyFanDrop4Pool[4];
extern BulletSlot gZak54TwinBeamAFanDrop4Pool[4];
extern BulletSlot gZak54TwinBeamBFanDrop4Pool[4];
extern BulletSlot gZak54TwinBeamCFanDrop6Pool[6];
