/*
 * Provides the bullet storage for the line bursts of the crossers and the top corner curves.
 */
#include "extra_stages/enemies/line_bursts.h"

// Bursts of four and five have separate pools because Stage4Crosser fires both in the same frame.
AimedBulletSlot gDiagonalCrosserLeftLineBurst4Pool[4] = {};
AimedBulletSlot gDiagonalCrosserLeftLineBurst5Pool[5] = {};
AimedBulletSlot gDiagonalCrosserRightLineBurst4Pool[4] = {};
AimedBulletSlot gDiagonalCrosserRightLineBurst5Pool[5] = {};
AimedBulletSlot gSideCrosserLeftLineBurst4Pool[4] = {};
AimedBulletSlot gSideCrosserLeftLineBurst5Pool[5] = {};
AimedBulletSlot gSideCrosserRightLineBurst4Pool[4] = {};
AimedBulletSlot gSideCrosserRightLineBurst5Pool[5] = {};
AimedBulletSlot gCornerCurveTopLeftLineBurst4Pool[4] = {};
AimedBulletSlot gCornerCurveTopLeftLineBurst5Pool[5] = {};
AimedBulletSlot gCornerCurveTopRightLineBurst4Pool[4] = {};
AimedBulletSlot gCornerCurveTopRightLineBurst5Pool[5] = {};
