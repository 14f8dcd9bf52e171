/*
 * Declares the bullet storage that the extra stages' enemies use for shots fired downwards. The
 * record index ties a bullet to its enemy: bullet i in each of a family's pools belongs to enemy
 * i, so one enemy has one bullet per direction in flight. Each length therefore has to equal that
 * of the enemy pool in families.h, and an enemy pool that grows needs all its spread pools to grow
 * with it.
 */
#pragma once
// The down spreads of the extra stages' families: one pool per direction of a three- or
// five-way spread, as many records as the family's enemy pool.
#include "enemies/records.h"

// DiagonalCrosserLeft.
extern BulletSlot gDiagonalCrosserLeftShotDownPool[3];
extern BulletSlot gDiagonalCrosserLeftShotDownLeftPool[3];
extern BulletSlot gDiagonalCrosserLeftShotDownRightPool[3];

// DiagonalCrosserRight.
extern BulletSlot gDiagonalCrosserRightShotDownPool[3];
extern BulletSlot gDiagonalCrosserRightShotDownLeftPool[3];
extern BulletSlot gDiagonalCrosserRightShotDownRightPool[3];

// Zak9Faller.
extern BulletSlot gZak9FallerShotDownPool[3];
// Five directions, so a full spread from the three fallers takes 15 records, one in each pool per
// faller.
extern BulletSlot gZak9FallerShotDownLeftPool[3];
extern BulletSlot gZak9FallerShotDownRightPool[3];
extern BulletSlot gZak9FallerShotDownLeftWidePool[3];
extern BulletSlot gZak9FallerShotDownRightWidePool[3];

// SideCrosserLeft.
extern BulletSlot gSideCrosserLeftShotDownPool[3];
extern BulletSlot gSideCrosserLeftShotDownLeftPool[3];
extern BulletSlot gSideCrosserLeftShotDownRightPool[3];

// SideCrosserRight.
extern BulletSlot gSideCrosserRightShotDownPool[3];
extern BulletSlot gSideCrosserRightShotDownLeftPool[3];
extern BulletSlot gSideCrosserRightShotDownRightPool[3];

// FallerTall.
extern BulletSlot gFallerTallShotDownPool[3];
extern BulletSlot gFallerTallShotDownLeftPool[3];
extern BulletSlot gFallerTallShotDownRightPool[3];

// FallerWide.
extern BulletSlot gFallerWideShotDownPool[3];
extern BulletSlot gFallerWideShotDownLeftPool[3];
extern BulletSlot gFallerWideShotDownRightPool[3];
extern BulletSlot gFallerWideShotDownLeftWidePool[3];
extern BulletSlot gFallerWideShotDownRightWidePool[3];

// Zak51DiverLeft.
extern BulletSlot gZak51DiverLeftShotDownPool[2];
// Two records per direction, because gZak51DiverLeftPool holds two enemies; index 2 would be past
// the end.
extern BulletSlot gZak51DiverLeftShotDownLeftPool[2];
extern BulletSlot gZak51DiverLeftShotDownRightPool[2];
extern BulletSlot gZak51DiverLeftShotDownLeftWidePool[2];
extern BulletSlot gZak51DiverLeftShotDownRightWidePool[2];

// Zak51DiverRight.
extern BulletSlot gZak51DiverRightShotDownPool[2];
extern BulletSlot gZak51DiverRightShotDownLeftPool[2];
extern BulletSlot gZak51DiverRightShotDownRightPool[2];
extern BulletSlot gZak51DiverRightShotDownLeftWidePool[2];
extern BulletSlot gZak51DiverRightShotDownRightWidePool[2];

// CornerDiverTopLeft.
extern BulletSlot gCornerDiverTopLeftShotDownPool[2];
extern BulletSlot gCornerDiverTopLeftShotDownLeftPool[2];
extern BulletSlot gCornerDiverTopLeftShotDownRightPool[2];
extern BulletSlot gCornerDiverTopLeftShotDownLeftWidePool[2];
extern BulletSlot gCornerDiverTopLeftShotDownRightWidePool[2];

// CornerDiverTopRight.
extern BulletSlot gCornerDiverTopRightShotDownPool[3];
// Three records here against two for CornerDiverTopLeft, following the two enemy pools, so a loop
// bound can't be shared between the two corners.
extern BulletSlot gCornerDiverTopRightShotDownLeftPool[3];
extern BulletSlot gCornerDiverTopRightShotDownRightPool[3];
extern BulletSlot gCornerDiverTopRightShotDownLeftWidePool[3];
extern BulletSlot gCornerDiverTopRightShotDownRightWidePool[3];
