#pragma once
// The bosses' aimed spreads: five volleys of five or seven bullets; volley g holds records
// g*m to g*m + m - 1. A volley leaves one muzzle in one call, its middle bullet aimed at the
// point 20 px inside the ship's corner and the others turned by whole steps either side.
//
// Each family: Fire(i, first) starts record i (of the volley starting at `first`) if it is
// idle; Schedule ticks the family's clock and fires the volley whose tick has come; Move
// flies, retires and tests the bullets in flight; Draw shows them, animated.
#include "shapes/bosses/records.h"

extern AimedBulletSlot gBoss1Spread5Pool[25];
extern AimedBulletSlot gBoss1NarrowSpread5Pool[25];
extern AimedBulletSlot gBoss1Spread7Pool[35];
extern AimedBulletSlot gBoss3Spread5MidPool[25];
extern AimedBulletSlot gBoss3Spread5HighPool[25];
extern AimedBulletSlot gBoss3Spread5LowPool[25];
extern AimedBulletSlot gBoss3Spread7MidPool[35];
extern AimedBulletSlot gBoss3Spread7HighPool[35];
extern AimedBulletSlot gBoss3Spread7LowPool[35];

void Boss1Spread5Fire(int i, int first);
void Boss1Spread5Schedule();
void Boss1Spread5Move();
void Boss1Spread5Draw();

void Boss1Spread7Fire(int i, int first);
void Boss1Spread7Schedule();
void Boss1Spread7Move();
void Boss1Spread7Draw();

void Boss1NarrowSpread5Fire(int i, int first);
void Boss1NarrowSpread5Schedule();
void Boss1NarrowSpread5Move();
void Boss1NarrowSpread5Draw();

void Boss3Spread5MidFire(int i, int first);
void Boss3Spread5MidSchedule();
void Boss3Spread5MidMove();
void Boss3Spread5MidDraw();

void Boss3Spread5HighFire(int i, int first);
void Boss3Spread5HighSchedule();
void Boss3Spread5HighMove();
void Boss3Spread5HighDraw();

void Boss3Spread5LowFire(int i, int first);
void Boss3Spread5LowSchedule();
void Boss3Spread5LowMove();
void Boss3Spread5LowDraw();

void Boss3Spread7MidFire(int i, int first);
void Boss3Spread7MidSchedule();
void Boss3Spread7MidMove();
void Boss3Spread7MidDraw();

void Boss3Spread7HighFire(int i, int first);
void Boss3Spread7HighSchedule();
void Boss3Spread7HighMove();
void Boss3Spread7HighDraw();

void Boss3Spread7LowFire(int i, int first);
void Boss3Spread7LowSchedule();
void Boss3Spread7LowMove();
void Boss3Spread7LowDraw();
