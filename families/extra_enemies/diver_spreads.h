#pragma once
// The further down spreads of the edge divers (five ways each) and the fifth direction of
// the left wave diver. They work as the extra stages' down spreads do, with fixed speeds, and
// fly on through a bomb; no stage fires them, so their records stay parked.
#include "shapes/enemies/records.h"

// EdgeDiverLeft.
extern BulletSlot gEdgeDiverLeftShotDownPool[2];
extern BulletSlot gEdgeDiverLeftShotDownLeftPool[2];
extern BulletSlot gEdgeDiverLeftShotDownRightPool[2];
extern BulletSlot gEdgeDiverLeftShotDownLeftWidePool[2];
extern BulletSlot gEdgeDiverLeftShotDownRightWidePool[2];

// EdgeDiverRight.
extern BulletSlot gEdgeDiverRightShotDownPool[2];
extern BulletSlot gEdgeDiverRightShotDownLeftPool[2];
extern BulletSlot gEdgeDiverRightShotDownRightPool[2];
extern BulletSlot gEdgeDiverRightShotDownLeftWidePool[2];
extern BulletSlot gEdgeDiverRightShotDownRightWidePool[2];

// WaveDiverLeft.
extern BulletSlot gWaveDiverLeftShotDownRightWidePool[5];

// Operations of every pool: Fire, Move, Draw.
// EdgeDiverLeft.
void EdgeDiverLeftShotDownFire();
void EdgeDiverLeftShotDownMove();
void EdgeDiverLeftShotDownDraw();
void EdgeDiverLeftShotDownLeftFire();
void EdgeDiverLeftShotDownLeftMove();
void EdgeDiverLeftShotDownLeftDraw();
void EdgeDiverLeftShotDownRightFire();
void EdgeDiverLeftShotDownRightMove();
void EdgeDiverLeftShotDownRightDraw();
void EdgeDiverLeftShotDownLeftWideFire();
void EdgeDiverLeftShotDownLeftWideMove();
void EdgeDiverLeftShotDownLeftWideDraw();
void EdgeDiverLeftShotDownRightWideFire();
void EdgeDiverLeftShotDownRightWideMove();
void EdgeDiverLeftShotDownRightWideDraw();

// EdgeDiverRight.
void EdgeDiverRightShotDownFire();
void EdgeDiverRightShotDownMove();
void EdgeDiverRightShotDownDraw();
void EdgeDiverRightShotDownLeftFire();
void EdgeDiverRightShotDownLeftMove();
void EdgeDiverRightShotDownLeftDraw();
void EdgeDiverRightShotDownRightFire();
void EdgeDiverRightShotDownRightMove();
void EdgeDiverRightShotDownRightDraw();
void EdgeDiverRightShotDownLeftWideFire();
void EdgeDiverRightShotDownLeftWideMove();
void EdgeDiverRightShotDownLeftWideDraw();
void EdgeDiverRightShotDownRightWideFire();
void EdgeDiverRightShotDownRightWideMove();
void EdgeDiverRightShotDownRightWideDraw();

// WaveDiverLeft.
void WaveDiverLeftShotDownRightWideFire();
void WaveDiverLeftShotDownRightWideMove();
void WaveDiverLeftShotDownRightWideDraw();
