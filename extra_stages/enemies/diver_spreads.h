#pragma once
// The further down spreads of the edge divers (five ways each) and the fifth direction of
// the left wave diver.
#include "enemies/records.h"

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
