#pragma once
// The side-entry, swooping and rising formations, with the side-entry aimed shots and the
// swoops' line bursts.
#include "enemies/records.h"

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

// Line bursts of the swoops.
extern AimedBulletSlot gZak4SwoopLeftLineBurst4Pool[4];
extern AimedBulletSlot gZak4SwoopLeftLineBurst5Pool[5];
extern AimedBulletSlot gZak4SwoopRightLineBurst4Pool[4];
extern AimedBulletSlot gZak4SwoopRightLineBurst5Pool[5];
