#include "bosses/core.h"

#include "engine/sound/sound.h"
#include "game/assets.h"

BossState<5> gBoss1 = {};
BossState<9> gBoss2 = {};
BossState<9> gBoss3 = {};

namespace {

template <std::size_t N>
void BossHit(BossState<N>& boss) {
  boss.hitFlag = 1;
  gvSound::Play(gSndBOM, -1);
}

}  // namespace

void Boss1Hit() { BossHit(gBoss1); }
void Boss2Hit() { BossHit(gBoss2); }
void Boss3Hit() { BossHit(gBoss3); }
