#pragma once
// Boss 1's quad volley and its two five-bullet line bursts.
//
// The quad volley: five volleys of four; volley k holds records 4k to 4k + 3, and the record
// at place j of a volley always leaves from muzzle j. Its Schedule launches and aims the
// shots itself (there is no Fire): each shot aimed from its own muzzle at the point 20 px
// inside the ship's corner, at its own random speed. A shot that touches the ship vanishes.
//
// The line bursts: Fire sends every idle record of the pool from one muzzle along one aim,
// record j at 260 + 20j px/s, so the burst strings out into a line. They leave the field
// past x 700 on the right.
#include "shapes/bosses/records.h"

extern AimedBulletSlot gBoss1QuadVolleyPool[20];
extern AimedBulletSlot gBoss1LineBurst5FrontPool[5];
extern AimedBulletSlot gBoss1LineBurst5RearPool[5];

void Boss1QuadVolleySchedule();
void Boss1QuadVolleyMove();
void Boss1QuadVolleyDraw();

void Boss1LineBurst5FrontFire();
void Boss1LineBurst5FrontMove();
void Boss1LineBurst5FrontDraw();

void Boss1LineBurst5RearFire();
void Boss1LineBurst5RearMove();
void Boss1LineBurst5RearDraw();
