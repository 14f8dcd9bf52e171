#pragma once
// The bosses' bullet rings: ring k holds records k*n to k*n + n - 1. A ring leaves one muzzle
// in one call, its n bullets spaced evenly round the circle, the first of them aimed at the
// point 20 px inside the ship's corner; a record of the ring still in flight is skipped and
// leaves a gap.
//
// Each family: Fire(i) starts record i if it is idle; Schedule ticks the family's clock and
// fires the ring whose tick has come; Move flies, retires and tests the bullets in flight;
// Draw shows every record, animated.
#include "shapes/bosses/records.h"

extern AimedBulletSlot gBoss2Ring12APool[72];
extern AimedBulletSlot gBoss2Ring12BPool[72];
extern AimedBulletSlot gBoss3Ring20Pool[200];
extern AimedBulletSlot gBoss3Ring30Pool[300];

void Boss2Ring12AFire(int i);
void Boss2Ring12ASchedule();
void Boss2Ring12AMove();
void Boss2Ring12ADraw();

void Boss2Ring12BFire(int i);
void Boss2Ring12BSchedule();
void Boss2Ring12BMove();
void Boss2Ring12BDraw();

void Boss3Ring20Fire(int i);
void Boss3Ring20Schedule();
void Boss3Ring20Move();
void Boss3Ring20Draw();

void Boss3Ring30Fire(int i);
void Boss3Ring30Schedule();
void Boss3Ring30Move();
void Boss3Ring30Draw();
