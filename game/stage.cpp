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
    if (!(window.from < clock && clock < window.to)) continue;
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

void StageFrameCount(const char* music) {
  gSceneFrame += 1;
  if (gSceneFrame == 1) gvMidi::Play(music, 1);
  if (gSceneFrame >= 10009999) gSceneFrame = 0;
}

void StageFrameTail() {
  PlayerMove();
  if (gBombActive == 1) BombSchedule();
  BombShotsCollide();
  PlayerShotsCollide();
}
