#pragma once
// Fan volleys of bosses 4 to 8: ten groups of five; member m of a group is index mod 5.
// A group leaves one point of the boss as a short column (the middle bullet lowest), falls
// and opens sideways into a widening row (the group-fan rules of shapes/bosses/group_fan.h).
// Schedule ticks the family's clock and fires the groups due; Fire(i, first) starts record
// i at the muzzle and sets its whole group back to the firing heights; Move drifts every
// record, moves and parks those in flight (below y 480 or under a bomb) and tests the ship;
// Draw shows every record, parked ones outside the clip rectangle.
#include "shapes/enemies/records.h"

// The 40 x 40 member cells of the fans (five side by side, cell m for member m). No file is
// loaded into them, so they stay 0 and those fans are drawn from engine object 0.
extern int gImgFanCellsA;
extern int gImgFanCellsB;
extern int gImgFanCellsC;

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

void Boss4FanDrop5ASchedule();
void Boss4FanDrop5AFire(int i, int first);
void Boss4FanDrop5AMove();
void Boss4FanDrop5ADraw();

void Boss4FanDrop5BSchedule();
void Boss4FanDrop5BFire(int i, int first);
void Boss4FanDrop5BMove();
void Boss4FanDrop5BDraw();

void Boss4FanDrop5CSchedule();
void Boss4FanDrop5CFire(int i, int first);
void Boss4FanDrop5CMove();
void Boss4FanDrop5CDraw();

void Boss4FanDrop5DSchedule();
void Boss4FanDrop5DFire(int i, int first);
void Boss4FanDrop5DMove();
void Boss4FanDrop5DDraw();

void Boss4FanDrop5ESchedule();
void Boss4FanDrop5EFire(int i, int first);
void Boss4FanDrop5EMove();
void Boss4FanDrop5EDraw();

void Boss4FanDrop5FSchedule();
void Boss4FanDrop5FFire(int i, int first);
void Boss4FanDrop5FMove();
void Boss4FanDrop5FDraw();

void Boss4FanDrop5GSchedule();
void Boss4FanDrop5GFire(int i, int first);
void Boss4FanDrop5GMove();
void Boss4FanDrop5GDraw();

void Boss5FanDrop5ASchedule();
void Boss5FanDrop5AFire(int i, int first);
void Boss5FanDrop5AMove();
void Boss5FanDrop5ADraw();

void Boss5FanDrop5BSchedule();
void Boss5FanDrop5BFire(int i, int first);
void Boss5FanDrop5BMove();
void Boss5FanDrop5BDraw();

void Boss5FanDrop5CSchedule();
void Boss5FanDrop5CFire(int i, int first);
void Boss5FanDrop5CMove();
void Boss5FanDrop5CDraw();

void Boss5FanDrop5DSchedule();
void Boss5FanDrop5DFire(int i, int first);
void Boss5FanDrop5DMove();
void Boss5FanDrop5DDraw();

void Boss5FanDrop5ESchedule();
void Boss5FanDrop5EFire(int i, int first);
void Boss5FanDrop5EMove();
void Boss5FanDrop5EDraw();

void Boss5FanDrop5FSchedule();
void Boss5FanDrop5FFire(int i, int first);
void Boss5FanDrop5FMove();
void Boss5FanDrop5FDraw();

void Boss5FanDrop5GSchedule();
void Boss5FanDrop5GFire(int i, int first);
void Boss5FanDrop5GMove();
void Boss5FanDrop5GDraw();

void Boss6FanDrop5ASchedule();
void Boss6FanDrop5AFire(int i, int first);
void Boss6FanDrop5AMove();
void Boss6FanDrop5ADraw();

void Boss6FanDrop5BSchedule();
void Boss6FanDrop5BFire(int i, int first);
void Boss6FanDrop5BMove();
void Boss6FanDrop5BDraw();

void Boss6FanDrop5CSchedule();
void Boss6FanDrop5CFire(int i, int first);
void Boss6FanDrop5CMove();
void Boss6FanDrop5CDraw();

void Boss6FanDrop5DSchedule();
void Boss6FanDrop5DFire(int i, int first);
void Boss6FanDrop5DMove();
void Boss6FanDrop5DDraw();

void Boss6FanDrop5ESchedule();
void Boss6FanDrop5EFire(int i, int first);
void Boss6FanDrop5EMove();
void Boss6FanDrop5EDraw();

void Boss7FanDrop5ASchedule();
void Boss7FanDrop5AFire(int i, int first);
void Boss7FanDrop5AMove();
void Boss7FanDrop5ADraw();

void Boss7FanDrop5BSchedule();
void Boss7FanDrop5BFire(int i, int first);
void Boss7FanDrop5BMove();
void Boss7FanDrop5BDraw();

void Boss7FanDrop5CSchedule();
void Boss7FanDrop5CFire(int i, int first);
void Boss7FanDrop5CMove();
void Boss7FanDrop5CDraw();

void Boss7FanDrop5DSchedule();
void Boss7FanDrop5DFire(int i, int first);
void Boss7FanDrop5DMove();
void Boss7FanDrop5DDraw();

void Boss7FanDrop5ESchedule();
void Boss7FanDrop5EFire(int i, int first);
void Boss7FanDrop5EMove();
void Boss7FanDrop5EDraw();

void Boss8FanDrop5ASchedule();
void Boss8FanDrop5AFire(int i, int first);
void Boss8FanDrop5AMove();
void Boss8FanDrop5ADraw();

void Boss8FanDrop5BSchedule();
void Boss8FanDrop5BFire(int i, int first);
void Boss8FanDrop5BMove();
void Boss8FanDrop5BDraw();

void Boss8FanDrop5CSchedule();
void Boss8FanDrop5CFire(int i, int first);
void Boss8FanDrop5CMove();
void Boss8FanDrop5CDraw();

void Boss8FanDrop5DSchedule();
void Boss8FanDrop5DFire(int i, int first);
void Boss8FanDrop5DMove();
void Boss8FanDrop5DDraw();

void Boss8FanDrop5ESchedule();
void Boss8FanDrop5EFire(int i, int first);
void Boss8FanDrop5EMove();
void Boss8FanDrop5EDraw();
