#pragma once
// The side-entry, swooping and rising formations, with the side-entry aimed shots and the
// swoops' line bursts.
#include "shapes/enemies/records.h"

// Formation pools.
extern WaveEnemySlot gSideEntryLeftHigh[5];
extern WaveEnemySlot gSideEntryRightHigh[5];
extern WaveEnemySlot gSideEntryLeftLow[5];
extern WaveEnemySlot gSideEntryRightLow[5];
extern WaveEnemySlot gZak4SwoopLeft[5];
extern WaveEnemySlot gZak4SwoopRight[5];
extern WaveEnemySlot gZak4RiserLeft[5];
extern WaveEnemySlot gZak4RiserRight[5];

// The same pools under the names the hit target list gives them.
inline constexpr auto& gSideEntryLeftHighPool = gSideEntryLeftHigh;
inline constexpr auto& gSideEntryRightHighPool = gSideEntryRightHigh;
inline constexpr auto& gSideEntryLeftLowPool = gSideEntryLeftLow;
inline constexpr auto& gSideEntryRightLowPool = gSideEntryRightLow;
inline constexpr auto& gZak4SwoopLeftPool = gZak4SwoopLeft;
inline constexpr auto& gZak4SwoopRightPool = gZak4SwoopRight;
inline constexpr auto& gZak4RiserLeftPool = gZak4RiserLeft;
inline constexpr auto& gZak4RiserRightPool = gZak4RiserRight;

// Each family: Schedule, called by the stage scene every frame of its window, advances the
// five slots' counts and sends each free slot in at its count (Spawn, called only by the
// Schedule); Move flies the phase-band path, fires in the firing bands and parks the records
// that leave the family's bounds; Draw shows the sprite or one step of the explosion.
//
// SideEntryLeftHigh, SideEntryRightHigh: enter level at y 100 from the left or right edge,
// turn downward and drop away, firing aimed shots in their second band.
void SideEntryLeftHighSchedule();
void SideEntryLeftHighSpawn(int k);
void SideEntryLeftHighMove();
void SideEntryLeftHighDraw();
void SideEntryRightHighSchedule();
void SideEntryRightHighSpawn(int k);
void SideEntryRightHighMove();
void SideEntryRightHighDraw();
// SideEntryLeftLow, SideEntryRightLow: enter level at y 240 and turn upward; they fire only
// at the higher fire level or with the fire boost.
void SideEntryLeftLowSchedule();
void SideEntryLeftLowSpawn(int k);
void SideEntryLeftLowMove();
void SideEntryLeftLowDraw();
void SideEntryRightLowSchedule();
void SideEntryRightLowSpawn(int k);
void SideEntryRightLowMove();
void SideEntryRightLowDraw();
// Zak4SwoopLeft, Zak4SwoopRight: drop in from above the top edge firing their line bursts,
// bend toward the far side and run level; an entering slot starts its own count again.
void Zak4SwoopLeftSchedule();
void Zak4SwoopLeftSpawn(int k);
void Zak4SwoopLeftMove();
void Zak4SwoopLeftDraw();
void Zak4SwoopRightSchedule();
void Zak4SwoopRightSpawn(int k);
void Zak4SwoopRightMove();
void Zak4SwoopRightDraw();
// Zak4RiserLeft, Zak4RiserRight: shoot up from the bottom edge, bend sideways and run level,
// without firing.
void Zak4RiserLeftSchedule();
void Zak4RiserLeftSpawn(int k);
void Zak4RiserLeftMove();
void Zak4RiserLeftDraw();
void Zak4RiserRightSchedule();
void Zak4RiserRightSpawn(int k);
void Zak4RiserRightMove();
void Zak4RiserRightDraw();

// Hit setters, called by the hit passes with the slot a shot overlaps: the record's hit flag
// := 1. SideEntryRightLowHit also sounds the explosion on every call, so that formation
// sounds once more for every shot or bomb shot over one of its enemies in a frame.
void SideEntryLeftHighHit(int i);
void SideEntryRightHighHit(int i);
void SideEntryLeftLowHit(int i);
void SideEntryRightLowHit(int i);
void Zak4SwoopLeftHit(int i);
void Zak4SwoopRightHit(int i);
void Zak4RiserLeftHit(int i);
void Zak4RiserRightHit(int i);

// Aimed shots of the side entries.
extern AimedBulletSlot gSideEntryLeftHighAimedShotPool[5];
extern AimedBulletSlot gSideEntryRightHighAimedShotPool[5];
extern AimedBulletSlot gSideEntryLeftLowAimedShotPool[5];
extern AimedBulletSlot gSideEntryRightLowAimedShotPool[5];
// Fire (called by the family's Move) fills every free shot slot from its own formation slot,
// in play or parked; Move flies, parks and tests the ship; Draw shows the active shots.
void SideEntryLeftHighAimedShotFire();
void SideEntryLeftHighAimedShotMove();
void SideEntryLeftHighAimedShotDraw();
void SideEntryRightHighAimedShotFire();
void SideEntryRightHighAimedShotMove();
void SideEntryRightHighAimedShotDraw();
void SideEntryLeftLowAimedShotFire();
void SideEntryLeftLowAimedShotMove();
void SideEntryLeftLowAimedShotDraw();
void SideEntryRightLowAimedShotFire();
void SideEntryRightLowAimedShotMove();
void SideEntryRightLowAimedShotDraw();

// Line bursts of the swoops.
extern AimedBulletSlot gZak4SwoopLeftLineBurst4Pool[4];
extern AimedBulletSlot gZak4SwoopLeftLineBurst5Pool[5];
extern AimedBulletSlot gZak4SwoopRightLineBurst4Pool[4];
extern AimedBulletSlot gZak4SwoopRightLineBurst5Pool[5];
// Fire (called by the family's Move) refills the burst's free slots from its origin record;
// Move flies, parks and tests the ship; Draw shows and animates every slot.
void Zak4SwoopLeftLineBurst4Fire();
void Zak4SwoopLeftLineBurst4Move();
void Zak4SwoopLeftLineBurst4Draw();
void Zak4SwoopLeftLineBurst5Fire();
void Zak4SwoopLeftLineBurst5Move();
void Zak4SwoopLeftLineBurst5Draw();
void Zak4SwoopRightLineBurst4Fire();
void Zak4SwoopRightLineBurst4Move();
void Zak4SwoopRightLineBurst4Draw();
void Zak4SwoopRightLineBurst5Fire();
void Zak4SwoopRightLineBurst5Move();
void Zak4SwoopRightLineBurst5Draw();
