#pragma once
// The diagonal crossers' five-way spreads (five volleys of five) and Zak9Faller's clusters
// (group i of five fired from faller record i).
//
// A spread volley leaves 32 px right of and 40 px below record 0 of its crosser family, fanned
// 12 degrees apart about the aim at the ship, each volley on its own tick of a 250-call cycle;
// its bullets fly at 180 px/s and leave the field past x 640 or -16, y 480 or -16.
// A cluster gives each faller a column of five bullets falling at 140 to 220 px/s, straight
// down or drifting sideways; they leave above the top edge or below y 480.
// Every bullet vanishes under a bomb and tests the ship itself on every move.
#include "shapes/enemies/records.h"

// Spreads.
extern AimedBulletSlot gDiagonalCrosserLeftSpread5Pool[25];
extern AimedBulletSlot gDiagonalCrosserRightSpread5Pool[25];

// Clusters.
extern BulletSlot gZak9FallerClusterDownPool[15];
extern BulletSlot gZak9FallerClusterDownLeftPool[15];
extern BulletSlot gZak9FallerClusterDownRightPool[15];
extern BulletSlot gZak9FallerClusterDownLeftWidePool[15];
extern BulletSlot gZak9FallerClusterDownRightWidePool[15];

// Spread operations. Fire advances the volley clock by one call and fires the volley due.
void DiagonalCrosserLeftSpread5Fire();
void DiagonalCrosserLeftSpread5Move();
void DiagonalCrosserLeftSpread5Draw();
void DiagonalCrosserRightSpread5Fire();
void DiagonalCrosserRightSpread5Move();
void DiagonalCrosserRightSpread5Draw();

// Cluster operations. Fire starts every free member of every faller's group.
void Zak9FallerClusterDownFire();
void Zak9FallerClusterDownMove();
void Zak9FallerClusterDownDraw();
void Zak9FallerClusterDownLeftFire();
void Zak9FallerClusterDownLeftMove();
void Zak9FallerClusterDownLeftDraw();
void Zak9FallerClusterDownRightFire();
void Zak9FallerClusterDownRightMove();
void Zak9FallerClusterDownRightDraw();
void Zak9FallerClusterDownLeftWideFire();
void Zak9FallerClusterDownLeftWideMove();
void Zak9FallerClusterDownLeftWideDraw();
void Zak9FallerClusterDownRightWideFire();
void Zak9FallerClusterDownRightWideMove();
void Zak9FallerClusterDownRightWideDraw();
