/*
 * Owns the gunship records and their bullet pools, and raises a ship's hit flag on request.
 */
#include "enemies/gunships.h"

EnemySlot gGunshipA = {};
EnemySlot gGunshipB = {};
EnemySlot gLaserGunshipA = {};
HeavyEnemySlot gLaserGunshipB = {};

AimedBulletSlot gGunshipASpread5Pool[25] = {};
AimedBulletSlot gGunshipBSpread5Pool[25] = {};
AimedBulletSlot gGunshipBSpread5LeftPool[25] = {};
AimedBulletSlot gGunshipBSpread5RightPool[25] = {};
AimedBulletSlot gLaserGunshipASpread5Pool[25] = {};
AimedBulletSlot gLaserGunshipARing12Pool[120] = {};

BulletSlot gGunshipBTwinDropPool[20] = {};
BulletSlot gGunshipBSplitDropPool[20] = {};
BulletSlot gLaserGunshipATwinDropPool[20] = {};
BulletSlot gLaserGunshipASplitDropPool[20] = {};
// Unlike the paired drops, this pool has room for just four bullets.
BulletSlot gLaserGunshipBFanDrop4Pool[4] = {};

// The setters only raise the flag, so a second call before it is cleared changes nothing.
void GunshipAHit() { gGunshipA.hit = 1; }
void GunshipBHit() { gGunshipB.hit = 1; }
void LaserGunshipAHit() { gLaserGunshipA.hit = 1; }
void LaserGunshipBHit() { gLaserGunshipB.hit = 1; }
