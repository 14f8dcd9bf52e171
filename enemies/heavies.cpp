/*
 * Owns the heavy enemies' records and fan pools, and raises the hit flag of a worn-down enemy.
 */
#include "enemies/heavies.h"

HeavyEnemySlot gZak52Heavy = {};
HeavyEnemySlot gZak60HeavyA = {};
HeavyEnemySlot gZak60HeavyB = {};
HeavyEnemySlot gZak60HeavyC = {};
HeavyEnemySlot gZak54TwinBeamA = {};
HeavyEnemySlot gZak54TwinBeamB = {};
HeavyEnemySlot gZak54TwinBeamC = {};

BulletSlot gZak52HeavyFanDrop4Pool[4] = {};
BulletSlot gZak54TwinBeamAFanDrop4Pool[4] = {};
BulletSlot gZak54TwinBeamBFanDrop4Pool[4] = {};
BulletSlot gZak54TwinBeamCFanDrop6Pool[6] = {};

// The setters do not look at hit points: a call made too early flags the enemy whatever it has
// left.
void Zak52HeavyHit() { gZak52Heavy.hit = 1; }
void Zak54TwinBeamAHit() { gZak54TwinBeamA.hit = 1; }
void Zak54TwinBeamBHit() { gZak54TwinBeamB.hit = 1; }
void Zak54TwinBeamCHit() { gZak54TwinBeamC.hit = 1; }
void Zak60HeavyAHit() { gZak60HeavyA.hit = 1; }
void Zak60HeavyBHit() { gZak60HeavyB.hit = 1; }
void Zak60HeavyCHit() { gZak60HeavyC.hit = 1; }
