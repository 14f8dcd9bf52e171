/*
 * Runs the shared parts of a stage frame: spawn windows are matched against a stage clock, a heavy
 * enemy's attack follows its own clock, and the tail moves the ship before the hit passes run. The
 * scene owns the tables and passes them in with the clock.
 */
#include "game/stage.h"

#include "collision/bomb_shot_pass.h"
#include "collision/player_shot_pass.h"
#include "engine/midi/midi.h"
#include "game/bomb.h"
#include "game/play_state.h"
#include "game/player.h"
#include "game/power_up.h"

void RunStageWindows(std::span<const StageWindow> windows, float clock) {
  for (const StageWindow& window : windows) {
    if (!ClockInside(window.from, window.to, clock)) continue;
    for (StageCall call : window.calls) {
      if (call) call();
    }
  }
}

void RunItemWindows(std::span<const ItemWindow> windows, float clock) {
  for (const ItemWindow& window : windows) {
    if (window.from <= clock && clock <= window.to) PowerUpSpawn();
  }
}

const ItemWindow kLateStageItemWindows[5] = {
    {20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050},
};

const ClockRange kHeavyLaserRangesShortOpening[8] = {
    {10, 20}, {100, 110}, {250, 270}, {320, 350}, {500, 550}, {650, 700}, {900, 1000}, {1200, 1400},
};
const ClockRange kHeavyLaserRangesLongOpening[8] = {
    {10, 90}, {100, 110}, {250, 270}, {320, 350}, {500, 550}, {650, 700}, {900, 1000}, {1200, 1400},
};

bool RunHeavyAttack(HeavyEnemySlot& heavy, std::span<const ClockRange> ranges, int32_t wrapAt,
                    StageCall schedule) {
  if (!(heavy.hit == 0 && 20 < heavy.hitPoints && heavy.hitPoints < 250)) return false;
  heavy.attackClock += 1;
  for (const ClockRange& range : ranges) {
    if (range.from <= heavy.attackClock && heavy.attackClock <= range.to) schedule();
  }
  // The next counted call brings the clock to 10, where the first range of both heavy laser tables
  // begins, so the attack cycle starts over.
  if (heavy.attackClock >= wrapAt) heavy.attackClock = 9;
  return true;
}

void StageFrameCount(const char* music) {
  gSceneFrame += 1;
  // The test follows the increment, so a count reset to 0 starts the music on the next call.
  if (gSceneFrame == 1) gvMidi::Play(music, 1);
  if (gSceneFrame >= 10009999) gSceneFrame = 0;
}

void StageFrameTail() {
  PlayerMove();
  if (gBombActive == 1) BombSchedule();
  BombShotsCollide();
  PlayerShotsCollide();
}
