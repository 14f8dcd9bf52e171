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

// Hit setters, called by the hit passes with the slot a shot overlaps: the record's hit flag
// := 1, nothing else.
void DiagonalCrosserLeftHit(int i);
void DiagonalCrosserRightHit(int i);
void Zak9FallerHit(int i);
void SideCrosserLeftHit(int i);
void SideCrosserRightHit(int i);
void FallerTallHit(int i);
void FallerWideHit(int i);
void Zak51DiverLeftHit(int i);
void Zak51DiverRightHit(int i);
void CornerDiverTopLeftHit(int i);
void CornerDiverTopRightHit(int i);
