/*
 * Declares the bullet storage and the operations for the downward fire of eleven enemy families.
 * State passes between the three operations of a direction through its pool, because they take no
 * arguments and return nothing. There is no call for a whole family: a stage has to call Fire,
 * Move and Draw for each direction it uses, nine functions for a three-way spread and fifteen for
 * a five-way one. A direction that is fired but not moved or drawn would hang in place or stay
 * unseen. The bounds are 3 or 2 and follow the enemy pools, giving 45 pools with 120 records in
 * all.
 */
#pragma once
// The down spreads of the extra stages' families: one pool per direction of a three- or
// five-way spread, as many records as the family's enemy pool. The stage timetables call a
// pool's Fire in every frame of a window, so each enemy keeps one bullet of it in flight;
// Move falls, parks and tests the ship, Draw shows the bullets in flight.
#include "shapes/enemies/records.h"

// DiagonalCrosserLeft.
extern BulletSlot gDiagonalCrosserLeftShotDownPool[3];
// The bound 3 is that of gDiagonalCrosserLeftPool, so this family has at most 3 x 3 = 9 bullets in
// flight. If the enemy pool grows, the bounds of its three shot pools must grow with it, or some
// enemies would have no record to fire from.
extern BulletSlot gDiagonalCrosserLeftShotDownLeftPool[3];
extern BulletSlot gDiagonalCrosserLeftShotDownRightPool[3];

// DiagonalCrosserRight.
extern BulletSlot gDiagonalCrosserRightShotDownPool[3];
// The mirrored family has pools of its own, so bullets of left and right crossers do not compete
// for records.
extern BulletSlot gDiagonalCrosserRightShotDownLeftPool[3];
extern BulletSlot gDiagonalCrosserRightShotDownRightPool[3];

// Zak9Faller.
extern BulletSlot gZak9FallerShotDownPool[3];
// A declaration and its definition must agree on the array bound; a different number in a source
// file that includes this header does not compile.
extern BulletSlot gZak9FallerShotDownLeftPool[3];
extern BulletSlot gZak9FallerShotDownRightPool[3];
// The wide pair turns the three-way spread into a five-way one: 5 pools x 3 enemies = 15 bullets
// at most for this family.
extern BulletSlot gZak9FallerShotDownLeftWidePool[3];
extern BulletSlot gZak9FallerShotDownRightWidePool[3];

// SideCrosserLeft.
extern BulletSlot gSideCrosserLeftShotDownPool[3];
// Side crossers have no wide pair, so a full volley of one enemy is three bullets, one from each
// pool.
extern BulletSlot gSideCrosserLeftShotDownLeftPool[3];
extern BulletSlot gSideCrosserLeftShotDownRightPool[3];

// SideCrosserRight.
extern BulletSlot gSideCrosserRightShotDownPool[3];
extern BulletSlot gSideCrosserRightShotDownLeftPool[3];
extern BulletSlot gSideCrosserRightShotDownRightPool[3];

// FallerTall.
extern BulletSlot gFallerTallShotDownPool[3];
// Three directions here against five for FallerWide, so the call list of one faller cannot be
// copied to the other by changing the name alone.
extern BulletSlot gFallerTallShotDownLeftPool[3];
extern BulletSlot gFallerTallShotDownRightPool[3];

// FallerWide.
extern BulletSlot gFallerWideShotDownPool[3];
extern BulletSlot gFallerWideShotDownLeftPool[3];
extern BulletSlot gFallerWideShotDownRightPool[3];
// These two are separate pools and not extra records of the narrow ones, so a wide bullet in
// flight does not hold back a narrow one.
extern BulletSlot gFallerWideShotDownLeftWidePool[3];
extern BulletSlot gFallerWideShotDownRightWidePool[3];

// Zak51DiverLeft.
extern BulletSlot gZak51DiverLeftShotDownPool[2];
// The bound drops to 2 here, as in gZak51DiverLeftPool: five directions with two enemies make 10
// bullets at most. Loops over these pools should take the size from the array and not assume 3.
extern BulletSlot gZak51DiverLeftShotDownLeftPool[2];
extern BulletSlot gZak51DiverLeftShotDownRightPool[2];
extern BulletSlot gZak51DiverLeftShotDownLeftWidePool[2];
extern BulletSlot gZak51DiverLeftShotDownRightWidePool[2];

// Zak51DiverRight.
extern BulletSlot gZak51DiverRightShotDownPool[2];
extern BulletSlot gZak51DiverRightShotDownLeftPool[2];
extern BulletSlot gZak51DiverRightShotDownRightPool[2];
extern BulletSlot gZak51DiverRightShotDownLeftWidePool[2];
extern BulletSlot gZak51DiverRightShotDownRightWidePool[2];

// CornerDiverTopLeft.
extern BulletSlot gCornerDiverTopLeftShotDownPool[2];
// Two records, as in gCornerDiverTopLeftPool, while the top right twin has three.
extern BulletSlot gCornerDiverTopLeftShotDownLeftPool[2];
extern BulletSlot gCornerDiverTopLeftShotDownRightPool[2];
extern BulletSlot gCornerDiverTopLeftShotDownLeftWidePool[2];
extern BulletSlot gCornerDiverTopLeftShotDownRightWidePool[2];

// CornerDiverTopRight.
extern BulletSlot gCornerDiverTopRightShotDownPool[3];
// Three records, unlike the top left twin: 5 x 3 = 15 bullets here against 5 x 2 = 10 there. Code
// shared by the twins must not fix the count.
extern BulletSlot gCornerDiverTopRightShotDownLeftPool[3];
extern BulletSlot gCornerDiverTopRightShotDownRightPool[3];
extern BulletSlot gCornerDiverTopRightShotDownLeftWidePool[3];
extern BulletSlot gCornerDiverTopRightShotDownRightWidePool[3];

// Operations of every pool: Fire, Move, Draw.
// DiagonalCrosserLeft.
void DiagonalCrosserLeftShotDownFire();
// Move and Draw are needed after the firing window has closed too, since bullets fired in its last
// frames are still falling.
void DiagonalCrosserLeftShotDownMove();
void DiagonalCrosserLeftShotDownDraw();
// A direction has its own Fire, so a timetable can open its window apart from the other directions
// of the same enemy.
void DiagonalCrosserLeftShotDownLeftFire();
void DiagonalCrosserLeftShotDownLeftMove();
void DiagonalCrosserLeftShotDownLeftDraw();
void DiagonalCrosserLeftShotDownRightFire();
void DiagonalCrosserLeftShotDownRightMove();
void DiagonalCrosserLeftShotDownRightDraw();

// DiagonalCrosserRight.
void DiagonalCrosserRightShotDownFire();
void DiagonalCrosserRightShotDownMove();
void DiagonalCrosserRightShotDownDraw();
void DiagonalCrosserRightShotDownLeftFire();
void DiagonalCrosserRightShotDownLeftMove();
void DiagonalCrosserRightShotDownLeftDraw();
void DiagonalCrosserRightShotDownRightFire();
void DiagonalCrosserRightShotDownRightMove();
void DiagonalCrosserRightShotDownRightDraw();

// Zak9Faller.
void Zak9FallerShotDownFire();
void Zak9FallerShotDownMove();
void Zak9FallerShotDownDraw();
void Zak9FallerShotDownLeftFire();
void Zak9FallerShotDownLeftMove();
void Zak9FallerShotDownLeftDraw();
void Zak9FallerShotDownRightFire();
void Zak9FallerShotDownRightMove();
void Zak9FallerShotDownRightDraw();
// The wide directions are started by calls of their own; leaving out the two wide Fire calls
// reduces the volley to three bullets.
void Zak9FallerShotDownLeftWideFire();
void Zak9FallerShotDownLeftWideMove();
void Zak9FallerShotDownLeftWideDraw();
void Zak9FallerShotDownRightWideFire();
void Zak9FallerShotDownRightWideMove();
void Zak9FallerShotDownRightWideDraw();

// SideCrosserLeft.
void SideCrosserLeftShotDownFire();
void SideCrosserLeftShotDownMove();
void SideCrosserLeftShotDownDraw();
void SideCrosserLeftShotDownLeftFire();
void SideCrosserLeftShotDownLeftMove();
void SideCrosserLeftShotDownLeftDraw();
void SideCrosserLeftShotDownRightFire();
void SideCrosserLeftShotDownRightMove();
void SideCrosserLeftShotDownRightDraw();

// SideCrosserRight.
void SideCrosserRightShotDownFire();
void SideCrosserRightShotDownMove();
void SideCrosserRightShotDownDraw();
void SideCrosserRightShotDownLeftFire();
void SideCrosserRightShotDownLeftMove();
void SideCrosserRightShotDownLeftDraw();
void SideCrosserRightShotDownRightFire();
void SideCrosserRightShotDownRightMove();
void SideCrosserRightShotDownRightDraw();

// FallerTall.
void FallerTallShotDownFire();
// This also tests the ship, so skipping it for a frame skips both the fall and the hits of this
// direction.
void FallerTallShotDownMove();
void FallerTallShotDownDraw();
void FallerTallShotDownLeftFire();
void FallerTallShotDownLeftMove();
void FallerTallShotDownLeftDraw();
void FallerTallShotDownRightFire();
void FallerTallShotDownRightMove();
void FallerTallShotDownRightDraw();

// FallerWide.
void FallerWideShotDownFire();
void FallerWideShotDownMove();
void FallerWideShotDownDraw();
void FallerWideShotDownLeftFire();
void FallerWideShotDownLeftMove();
void FallerWideShotDownLeftDraw();
void FallerWideShotDownRightFire();
void FallerWideShotDownRightMove();
void FallerWideShotDownRightDraw();
void FallerWideShotDownLeftWideFire();
void FallerWideShotDownLeftWideMove();
void FallerWideShotDownLeftWideDraw();
void FallerWideShotDownRightWideFire();
void FallerWideShotDownRightWideMove();
void FallerWideShotDownRightWideDraw();

// Zak51DiverLeft.
void Zak51DiverLeftShotDownFire();
// A call covers both records of the pool, so it is made once for the pool in a frame and not once
// for each enemy; a second call would move the bullets twice.
void Zak51DiverLeftShotDownMove();
void Zak51DiverLeftShotDownDraw();
void Zak51DiverLeftShotDownLeftFire();
void Zak51DiverLeftShotDownLeftMove();
void Zak51DiverLeftShotDownLeftDraw();
void Zak51DiverLeftShotDownRightFire();
void Zak51DiverLeftShotDownRightMove();
void Zak51DiverLeftShotDownRightDraw();
void Zak51DiverLeftShotDownLeftWideFire();
void Zak51DiverLeftShotDownLeftWideMove();
void Zak51DiverLeftShotDownLeftWideDraw();
void Zak51DiverLeftShotDownRightWideFire();
void Zak51DiverLeftShotDownRightWideMove();
void Zak51DiverLeftShotDownRightWideDraw();

// Zak51DiverRight.
void Zak51DiverRightShotDownFire();
void Zak51DiverRightShotDownMove();
void Zak51DiverRightShotDownDraw();
void Zak51DiverRightShotDownLeftFire();
void Zak51DiverRightShotDownLeftMove();
void Zak51DiverRightShotDownLeftDraw();
void Zak51DiverRightShotDownRightFire();
void Zak51DiverRightShotDownRightMove();
void Zak51DiverRightShotDownRightDraw();
void Zak51DiverRightShotDownLeftWideFire();
void Zak51DiverRightShotDownLeftWideMove();
void Zak51DiverRightShotDownLeftWideDraw();
void Zak51DiverRightShotDownRightWideFire();
void Zak51DiverRightShotDownRightWideMove();
void Zak51DiverRightShotDownRightWideDraw();

// CornerDiverTopLeft.
void CornerDiverTopLeftShotDownFire();
// Works on two records, where the function of the same role for the top right twin works on three.
void CornerDiverTopLeftShotDownMove();
void CornerDiverTopLeftShotDownDraw();
void CornerDiverTopLeftShotDownLeftFire();
void CornerDiverTopLeftShotDownLeftMove();
void CornerDiverTopLeftShotDownLeftDraw();
void CornerDiverTopLeftShotDownRightFire();
void CornerDiverTopLeftShotDownRightMove();
void CornerDiverTopLeftShotDownRightDraw();
void CornerDiverTopLeftShotDownLeftWideFire();
void CornerDiverTopLeftShotDownLeftWideMove();
void CornerDiverTopLeftShotDownLeftWideDraw();
void CornerDiverTopLeftShotDownRightWideFire();
void CornerDiverTopLeftShotDownRightWideMove();
void CornerDiverTopLeftShotDownRightWideDraw();

// CornerDiverTopRight.
void CornerDiverTopRightShotDownFire();
void CornerDiverTopRightShotDownMove();
void CornerDiverTopRightShotDownDraw();
void CornerDiverTopRightShotDownLeftFire();
void CornerDiverTopRightShotDownLeftMove();
void CornerDiverTopRightShotDownLeftDraw();
void CornerDiverTopRightShotDownRightFire();
void CornerDiverTopRightShotDownRightMove();
void CornerDiverTopRightShotDownRightDraw();
// The last family is a five-way one as well, so its wide calls belong in the same places as the
// three narrow ones.
void CornerDiverTopRightShotDownLeftWideFire();
void CornerDiverTopRightShotDownLeftWideMove();
void CornerDiverTopRightShotDownLeftWideDraw();
void CornerDiverTopRightShotDownRightWideFire();
void CornerDiverTopRightShotDownRightWideMove();
void CornerDiverTopRightShotDownRightWideDraw();
