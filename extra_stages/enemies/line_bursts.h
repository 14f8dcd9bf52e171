#pragma once
// The line bursts of the extra stages' families: one burst of four or five bullets per
// pool, record k flying at the burst's k-th speed.
#include "enemies/records.h"

extern AimedBulletSlot gDiagonalCrosserLeftLineBurst4Pool[4];
extern AimedBulletSlot gDiagonalCrosserLeftLineBurst5Pool[5];
extern AimedBulletSlot gDiagonalCrosserRightLineBurst4Pool[4];
extern AimedBulletSlot gDiagonalCrosserRightLineBurst5Pool[5];
extern AimedBulletSlot gSideCrosserLeftLineBurst4Pool[4];
extern AimedBulletSlot gSideCrosserLeftLineBurst5Pool[5];
extern AimedBulletSlot gSideCrosserRightLineBurst4Pool[4];
extern AimedBulletSlot gSideCrosserRightLineBurst5Pool[5];
extern AimedBulletSlot gCornerCurveTopLeftLineBurst4Pool[4];
extern AimedBulletSlot gCornerCurveTopLeftLineBurst5Pool[5];
extern AimedBulletSlot gCornerCurveTopRightLineBurst4Pool[4];
extern AimedBulletSlot gCornerCurveTopRightLineBurst5Pool[5];
