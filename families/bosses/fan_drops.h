#pragma once
// The three- and seven-bullet fan drops of bosses 1 and 2, on the group-fan rules of
// group_fan.h. A three-bullet family (ten groups of three, group g from record 3g) drops its
// groups and pushes all three bullets sideways at three rates in one direction, so the group
// leans and spreads as it falls; these keep falling through a bomb. A seven-bullet family
// (five groups of seven, group g from record 7g) opens a wide fan across its flight: boss 1's
// falls, boss 2's flies left.
#include "shapes/bosses/records.h"

extern BulletSlot gBoss1FanDrop3APool[30];
extern BulletSlot gBoss1FanDrop3BPool[30];
extern BulletSlot gBoss1FanDrop7Pool[35];
extern BulletSlot gBoss2FanDrop3APool[30];
extern BulletSlot gBoss2FanDrop3BPool[30];
extern BulletSlot gBoss2FanDrop7Pool[35];

void Boss1FanDrop3AFire(int i, int first);
void Boss1FanDrop3ASchedule();
void Boss1FanDrop3AMove();
void Boss1FanDrop3ADraw();

void Boss1FanDrop3BFire(int i, int first);
void Boss1FanDrop3BSchedule();
void Boss1FanDrop3BMove();
void Boss1FanDrop3BDraw();

// Does nothing while boss 1's big laser has been spawned.
void Boss1FanDrop7Fire(int i, int first);
void Boss1FanDrop7Schedule();
void Boss1FanDrop7Move();
void Boss1FanDrop7Draw();

void Boss2FanDrop3AFire(int i, int first);
void Boss2FanDrop3ASchedule();
void Boss2FanDrop3AMove();
void Boss2FanDrop3ADraw();

void Boss2FanDrop3BFire(int i, int first);
void Boss2FanDrop3BSchedule();
void Boss2FanDrop3BMove();
void Boss2FanDrop3BDraw();

void Boss2FanDrop7Fire(int i, int first);
void Boss2FanDrop7Schedule();
void Boss2FanDrop7Move();
void Boss2FanDrop7Draw();
