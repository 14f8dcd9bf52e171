#include "extra_stages/enemies/families.h"

CrosserSlot gDiagonalCrosserLeftPool[3] = {};
CrosserSlot gDiagonalCrosserRightPool[3] = {};
EnemySlot gZak9FallerPool[3] = {};
EnemySlot gSideCrosserLeftPool[3] = {};
EnemySlot gSideCrosserRightPool[3] = {};
EnemySlot gFallerTallPool[3] = {};
EnemySlot gFallerWidePool[3] = {};
EnemySlot gZak51DiverLeftPool[2] = {};
EnemySlot gZak51DiverRightPool[2] = {};
EnemySlot gCornerDiverTopLeftPool[2] = {};
EnemySlot gCornerDiverTopRightPool[3] = {};
