#pragma once
// Arc volleys of bosses 6 and 7: ten groups of five; member m of group g is record 5g + m.
//
// A group leaves from under the boss as a bowl-shaped row, 22 px apart, the middle member
// lowest, and falls straight down while its two outer members drift outward. Schedule ticks
// the pool's clock (150 calls; group g at 10 x (g + 1)) and fires the group due through
// Fire(record, groupFirst). Fire starts the record if it is idle and puts all five members of
// its group back on the launch row, those still in flight too. Move drifts the outer members
// (flying or parked), drops the records in flight, parks them below y 480 or under a bomb and
// ends the ship on contact. Draw shows every record, parked ones outside the clip rectangle.
#include "shapes/enemies/records.h"

extern BulletSlot gBoss6Arc5APool[50];
extern BulletSlot gBoss6Arc5BPool[50];
extern BulletSlot gBoss7Arc5APool[50];
extern BulletSlot gBoss7Arc5BPool[50];

void Boss6Arc5ADraw();
void Boss6Arc5AFire(int record, int groupFirst);
void Boss6Arc5ASchedule();
void Boss6Arc5AMove();

void Boss6Arc5BDraw();
void Boss6Arc5BFire(int record, int groupFirst);
void Boss6Arc5BSchedule();
void Boss6Arc5BMove();

void Boss7Arc5ADraw();
void Boss7Arc5AFire(int record, int groupFirst);
void Boss7Arc5ASchedule();
void Boss7Arc5AMove();

void Boss7Arc5BDraw();
void Boss7Arc5BFire(int record, int groupFirst);
void Boss7Arc5BSchedule();
void Boss7Arc5BMove();
