#pragma once
// The line bursts of the extra stages' families: one burst of four or five bullets per
// pool, record k flying at the burst's k-th speed.
#include "shapes/enemies/records.h"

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

// Each burst: Fire fills every free record from its origin enemy (record 0 of the family for
// a burst of four, record 1 for a burst of five, whatever state it is in), all on one aim at
// the ship and each at its own speed; Move flies the records, parks those that leave the
// 540 x 480 field (or all of them while a bomb runs) and tests the ship; Draw shows and
// animates every record. The crossers' Fire is called by the stage timetable, the corner
// curves' by the curves' Move.
void DiagonalCrosserLeftLineBurst4Fire();
void DiagonalCrosserLeftLineBurst4Move();
void DiagonalCrosserLeftLineBurst4Draw();
void DiagonalCrosserLeftLineBurst5Fire();
void DiagonalCrosserLeftLineBurst5Move();
void DiagonalCrosserLeftLineBurst5Draw();
void DiagonalCrosserRightLineBurst4Fire();
void DiagonalCrosserRightLineBurst4Move();
void DiagonalCrosserRightLineBurst4Draw();
void DiagonalCrosserRightLineBurst5Fire();
void DiagonalCrosserRightLineBurst5Move();
void DiagonalCrosserRightLineBurst5Draw();
void SideCrosserLeftLineBurst4Fire();
void SideCrosserLeftLineBurst4Move();
void SideCrosserLeftLineBurst4Draw();
void SideCrosserLeftLineBurst5Fire();
void SideCrosserLeftLineBurst5Move();
void SideCrosserLeftLineBurst5Draw();
void SideCrosserRightLineBurst4Fire();
void SideCrosserRightLineBurst4Move();
void SideCrosserRightLineBurst4Draw();
void SideCrosserRightLineBurst5Fire();
void SideCrosserRightLineBurst5Move();
void SideCrosserRightLineBurst5Draw();
void CornerCurveTopLeftLineBurst4Fire();
void CornerCurveTopLeftLineBurst4Move();
void CornerCurveTopLeftLineBurst4Draw();
void CornerCurveTopLeftLineBurst5Fire();
void CornerCurveTopLeftLineBurst5Move();
void CornerCurveTopLeftLineBurst5Draw();
void CornerCurveTopRightLineBurst4Fire();
void CornerCurveTopRightLineBurst4Move();
void CornerCurveTopRightLineBurst4Draw();
void CornerCurveTopRightLineBurst5Fire();
void CornerCurveTopRightLineBurst5Move();
void CornerCurveTopRightLineBurst5Draw();
