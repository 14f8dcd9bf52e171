/*
 * Defines the bullet pools for the enemies' downward spreads, one pool per enemy and direction. An
 * enemy has either three directions (down, down-left and down-right) or five, with a wide pair
 * added. A pool's length, two or three, limits how many bullets of that direction it can hold at
 * once.
 */
#include "extra_stages/enemies/down_spreads.h"

BulletSlot gDiagonalCrosserLeftShotDownPool[3] = {};
BulletSlot gDiagonalCrosserLeftShotDownLeftPool[3] = {};
BulletSlot gDiagonalCrosserLeftShotDownRightPool[3] = {};

BulletSlot gDiagonalCrosserRightShotDownPool[3] = {};
BulletSlot gDiagonalCrosserRightShotDownLeftPool[3] = {};
BulletSlot gDiagonalCrosserRightShotDownRightPool[3] = {};

BulletSlot gZak9FallerShotDownPool[3] = {};
BulletSlot gZak9FallerShotDownLeftPool[3] = {};
BulletSlot gZak9FallerShotDownRightPool[3] = {};
// The wide pair makes this a five-way spread, so a pass over this enemy's shots has to cover 15
// records in five pools, against nine in three for a crosser.
BulletSlot gZak9FallerShotDownLeftWidePool[3] = {};
BulletSlot gZak9FallerShotDownRightWidePool[3] = {};

BulletSlot gSideCrosserLeftShotDownPool[3] = {};
BulletSlot gSideCrosserLeftShotDownLeftPool[3] = {};
BulletSlot gSideCrosserLeftShotDownRightPool[3] = {};

BulletSlot gSideCrosserRightShotDownPool[3] = {};
BulletSlot gSideCrosserRightShotDownLeftPool[3] = {};
BulletSlot gSideCrosserRightShotDownRightPool[3] = {};

BulletSlot gFallerTallShotDownPool[3] = {};
BulletSlot gFallerTallShotDownLeftPool[3] = {};
BulletSlot gFallerTallShotDownRightPool[3] = {};

BulletSlot gFallerWideShotDownPool[3] = {};
BulletSlot gFallerWideShotDownLeftPool[3] = {};
BulletSlot gFallerWideShotDownRightPool[3] = {};
BulletSlot gFallerWideShotDownLeftWidePool[3] = {};
BulletSlot gFallerWideShotDownRightWidePool[3] = {};

// These pools have two records, so index 2, valid in the pools above, is out of range here.
BulletSlot gZak51DiverLeftShotDownPool[2] = {};
BulletSlot gZak51DiverLeftShotDownLeftPool[2] = {};
BulletSlot gZak51DiverLeftShotDownRightPool[2] = {};
BulletSlot gZak51DiverLeftShotDownLeftWidePool[2] = {};
BulletSlot gZak51DiverLeftShotDownRightWidePool[2] = {};

BulletSlot gZak51DiverRightShotDownPool[2] = {};
BulletSlot gZak51DiverRightShotDownLeftPool[2] = {};
BulletSlot gZak51DiverRightShotDownRightPool[2] = {};
BulletSlot gZak51DiverRightShotDownLeftWidePool[2] = {};
BulletSlot gZak51DiverRightShotDownRightWidePool[2] = {};

BulletSlot gCornerDiverTopLeftShotDownPool[2] = {};
BulletSlot gCornerDiverTopLeftShotDownLeftPool[2] = {};
BulletSlot gCornerDiverTopLeftShotDownRightPool[2] = {};
BulletSlot gCornerDiverTopLeftShotDownLeftWidePool[2] = {};
BulletSlot gCornerDiverTopLeftShotDownRightWidePool[2] = {};

// Three records again, while the top-left counterpart has two: code shared by both corners needs
// the length of the pool it is given.
BulletSlot gCornerDiverTopRightShotDownPool[3] = {};
BulletSlot gCornerDiverTopRightShotDownLeftPool[3] = {};
BulletSlot gCornerDiverTopRightShotDownRightPool[3] = {};
BulletSlot gCornerDiverTopRightShotDownLeftWidePool[3] = {};
BulletSlot gCornerDiverTopRightShotDownRightWidePool[3] = {};
