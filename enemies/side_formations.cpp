/*
 * Owns the side formations' enemies and shots, and marks single enemies as hit by slot number. The
 * setters reach the arrays through the header's reference names, so a flag set there lands in the
 * very records defined here. One formation also sounds its explosion from its setter.
 */
#include "enemies/side_formations.h"

#include <iterator>

#include "enemies/hit_flag.h"
#include "engine/sound/sound.h"
#include "game/assets.h"

WaveEnemySlot gSideEntryLeftHigh[5] = {};
WaveEnemySlot gSideEntryRightHigh[5] = {};
WaveEnemySlot gSideEntryLeftLow[5] = {};
WaveEnemySlot gSideEntryRightLow[5] = {};
WaveEnemySlot gZak4SwoopLeft[5] = {};
WaveEnemySlot gZak4SwoopRight[5] = {};
WaveEnemySlot gZak4RiserLeft[5] = {};
WaveEnemySlot gZak4RiserRight[5] = {};

AimedBulletSlot gSideEntryLeftHighAimedShotPool[5] = {};
AimedBulletSlot gSideEntryRightHighAimedShotPool[5] = {};
AimedBulletSlot gSideEntryLeftLowAimedShotPool[5] = {};
AimedBulletSlot gSideEntryRightLowAimedShotPool[5] = {};

AimedBulletSlot gZak4SwoopLeftLineBurst4Pool[4] = {};
AimedBulletSlot gZak4SwoopLeftLineBurst5Pool[5] = {};
AimedBulletSlot gZak4SwoopRightLineBurst4Pool[4] = {};
AimedBulletSlot gZak4SwoopRightLineBurst5Pool[5] = {};

void SideEntryLeftHighHit(int i) { SetHitFlag(gSideEntryLeftHighPool, i); }
void SideEntryRightHighHit(int i) { SetHitFlag(gSideEntryRightHighPool, i); }
void SideEntryLeftLowHit(int i) { SetHitFlag(gSideEntryLeftLowPool, i); }
void SideEntryRightLowHit(int i) {
  // Slots 0 to 4 pass. Any other index leaves before both the flag and the sound, so a bad slot is
  // silent too.
  if (i < 0 || i >= static_cast<int>(std::size(gSideEntryRightLowPool))) return;
  gSideEntryRightLowPool[i].hit = 1;
  // Played without looking at the old flag, so a slot that is already hit sounds again.
  gvSound::Play(gSndBOM, -1);
}
void Zak4SwoopLeftHit(int i) { SetHitFlag(gZak4SwoopLeftPool, i); }
void Zak4SwoopRightHit(int i) { SetHitFlag(gZak4SwoopRightPool, i); }
void Zak4RiserLeftHit(int i) { SetHitFlag(gZak4RiserLeftPool, i); }
void Zak4RiserRightHit(int i) { SetHitFlag(gZak4RiserRightPool, i); }
