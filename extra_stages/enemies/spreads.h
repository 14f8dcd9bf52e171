#pragma once
// The diagonal crossers' five-way spreads (five volleys of five) and Zak9Faller's clusters
// (group i of five fired from faller record i).
#include "enemies/records.h"

// Spreads.
extern AimedBulletSlot gDiagonalCrosserLeftSpread5Pool[25];
extern AimedBulletSlot gDiagonalCrosserRightSpread5Pool[25];

// Clusters.
extern BulletSlot gZak9FallerClusterDownPool[15];
extern BulletSlot gZak9FallerClusterDownLeftPool[15];
extern BulletSlot gZak9FallerClusterDownRightPool[15];
extern BulletSlot gZak9FallerClusterDownLeftWidePool[15];
extern BulletSlot gZak9FallerClusterDownRightWidePool[15];
