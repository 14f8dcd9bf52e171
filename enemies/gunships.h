#pragma once
// The four gunships, each a single record, and the volley and drop pools they fire. A
// Spread5 pool is five volleys of five; the Ring12 pool ten rings of twelve; a drop pool ten
// pairs.
#include "enemies/records.h"

// The ships.
extern EnemySlot gGunshipA;
extern EnemySlot gGunshipB;
extern EnemySlot gLaserGunshipA;
extern HeavyEnemySlot gLaserGunshipB;  // uses no hit points

// Hit setters of the four ships, called by the hit passes: hit := 1.
void GunshipAHit();
void GunshipBHit();
void LaserGunshipAHit();
void LaserGunshipBHit();

// Volleys.
extern AimedBulletSlot gGunshipASpread5Pool[25];
extern AimedBulletSlot gGunshipBSpread5Pool[25];
extern AimedBulletSlot gGunshipBSpread5LeftPool[25];
extern AimedBulletSlot gGunshipBSpread5RightPool[25];
extern AimedBulletSlot gLaserGunshipASpread5Pool[25];
extern AimedBulletSlot gLaserGunshipARing12Pool[120];

// Drops.
extern BulletSlot gGunshipBTwinDropPool[20];
extern BulletSlot gGunshipBSplitDropPool[20];
extern BulletSlot gLaserGunshipATwinDropPool[20];
extern BulletSlot gLaserGunshipASplitDropPool[20];
extern BulletSlot gLaserGunshipBFanDrop4Pool[4];
