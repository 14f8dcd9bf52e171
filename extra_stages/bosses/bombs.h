/*
 * Declares the bullet pools for the spread bombs, with the same nine for each boss: three of two
 * records, five of three and one of four, 25 records per boss. A pool is exactly one bomb long, so
 * a record's position in it is also its member index. The bounds are part of the declarations, so
 * including code can take a pool's length from its type.
 */
#pragma once
// Spread bombs of bosses 4 to 8: N members (2, 3 or 4); a member's index decides its
// drift.
#include "enemies/records.h"

// Boss 4.
extern BulletSlot gBoss4Bomb2APool[2];
extern BulletSlot gBoss4Bomb2BPool[2];
extern BulletSlot gBoss4Bomb2CPool[2];
extern BulletSlot gBoss4Bomb3APool[3];
extern BulletSlot gBoss4Bomb3BPool[3];
extern BulletSlot gBoss4Bomb3CPool[3];
extern BulletSlot gBoss4Bomb3DPool[3];
extern BulletSlot gBoss4Bomb3EPool[3];
// Valid indices run from 0 to 3 here, one more than in the three-member pools above, so their loop
// bound would miss the last member.
extern BulletSlot gBoss4Bomb4Pool[4];

// Boss 5.
extern BulletSlot gBoss5Bomb2APool[2];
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
