#include "bosses/defeat.h"

#include <cstddef>
#include <span>

#include "bosses/core.h"
#include "engine/draw/draw.h"
#include "engine/midi/midi.h"
#include "engine/sound/sound.h"
#include "engine/system/convert.h"
#include "engine/system/random.h"
#include "engine/timer/timer.h"
#include "game/app.h"
#include "game/assets.h"
#include "game/play_state.h"
#include "game/reset.h"
#include "game/score.h"

BossExplosionSlot gBoss1SmallBlasts[6] = {};
BossExplosionSlot gBoss1BigBlasts[8] = {};
BossExplosionSlot gBoss2SmallBlasts[6] = {};
BossExplosionSlot gBoss2BigBlasts[8] = {};
BossExplosionSlot gBoss3SmallBlasts[6] = {};
BossExplosionSlot gBoss3BigBlasts[8] = {};

namespace {

// The mode that follows a boss for one course flag.
struct HandOver {
  const int* courseFlag;
  int nextMode;
};

constexpr int kModeStage2 = 3;
constexpr int kModeStage3 = 4;
constexpr int kModeEnding = 10;

// In the order they are tested; the course select sets exactly one flag.
const HandOver kBoss1HandOver[] = {
    {&gCourse1Stage, kModeEnding},
    {&gCourse2Stages, kModeStage2},
    {&gCourse3Stages, kModeStage2},
};
const HandOver kBoss2HandOver[] = {
    {&gCourse2Stages, kModeEnding},
    {&gCourse3Stages, kModeStage3},
};
const HandOver kBoss3HandOver[] = {
    {&gCourse3Stages, kModeEnding},
};

// The area over which a boss's blasts are scattered: W x H from the boss's corner, the big
// blasts shifted 100 px and the small ones 40 px to the left.
struct BlastField {
  int width, height;
};

// A blast set: shown where the last step put it, its cell advanced, then scattered anew with
// one random number for x and then one for y.
template <std::size_t N>
void ScatterBlasts(BossExplosionSlot (&blasts)[N], float bossX, float bossY, int picture,
                   int cellSize, int cells, int shiftLeft, const BlastField& field) {
  for (BossExplosionSlot& b : blasts) {
    const int f = b.frame;
    gvDraw::Blit(Trunc(b.x), Trunc(b.y), picture, cellSize * f, 0, cellSize * f + cellSize,
                 cellSize);
    b.frame += 1;
    if (b.frame > cells - 1) b.frame = 0;
    const int rx = Rand() % field.width;
    b.x = bossX + static_cast<float>(rx) - static_cast<float>(shiftLeft);
    const int ry = Rand() % field.height;
    b.y = bossY + static_cast<float>(ry);
  }
}

template <std::size_t N>
void Defeat(BossState<N>& boss, BossExplosionSlot (&big)[8], BossExplosionSlot (&small)[6],
            const BlastField& field, std::span<const HandOver> handOver) {
  if (boss.hp > 0) return;

  ScatterBlasts(big, boss.x, boss.y, gImgBBAK1, 160, 4, 100, field);
  ScatterBlasts(small, boss.x, boss.y, gImgZBAK1B, 60, 10, 40, field);
  gvSound::Play(gSndBOM, -1);

  boss.defeatTimer += 10 * gFrameSeconds;
  if (20 < boss.defeatTimer && boss.defeatTimer < 60) ScoreAdd(100);
  if (50 < boss.defeatTimer && boss.defeatTimer < 60) gvMidi::Stop();
  if (boss.defeatTimer > 70) {
    // The resets restore the boss's hit points, which ends the sequence. The rest of this
    // stage frame runs on the reset state; the wipe starts from the back buffer as it stands.
    WavePoolsReset();
    BossPoolsReset();
    for (const HandOver& h : handOver) {
      if (*h.courseFlag > 0) ChangeGameMode(h.nextMode, 3, 30);
    }
  }
}

}  // namespace

void Boss1Defeat() {
  Defeat(gBoss1, gBoss1BigBlasts, gBoss1SmallBlasts, {440, 360}, kBoss1HandOver);
}
void Boss2Defeat() {
  Defeat(gBoss2, gBoss2BigBlasts, gBoss2SmallBlasts, {440, 280}, kBoss2HandOver);
}
void Boss3Defeat() {
  Defeat(gBoss3, gBoss3BigBlasts, gBoss3SmallBlasts, {460, 320}, kBoss3HandOver);
}
