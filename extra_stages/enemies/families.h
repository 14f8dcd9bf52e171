#pragma once
// The straight-line enemy families of the extra stages. They fly in a field 540 pixels
// wide; bullet record i of a down spread belongs to enemy record i.
#include "enemies/records.h"

extern CrosserSlot gDiagonalCrosserLeftPool[3];
extern CrosserSlot gDiagonalCrosserRightPool[3];
extern EnemySlot gZak9FallerPool[3];
extern EnemySlot gSideCrosserLeftPool[3];
extern EnemySlot gSideCrosserRightPool[3];
extern EnemySlot gFallerTallPool[3];
extern EnemySlot gFallerWidePool[3];
extern EnemySlot gZak51DiverLeftPool[2];
extern EnemySlot gZak51DiverRightPool[2];
extern EnemySlot gCornerDiverTopLeftPool[2];
extern EnemySlot gCornerDiverTopRightPool[3];
