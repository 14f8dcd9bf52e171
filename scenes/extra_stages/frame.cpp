#include "scenes/extra_stages/frame.h"

#include "collision/bomb_shot_pass.h"
#include "collision/player_shot_pass.h"
#include "engine/draw/draw.h"
#include "engine/midi/midi.h"
#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "platform/clock.h"
#include "play/background.h"
#include "play/bomb.h"
#include "play/hud.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "scenes/app.h"

void MoveDrawAll(std::span<const PoolCalls> pools) {
  for (const PoolCalls& pool : pools) {
    pool.move();
    pool.draw();
  }
}

void MoveAll(std::span<const PoolCalls> pools) {
  for (const PoolCalls& pool : pools) pool.move();
}

void ExtraContinueAnswer(int bombs) {
  if (gContinuePrompt != 1 || gPaused != 1) return;
  if (gLastKey == 'Y') {
    gPaused = 0;
    gContinuePrompt = 0;
    gBombStock = bombs;
    gLives = 111;
    gScore = 0;
    gPlayerInvincible = 1;
    gPlayerAlive = 1;
  }
  if (gLastKey == 'N') gPaused = 0;
}

void ExtraStagePowerUp() {
  PowerUpDraw();
  PowerUpMove();
  RunItemWindows(kLateStageItemWindows, gStageClock);
}

void RunExtraStageFrame(const ExtraStageFrame& frame) {
  if (gModeEntered != 0 && frame.music) gvMidi::Play(frame.music, 1);
  // Paused: nothing is drawn and no clock runs; only the prompt's answers are looked at.
  if (gPaused != 0) {
    ExtraContinueAnswer(frame.continueBombs);
    return;
  }

  gvDraw::Clear();
  gStageClock += gFrameSeconds * frame.clockRate;
  if (gBackgroundOff == 0) frame.background();
  if (gBackgroundOff == 1) StarFieldUpdate(frame.starsRange, frame.starsMin);
  BombShotDraw();
  RunBossPhase(*frame.boss, gStageClock, *frame.bossHp, *frame.bossAttackCounter);
  PlayerShotsDraw();
  if (frame.earlyWeapons) frame.earlyWeapons();
  frame.enemies();
  ExtraStagePowerUp();
  PlayerDraw();
  frame.weapons();

  HudDraw();
  // A lost game is not offered a continue here: the stage runs on beneath the caption and the
  // ranking until the sequence hands over to the opening demo.
  GameOverSequence();
  gvDraw::SetVSync(0);
  gvDraw::Present();
  if (frame.yieldAfterPresent) pf::Sleep(0);

  PlayerMove();
  if (gBombActive == 1) BombSchedule();
  BombShotsCollide();
  PlayerShotsCollide();
}
