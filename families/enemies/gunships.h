#pragma once
// The four gunships, each a single record, and the volley and drop pools they fire. A
// Spread5 pool is five volleys of five; the Ring12 pool ten rings of twelve; a drop pool ten
// pairs.
#include "shapes/enemies/records.h"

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

// --- Ships -------------------------------------------------------------------------------
// Spawn brings an idle ship in at the right edge (height first, then speed, from the random
// generator); Move flies it left and parks it past its left limit or the bottom; Draw shows
// the sprite, or while it is hit one step of the 32-frame explosion of eight cells, during
// which the ship flies on.
void GunshipASpawn();
void GunshipAMove();
void GunshipADraw();
void GunshipBSpawn();
void GunshipBMove();
void GunshipBDraw();
void LaserGunshipASpawn();
void LaserGunshipAMove();
void LaserGunshipADraw();
void LaserGunshipBSpawn();
void LaserGunshipBMove();
void LaserGunshipBDraw();

// --- Volleys -----------------------------------------------------------------------------
// Fire launches one bullet of a five-way spread (slot `first` to `first` + 4 leave at -24,
// -12, 0, +12 and +24 degrees around the line to the ship) or of a ring of twelve; a slot
// still in flight does nothing. Schedule ticks the pool's clock and fires the groups due;
// Move flies the active bullets, parks them outside the field or under a bomb and ends the
// ship on contact; Draw shows every slot, parked ones too, and steps its animation.
void GunshipASpread5Fire(int slot, int first);
void GunshipASpread5Schedule();
void GunshipASpread5Move();
void GunshipASpread5Draw();
void GunshipBSpread5Fire(int slot, int first);
void GunshipBSpread5Schedule();
void GunshipBSpread5Move();
void GunshipBSpread5Draw();
void GunshipBSpread5LeftFire(int slot, int first);
void GunshipBSpread5LeftSchedule();
void GunshipBSpread5LeftMove();
void GunshipBSpread5LeftDraw();
void GunshipBSpread5RightFire(int slot, int first);
void GunshipBSpread5RightSchedule();
void GunshipBSpread5RightMove();
void GunshipBSpread5RightDraw();
void LaserGunshipASpread5Fire(int slot, int first);
void LaserGunshipASpread5Schedule();
void LaserGunshipASpread5Move();
void LaserGunshipASpread5Draw();
void LaserGunshipARing12Fire(int slot);
void LaserGunshipARing12Schedule();
void LaserGunshipARing12Move();
void LaserGunshipARing12Draw();

// --- Drops -------------------------------------------------------------------------------
// Records 2k and 2k + 1 form pair k. Fire starts one record of a pair and places both side
// by side under the ship; Schedule fires pairs 0 to 7 on their ticks of a 150-call clock
// (pairs 8 and 9 have no tick); Move lets the active drops fall (split drops also drift
// apart, parked ones included), parks them past the bottom or under a bomb and ends the ship
// on contact; Draw shows all twenty records.
void GunshipBTwinDropFire(int slot, int pairFirst);
void GunshipBTwinDropSchedule();
void GunshipBTwinDropMove();
void GunshipBTwinDropDraw();
void GunshipBSplitDropFire(int slot, int pairFirst);
void GunshipBSplitDropSchedule();
void GunshipBSplitDropMove();
void GunshipBSplitDropDraw();
void LaserGunshipATwinDropFire(int slot, int pairFirst);
void LaserGunshipATwinDropSchedule();
void LaserGunshipATwinDropMove();
void LaserGunshipATwinDropDraw();
void LaserGunshipASplitDropFire(int slot, int pairFirst);
void LaserGunshipASplitDropSchedule();
void LaserGunshipASplitDropMove();
void LaserGunshipASplitDropDraw();

// The four-bullet drop of the second laser gunship: Fire starts each idle record and, each
// time it starts one, places all four under the ship; Move lets the active ones fall; Draw
// shows all four, animated.
void LaserGunshipBFanDrop4Fire();
void LaserGunshipBFanDrop4Move();
void LaserGunshipBFanDrop4Draw();
