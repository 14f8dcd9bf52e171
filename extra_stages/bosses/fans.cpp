/*
 * Defines the fan pools: seven per boss for bosses 4 and 5, five per boss for bosses 6 to 8, each
 * with 50 value-initialised records. The bounds must match those in the header included here, or
 * the definitions do not compile.
 */
#include "extra_stages/bosses/fans.h"

BulletSlot gBoss4FanDrop5APool[50] = {};
BulletSlot gBoss4FanDrop5BPool[50] = {};
BulletSlot gBoss4FanDrop5CPool[50] = {};
BulletSlot gBoss4FanDrop5DPool[50] = {};
BulletSlot gBoss4FanDrop5EPool[50] = {};
BulletSlot gBoss4FanDrop5FPool[50] = {};
BulletSlot gBoss4FanDrop5GPool[50] = {};

BulletSlot gBoss5FanDrop5APool[50] = {};
BulletSlot gBoss5FanDrop5BPool[50] = {};
BulletSlot gBoss5FanDrop5CPool[50] = {};
BulletSlot gBoss5FanDrop5DPool[50] = {};
BulletSlot gBoss5FanDrop5EPool[50] = {};
BulletSlot gBoss5FanDrop5FPool[50] = {};
BulletSlot gBoss5FanDrop5GPool[50] = {};

// From this boss on the set ends at E, so there is no F or G pool to index.
BulletSlot gBoss6FanDrop5APool[50] = {};
BulletSlot gBoss6FanDrop5BPool[50] = {};
BulletSlot gBoss6FanDrop5CPool[50] = {};
BulletSlot gBoss6FanDrop5DPool[50] = {};
BulletSlot gBoss6FanDrop5EPool[50] = {};

BulletSlot gBoss7FanDrop5APool[50] = {};
BulletSlot gBoss7FanDrop5BPool[50] = {};
BulletSlot gBoss7FanDrop5CPool[50] = {};
BulletSlot gBoss7FanDrop5DPool[50] = {};
BulletSlot gBoss7FanDrop5EPool[50] = {};

BulletSlot gBoss8FanDrop5APool[50] = {};
BulletSlot gBoss8FanDrop5BPool[50] = {};
BulletSlot gBoss8FanDrop5CPool[50] = {};
BulletSlot gBoss8FanDrop5DPool[50] = {};
BulletSlot gBoss8FanDrop5EPool[50] = {};
