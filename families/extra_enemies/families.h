#pragma once
// The straight-line enemy families of the extra stages. They fly in a field 540 pixels
// wide; bullet record i of a down spread belongs to enemy record i.
#include "shapes/enemies/records.h"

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

// Sprite pictures of the crossers and the two fallers. No asset is loaded into them, so they
// stay engine object 0, which holds nothing to draw.
extern int gImgDiagonalCrosser;
extern int gImgSideCrosser;
extern int gImgFallerTall;
extern int gImgFallerWide;

// The single flame of most extra-stage families: cell f of gImgZBAK2B at the corner, added
// while the blend explosions are on, plainly blitted while they are off, and not drawn at all
// for any other switch value (the explosion still runs its frames).
void FlameBlast(int x, int y, int f);

// Spawn fills every free record of the pool with its entry point and speeds (random values
// drawn record by record); Move flies the records in play and parks every record past the
// family's bounds; Draw shows the sprite or one step of the explosion of a hit record.
void DiagonalCrosserLeftSpawn();
void DiagonalCrosserLeftMove();
void DiagonalCrosserLeftDraw();
void DiagonalCrosserRightSpawn();
void DiagonalCrosserRightMove();
void DiagonalCrosserRightDraw();
void Zak9FallerSpawn();
void Zak9FallerMove();
void Zak9FallerDraw();
void SideCrosserLeftSpawn();
void SideCrosserLeftMove();
void SideCrosserLeftDraw();
void SideCrosserRightSpawn();
void SideCrosserRightMove();
void SideCrosserRightDraw();
void FallerTallSpawn();
void FallerTallMove();
void FallerTallDraw();
void FallerWideSpawn();
void FallerWideMove();
void FallerWideDraw();
void Zak51DiverLeftSpawn();
void Zak51DiverLeftMove();
void Zak51DiverLeftDraw();
void Zak51DiverRightSpawn();
void Zak51DiverRightMove();
void Zak51DiverRightDraw();
void CornerDiverTopLeftSpawn();
void CornerDiverTopLeftMove();
void CornerDiverTopLeftDraw();
void CornerDiverTopRightSpawn();
void CornerDiverTopRightMove();
void CornerDiverTopRightDraw();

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
