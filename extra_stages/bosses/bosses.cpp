/*
 * Holds the state of bosses 4 to 8 and routes their hit setters through one shared helper, so the
 * setters differ only in the block they mark.
 */
#include "extra_stages/bosses/bosses.h"

#include "engine/sound/sound.h"
#include "game/assets.h"

BossState<> gBoss4 = {};
BossState<> gBoss5 = {};
BossState<> gBoss6 = {};
BossState<> gBoss7 = {};
BossState<> gBoss8 = {};

BossExplosionSlot gBoss4SmallBlasts[6] = {};
BossExplosionSlot gBoss4BigBlasts[8] = {};
BossExplosionSlot gBoss5SmallBlasts[6] = {};
BossExplosionSlot gBoss5BigBlasts[8] = {};
BossExplosionSlot gBoss6SmallBlasts[6] = {};
BossExplosionSlot gBoss6BigBlasts[8] = {};
BossExplosionSlot gBoss7SmallBlasts[6] = {};
BossExplosionSlot gBoss7BigBlasts[8] = {};
BossExplosionSlot gBoss8SmallBlasts[6] = {};
BossExplosionSlot gBoss8BigBlasts[8] = {};

BossEntrance gBoss5Entrance = {};
BossEntrance gBoss7FlyBy = {};

namespace {

// The flag is set, not counted: two calls in a row leave hitFlag at 1 but request the sound twice.
// Nothing here lowers it again.
void BossHit(BossState<>& boss) {
  boss.hitFlag = 1;
  gvSound::Play(gSndBOM, -1);
}

}  // namespace

void Boss4Hit() { BossHit(gBoss4); }
void Boss5Hit() { BossHit(gBoss5); }
void Boss6Hit() { BossHit(gBoss6); }
void Boss7Hit() { BossHit(gBoss7); }
void Boss8Hit() { BossHit(gBoss8); }
