#pragma once
// The bosses' spread bombs: a group of two, three or four bombs dropped from one point under
// the boss. The group falls and its outer bombs drift apart, so it fans out as it falls.
//
// Fire drops a group: every idle record of the pool starts at the family's origin under the
// boss; records still falling are left alone. Move, for each record index in turn, first
// shifts every record that has a sideways step (flying or parked) by that step, so a listed
// record drifts by pool size x step per frame; then the record of that index, if active,
// falls, is parked below y 480 (in both profiles) or under a bomb, and ends the ship on
// contact. Draw shows every record, parked ones outside the clip rectangle.
#include "shapes/bosses/records.h"

extern BulletSlot gBoss1Bomb2Pool[2];
extern BulletSlot gBoss1Bomb3Pool[3];
extern BulletSlot gBoss1Bomb4Pool[4];
extern BulletSlot gBoss2Bomb2Pool[2];
extern BulletSlot gBoss2Bomb3APool[3];
extern BulletSlot gBoss2Bomb3BPool[3];
extern BulletSlot gBoss2Bomb3CPool[3];
extern BulletSlot gBoss2Bomb4Pool[4];
extern BulletSlot gBoss3Bomb2Pool[2];
extern BulletSlot gBoss3Bomb3APool[3];
extern BulletSlot gBoss3Bomb3BPool[3];
extern BulletSlot gBoss3Bomb3CPool[3];
extern BulletSlot gBoss3Bomb3DPool[3];
extern BulletSlot gBoss3Bomb3EPool[3];
extern BulletSlot gBoss3Bomb4Pool[4];

void Boss1Bomb2Fire();
void Boss1Bomb2Move();
void Boss1Bomb2Draw();

void Boss1Bomb3Fire();
void Boss1Bomb3Move();
void Boss1Bomb3Draw();

void Boss1Bomb4Fire();
void Boss1Bomb4Move();
void Boss1Bomb4Draw();

void Boss2Bomb2Fire();
void Boss2Bomb2Move();
void Boss2Bomb2Draw();

void Boss2Bomb3AFire();
void Boss2Bomb3AMove();
void Boss2Bomb3ADraw();

void Boss2Bomb3BFire();
void Boss2Bomb3BMove();
void Boss2Bomb3BDraw();

void Boss2Bomb3CFire();
void Boss2Bomb3CMove();
void Boss2Bomb3CDraw();

void Boss2Bomb4Fire();
void Boss2Bomb4Move();
void Boss2Bomb4Draw();

void Boss3Bomb2Fire();
void Boss3Bomb2Move();
void Boss3Bomb2Draw();

void Boss3Bomb3AFire();
void Boss3Bomb3AMove();
void Boss3Bomb3ADraw();

void Boss3Bomb3BFire();
void Boss3Bomb3BMove();
void Boss3Bomb3BDraw();

void Boss3Bomb3CFire();
void Boss3Bomb3CMove();
void Boss3Bomb3CDraw();

void Boss3Bomb3DFire();
void Boss3Bomb3DMove();
void Boss3Bomb3DDraw();

void Boss3Bomb3EFire();
void Boss3Bomb3EMove();
void Boss3Bomb3EDraw();

void Boss3Bomb4Fire();
void Boss3Bomb4Move();
void Boss3Bomb4Draw();
