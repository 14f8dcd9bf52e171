/*
 * Declares the slot pools and entry points for the falling bombs of five bosses. Each boss has the
 * same nine groups: three of two bombs, five of three and one of four. A group is one pool with
 * its own Fire, Move and Draw; these take no arguments, so what passes between them has to live in
 * the pool and other shared state, not with the caller. Fire fills idle slots, Move advances them
 * and Draw shows them. No two groups share a slot, so one group can be in the air while another is
 * fired.
 */
#pragma once
// Spread bombs of bosses 4 to 8: N members (2, 3 or 4); a member's index decides its
// drift.
#include "shapes/enemies/records.h"

// Boss 4.
extern BulletSlot gBoss4Bomb2APool[2];
// The length is part of the array's type, so a definition with another length does not compile
// against this declaration.
extern BulletSlot gBoss4Bomb2BPool[2];
extern BulletSlot gBoss4Bomb2CPool[2];
// The digit in a pool's name equals its number of slots, and the letter only tells groups of the
// same size apart.
extern BulletSlot gBoss4Bomb3APool[3];
extern BulletSlot gBoss4Bomb3BPool[3];
extern BulletSlot gBoss4Bomb3CPool[3];
extern BulletSlot gBoss4Bomb3DPool[3];
extern BulletSlot gBoss4Bomb3EPool[3];
// The one group of four brings a boss to 3 x 2 + 5 x 3 + 4 = 25 bomb slots.
extern BulletSlot gBoss4Bomb4Pool[4];

// Boss 5.
extern BulletSlot gBoss5Bomb2APool[2];
// Same layout as boss 4 but separate storage: clearing one boss's pools leaves another's bombs in
// place.
extern BulletSlot gBoss5Bomb2BPool[2];
extern BulletSlot gBoss5Bomb2CPool[2];
extern BulletSlot gBoss5Bomb3APool[3];
extern BulletSlot gBoss5Bomb3BPool[3];
extern BulletSlot gBoss5Bomb3CPool[3];
extern BulletSlot gBoss5Bomb3DPool[3];
extern BulletSlot gBoss5Bomb3EPool[3];
extern BulletSlot gBoss5Bomb4Pool[4];

// Boss 6.
extern BulletSlot gBoss6Bomb2APool[2];
extern BulletSlot gBoss6Bomb2BPool[2];
extern BulletSlot gBoss6Bomb2CPool[2];
extern BulletSlot gBoss6Bomb3APool[3];
extern BulletSlot gBoss6Bomb3BPool[3];
extern BulletSlot gBoss6Bomb3CPool[3];
extern BulletSlot gBoss6Bomb3DPool[3];
extern BulletSlot gBoss6Bomb3EPool[3];
extern BulletSlot gBoss6Bomb4Pool[4];

// Boss 7.
extern BulletSlot gBoss7Bomb2APool[2];
extern BulletSlot gBoss7Bomb2BPool[2];
extern BulletSlot gBoss7Bomb2CPool[2];
extern BulletSlot gBoss7Bomb3APool[3];
extern BulletSlot gBoss7Bomb3BPool[3];
extern BulletSlot gBoss7Bomb3CPool[3];
extern BulletSlot gBoss7Bomb3DPool[3];
extern BulletSlot gBoss7Bomb3EPool[3];
extern BulletSlot gBoss7Bomb4Pool[4];

// Boss 8.
extern BulletSlot gBoss8Bomb2APool[2];
extern BulletSlot gBoss8Bomb2BPool[2];
extern BulletSlot gBoss8Bomb2CPool[2];
extern BulletSlot gBoss8Bomb3APool[3];
extern BulletSlot gBoss8Bomb3BPool[3];
extern BulletSlot gBoss8Bomb3CPool[3];
extern BulletSlot gBoss8Bomb3DPool[3];
extern BulletSlot gBoss8Bomb3EPool[3];
extern BulletSlot gBoss8Bomb4Pool[4];

// Fire drops every idle bomb of the group from its point under the boss; Move drifts, drops,
// parks and tests the ship (shapes/bosses/bomb_group.h); Draw shows every bomb.
void Boss4Bomb2AFire();
// Works on whatever Fire has left in the pool, so it has to keep running after the last Fire until
// the bombs are parked again.
void Boss4Bomb2AMove();
void Boss4Bomb2ADraw();

void Boss4Bomb2BFire();
void Boss4Bomb2BMove();
void Boss4Bomb2BDraw();

void Boss4Bomb2CFire();
void Boss4Bomb2CMove();
void Boss4Bomb2CDraw();

// Since only idle bombs are dropped, a group can be refilled in part. With members 0 and 2 still
// falling, a call starts member 1 alone, and it takes the drift of index 1, not that of a first
// bomb.
void Boss4Bomb3AFire();
void Boss4Bomb3AMove();
void Boss4Bomb3ADraw();

void Boss4Bomb3BFire();
void Boss4Bomb3BMove();
void Boss4Bomb3BDraw();

void Boss4Bomb3CFire();
void Boss4Bomb3CMove();
void Boss4Bomb3CDraw();

void Boss4Bomb3DFire();
void Boss4Bomb3DMove();
void Boss4Bomb3DDraw();

void Boss4Bomb3EFire();
void Boss4Bomb3EMove();
void Boss4Bomb3EDraw();

void Boss4Bomb4Fire();
void Boss4Bomb4Move();
void Boss4Bomb4Draw();

// The groups of boss 5 repeat the set of boss 4, so a change to the set has to be made for each of
// the five bosses.
void Boss5Bomb2AFire();
void Boss5Bomb2AMove();
void Boss5Bomb2ADraw();

void Boss5Bomb2BFire();
void Boss5Bomb2BMove();
void Boss5Bomb2BDraw();

void Boss5Bomb2CFire();
void Boss5Bomb2CMove();
void Boss5Bomb2CDraw();

void Boss5Bomb3AFire();
void Boss5Bomb3AMove();
void Boss5Bomb3ADraw();

void Boss5Bomb3BFire();
void Boss5Bomb3BMove();
void Boss5Bomb3BDraw();

void Boss5Bomb3CFire();
void Boss5Bomb3CMove();
void Boss5Bomb3CDraw();

void Boss5Bomb3DFire();
void Boss5Bomb3DMove();
void Boss5Bomb3DDraw();

void Boss5Bomb3EFire();
void Boss5Bomb3EMove();
void Boss5Bomb3EDraw();

void Boss5Bomb4Fire();
void Boss5Bomb4Move();
void Boss5Bomb4Draw();

void Boss6Bomb2AFire();
void Boss6Bomb2AMove();
void Boss6Bomb2ADraw();

void Boss6Bomb2BFire();
void Boss6Bomb2BMove();
void Boss6Bomb2BDraw();

void Boss6Bomb2CFire();
void Boss6Bomb2CMove();
void Boss6Bomb2CDraw();

void Boss6Bomb3AFire();
void Boss6Bomb3AMove();
void Boss6Bomb3ADraw();

void Boss6Bomb3BFire();
void Boss6Bomb3BMove();
void Boss6Bomb3BDraw();

void Boss6Bomb3CFire();
void Boss6Bomb3CMove();
void Boss6Bomb3CDraw();

void Boss6Bomb3DFire();
void Boss6Bomb3DMove();
void Boss6Bomb3DDraw();

void Boss6Bomb3EFire();
void Boss6Bomb3EMove();
void Boss6Bomb3EDraw();

void Boss6Bomb4Fire();
void Boss6Bomb4Move();
void Boss6Bomb4Draw();

void Boss7Bomb2AFire();
void Boss7Bomb2AMove();
void Boss7Bomb2ADraw();

void Boss7Bomb2BFire();
void Boss7Bomb2BMove();
void Boss7Bomb2BDraw();

void Boss7Bomb2CFire();
void Boss7Bomb2CMove();
void Boss7Bomb2CDraw();

void Boss7Bomb3AFire();
void Boss7Bomb3AMove();
void Boss7Bomb3ADraw();

void Boss7Bomb3BFire();
void Boss7Bomb3BMove();
void Boss7Bomb3BDraw();

void Boss7Bomb3CFire();
void Boss7Bomb3CMove();
void Boss7Bomb3CDraw();

void Boss7Bomb3DFire();
void Boss7Bomb3DMove();
void Boss7Bomb3DDraw();

void Boss7Bomb3EFire();
void Boss7Bomb3EMove();
void Boss7Bomb3EDraw();

void Boss7Bomb4Fire();
void Boss7Bomb4Move();
void Boss7Bomb4Draw();

void Boss8Bomb2AFire();
void Boss8Bomb2AMove();
void Boss8Bomb2ADraw();

void Boss8Bomb2BFire();
void Boss8Bomb2BMove();
void Boss8Bomb2BDraw();

void Boss8Bomb2CFire();
void Boss8Bomb2CMove();
void Boss8Bomb2CDraw();

void Boss8Bomb3AFire();
void Boss8Bomb3AMove();
void Boss8Bomb3ADraw();

void Boss8Bomb3BFire();
void Boss8Bomb3BMove();
void Boss8Bomb3BDraw();

void Boss8Bomb3CFire();
void Boss8Bomb3CMove();
void Boss8Bomb3CDraw();

void Boss8Bomb3DFire();
void Boss8Bomb3DMove();
void Boss8Bomb3DDraw();

void Boss8Bomb3EFire();
void Boss8Bomb3EMove();
void Boss8Bomb3EDraw();

void Boss8Bomb4Fire();
void Boss8Bomb4Move();
void Boss8Bomb4Draw();
