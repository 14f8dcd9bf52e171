/*
 * Provides storage for the diagonal crossers' spreads and the fallers' clusters.
 */
#include "extra_stages/enemies/spreads.h"

AimedBulletSlot gDiagonalCrosserLeftSpread5Pool[25] = {};
AimedBulletSlot gDiagonalCrosserRightSpread5Pool[25] = {};

// Three fallers times five bullets; resize with gZak9FallerPool.
BulletSlot gZak9FallerClusterDownPool[15] = {};
BulletSlot gZak9FallerClusterDownLeftPool[15] = {};
BulletSlot gZak9FallerClusterDownRightPool[15] = {};
BulletSlot gZak9FallerClusterDownLeftWidePool[15] = {};
BulletSlot gZak9FallerClusterDownRightWidePool[15] = {};
