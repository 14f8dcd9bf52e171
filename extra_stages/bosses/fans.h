/*
 * Declares the fan bullet pools, each 50 records long. A group occupies five consecutive records,
 * so group g starts at 5g: record 37 is member 2 of group 7. An index means the same group and
 * member in each pool, since they share this layout.
 */
#pragma once
// Fan volleys of bosses 4 to 8: ten groups of five; member m of a group is index mod 5.
#include "enemies/records.h"

// Boss 4.
extern BulletSlot gBoss4FanDrop5APool[50];
extern BulletSlot gBoss4FanDrop5BPool[50];
extern BulletSlot gBoss4FanDrop5CPool[50];
extern BulletSlot gBoss4FanDrop5DPool[50];
extern BulletSlot gBoss4FanDrop5EPool[50];
extern BulletSlot gBoss4FanDrop5FPool[50];
extern BulletSlot gBoss4FanDrop5GPool[50];

// Boss 5.
extern BulletSlot gBoss5FanDrop5APool[50];
extern BulletSlot gBoss5FanDrop5BPool[50];
extern BulletSlot gBoss5FanDrop5CPool[50];
extern BulletSlot gBoss5FanDrop5DPool[50];
extern BulletSlot gBoss5FanDrop5EPool[50];
extern BulletSlot gBoss5FanDrop5FPool[50];
// Bosses 4 and 5 own seven pools, 350 records each; the three bosses below own five, 250 records
// each.
extern BulletSlot gBoss5FanDrop5GPool[50];

// Boss 6.
extern BulletSlot gBoss6FanDrop5APool[50];
extern BulletSlot gBoss6FanDrop5BPool[50];
extern BulletSlot gBoss6FanDrop5CPool[50];
extern BulletSlot gBoss6FanDrop5DPool[50];
extern BulletSlot gBoss6FanDrop5EPool[50];

// Boss 7.
extern BulletSlot gBoss7FanDrop5APool[50];
extern BulletSlot gBoss7FanDrop5BPool[50];
extern BulletSlot gBoss7FanDrop5CPool[50];
extern BulletSlot gBoss7FanDrop5DPool[50];
extern BulletSlot gBoss7FanDrop5EPool[50];

// Boss 8.
extern BulletSlot gBoss8FanDrop5APool[50];
extern BulletSlot gBoss8FanDrop5BPool[50];
extern BulletSlot gBoss8FanDrop5CPool[50];
extern BulletSlot gBoss8FanDrop5DPool[50];
extern BulletSlot gBoss8FanDrop5EPool[50];
