#pragma once
// The bosses' twin and split drops: ten pairs; pair k is records 2k and 2k + 1.
//
// Schedule ticks the pool's clock (every record's timer, back to 0 at the family's period)
// and fires the pairs due through Fire(slot, first), `first` being the even record of the
// pair. Fire starts record `slot` if it is idle and places both records of its pair, the
// partner too even while it flies; a busy record changes nothing. Move advances the active
// records (boss 1's split pairs first drift apart, flying or parked), parks them past their
// exit or under a bomb and ends the ship on contact; Draw shows every record, parked ones
// outside the clip rectangle.
//
// Bosses 1 and 2 drop their pairs: the two records side by side under the boss, falling;
// they leave below y 480 in both profiles. Boss 3's pairs fly left, one record above the
// other, and leave past x -40. Boss 1's twin and split drops fire pairs 0 to 7 on a clock of
// 150 calls (pairs 8 and 9 have no tick); the others fire all ten on a clock of 140.
#include "shapes/bosses/records.h"

extern BulletSlot gBoss1TwinDropPool[20];
extern BulletSlot gBoss1SplitDropPool[20];
extern BulletSlot gBoss1SmallTwinDropAPool[20];
extern BulletSlot gBoss1SmallTwinDropBPool[20];
extern BulletSlot gBoss2TwinDropAPool[20];
extern BulletSlot gBoss2TwinDropBPool[20];
extern BulletSlot gBoss3TwinDropAPool[20];
extern BulletSlot gBoss3TwinDropBPool[20];

void Boss1TwinDropDraw();
void Boss1TwinDropFire(int slot, int first);
void Boss1TwinDropSchedule();
void Boss1TwinDropMove();

void Boss1SplitDropDraw();
void Boss1SplitDropFire(int slot, int first);
void Boss1SplitDropSchedule();
void Boss1SplitDropMove();

void Boss1SmallTwinDropADraw();
void Boss1SmallTwinDropAFire(int slot, int first);
void Boss1SmallTwinDropASchedule();
void Boss1SmallTwinDropAMove();

void Boss1SmallTwinDropBDraw();
void Boss1SmallTwinDropBFire(int slot, int first);
void Boss1SmallTwinDropBSchedule();
void Boss1SmallTwinDropBMove();

void Boss2TwinDropADraw();
void Boss2TwinDropAFire(int slot, int first);
void Boss2TwinDropASchedule();
void Boss2TwinDropAMove();

void Boss2TwinDropBDraw();
void Boss2TwinDropBFire(int slot, int first);
void Boss2TwinDropBSchedule();
void Boss2TwinDropBMove();

void Boss3TwinDropADraw();
void Boss3TwinDropAFire(int slot, int first);
void Boss3TwinDropASchedule();
void Boss3TwinDropAMove();

void Boss3TwinDropBDraw();
void Boss3TwinDropBFire(int slot, int first);
void Boss3TwinDropBSchedule();
void Boss3TwinDropBMove();
