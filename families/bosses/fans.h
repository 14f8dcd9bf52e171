#pragma once
// The bosses' five-bullet fans: ten groups of five; group g holds records 5g to 5g + 4 and
// member 2 is the middle of the fan. A group leaves on one line fixed to the boss and opens
// as it flies (the group-fan rules of group_fan.h).
//
// Boss 2's five fly left and show an animated bullet while in flight. Boss 1's two fall and
// boss 3's five fly left, drawn from the small-drop picture; boss 1's have no Fire of their
// own (their Schedule starts the records itself), and boss 3's leave the field past x -20.
#include "shapes/bosses/records.h"

extern BulletSlot gBoss1FanDrop5APool[50];
extern BulletSlot gBoss1FanDrop5BPool[50];
extern BulletSlot gBoss2Fan5APool[50];
extern BulletSlot gBoss2Fan5BPool[50];
extern BulletSlot gBoss2Fan5CPool[50];
extern BulletSlot gBoss2Fan5DPool[50];
extern BulletSlot gBoss2Fan5EPool[50];
extern BulletSlot gBoss3FanDrop5APool[50];
extern BulletSlot gBoss3FanDrop5BPool[50];
extern BulletSlot gBoss3FanDrop5CPool[50];
extern BulletSlot gBoss3FanDrop5DPool[50];
extern BulletSlot gBoss3FanDrop5EPool[50];

void Boss2Fan5AFire(int i, int first);
void Boss2Fan5ASchedule();
void Boss2Fan5AMove();
void Boss2Fan5ADraw();

void Boss2Fan5BFire(int i, int first);
void Boss2Fan5BSchedule();
void Boss2Fan5BMove();
void Boss2Fan5BDraw();

void Boss2Fan5CFire(int i, int first);
void Boss2Fan5CSchedule();
void Boss2Fan5CMove();
void Boss2Fan5CDraw();

void Boss2Fan5DFire(int i, int first);
void Boss2Fan5DSchedule();
void Boss2Fan5DMove();
void Boss2Fan5DDraw();

void Boss2Fan5EFire(int i, int first);
void Boss2Fan5ESchedule();
void Boss2Fan5EMove();
void Boss2Fan5EDraw();

void Boss1FanDrop5ASchedule();
void Boss1FanDrop5AMove();
void Boss1FanDrop5ADraw();

void Boss1FanDrop5BSchedule();
void Boss1FanDrop5BMove();
void Boss1FanDrop5BDraw();

void Boss3FanDrop5AFire(int i, int first);
void Boss3FanDrop5ASchedule();
void Boss3FanDrop5AMove();
void Boss3FanDrop5ADraw();

void Boss3FanDrop5BFire(int i, int first);
void Boss3FanDrop5BSchedule();
void Boss3FanDrop5BMove();
void Boss3FanDrop5BDraw();

void Boss3FanDrop5CFire(int i, int first);
void Boss3FanDrop5CSchedule();
void Boss3FanDrop5CMove();
void Boss3FanDrop5CDraw();

void Boss3FanDrop5DFire(int i, int first);
void Boss3FanDrop5DSchedule();
void Boss3FanDrop5DMove();
void Boss3FanDrop5DDraw();

void Boss3FanDrop5EFire(int i, int first);
void Boss3FanDrop5ESchedule();
void Boss3FanDrop5EMove();
void Boss3FanDrop5EDraw();
