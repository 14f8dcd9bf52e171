#pragma once
// Twin and split drops of bosses 4, 6 and 7: ten pairs; pair p is records 2p and 2p + 1.
//
// Every weapon of bosses 4 to 8 is a pool tied to one boss block: its records leave at fixed
// offsets from the boss's top-left corner, read when they are fired. The stage moves and then
// draws each pool every frame; its timetable calls the Schedule (or the Fire of pools without
// one) while the boss's attack counter lies in a window.
//
// Schedule ticks the pool's clock and fires the pairs due through Fire(record, first), `first`
// being the left record of the pair. Fire starts the record if it is idle and places both
// records of its pair side by side under the boss (the partner too, even in flight); the
// started record takes the pair's height. Move lets the split pairs drift apart (flying or
// parked), drops the records in flight, parks them below y 480 or under a bomb and ends the
// ship on contact. Draw shows every record, parked ones outside the clip rectangle.
//
// Bosses 4 and 6 fire all ten pairs on a clock of 140 calls; boss 7 fires pairs 0 to 7 on a
// clock of 150 and never uses pairs 8 and 9.
#include "shapes/enemies/records.h"

extern BulletSlot gBoss4TwinDropAPool[20];
extern BulletSlot gBoss4TwinDropBPool[20];
extern BulletSlot gBoss4SplitDropPool[20];
extern BulletSlot gBoss6TwinDropAPool[20];
extern BulletSlot gBoss6TwinDropBPool[20];
extern BulletSlot gBoss7TwinDropPool[20];
extern BulletSlot gBoss7SplitDropPool[20];

void Boss4TwinDropADraw();
void Boss4TwinDropAFire(int record, int groupFirst);
void Boss4TwinDropASchedule();
void Boss4TwinDropAMove();

void Boss4TwinDropBDraw();
void Boss4TwinDropBFire(int record, int groupFirst);
void Boss4TwinDropBSchedule();
void Boss4TwinDropBMove();

void Boss4SplitDropDraw();
void Boss4SplitDropFire(int record, int groupFirst);
void Boss4SplitDropSchedule();
void Boss4SplitDropMove();

void Boss6TwinDropADraw();
void Boss6TwinDropAFire(int record, int groupFirst);
void Boss6TwinDropASchedule();
void Boss6TwinDropAMove();

void Boss6TwinDropBDraw();
void Boss6TwinDropBFire(int record, int groupFirst);
void Boss6TwinDropBSchedule();
void Boss6TwinDropBMove();

void Boss7TwinDropDraw();
void Boss7TwinDropFire(int record, int groupFirst);
void Boss7TwinDropSchedule();
void Boss7TwinDropMove();

void Boss7SplitDropDraw();
void Boss7SplitDropFire(int record, int groupFirst);
void Boss7SplitDropSchedule();
void Boss7SplitDropMove();
