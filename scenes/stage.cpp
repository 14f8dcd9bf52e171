/*
 * Runs one frame of a stage from a table of step functions supplied by the stage, and holds the
 * helpers those steps share. RunStageFrame counts the frame, advances the clocks, draws and
 * presents, and only then moves the player and tests hits. Timed attacks come from tables of clock
 * windows, while the heavy ships follow a looping attack clock of their own.
 */
#include "scenes/stage.h"

#include "collision/bomb_shot_pass.h"
#include "collision/player_shot_pass.h"
#include "engine/draw/draw.h"
#include "engine/midi/midi.h"
#include "engine/system/globals.h"
#include "families/enemies/basic.h"
#include "families/enemies/beams.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "families/enemies/lasers.h"
#include "families/enemies/side_formations.h"
#include "families/enemies/wave_formations.h"
#include "play/background.h"
#include "play/bomb.h"
#include "play/hud.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "scenes/app.h"

// LevelNot1 holds for any level but 1, including 0, and Level2OrBoost needs just one of its two
// conditions.
bool FireGateHolds(FireGate gate) {
  switch (gate) {
    case FireGate::Always: return true;
    case FireGate::Boost: return gEnemyFireBoost == 1;
    case FireGate::Level1: return gEnemyFireLevel == 1;
    case FireGate::Level2: return gEnemyFireLevel == 2;
    case FireGate::LevelNot1: return gEnemyFireLevel != 1;
    case FireGate::Level2OrBoost: return gEnemyFireLevel == 2 || gEnemyFireBoost == 1;
  }
  // Reached only by a value outside the listed gates, which then stays closed.
  return false;
}

// Each window is tested on its own, so overlapping windows all run, in table order. The calls
// repeat on every pass while the clock is inside, not just on entry. Empty call slots are skipped.
void RunStageWindows(std::span<const StageWindow> windows, float clock) {
  for (const StageWindow& window : windows) {
    if (!ClockInside(window.from, window.to, clock) || !FireGateHolds(window.gate)) continue;
    for (StageCall call : window.calls) {
      if (call) call();
    }
  }
}

// Both ends count: the window 20 to 50 still spawns at exactly 50 but not at 50.5.
void RunItemWindows(std::span<const ItemWindow> windows, float clock) {
  for (const ItemWindow& window : windows) {
    if (window.from <= clock && clock <= window.to) PowerUpSpawn();
  }
}

const ItemWindow kLateStageItemWindows[5] = {
    {20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050},
};

// The two tables differ only in their first range: 10 to 20 is 11 ticks of fire, 10 to 90 is 81.
const ClockRange kHeavyLaserRangesShortOpening[8] = {
    {10, 20}, {100, 110}, {250, 270}, {320, 350}, {500, 550}, {650, 700}, {900, 1000}, {1200, 1400},
};
const ClockRange kHeavyLaserRangesLongOpening[8] = {
    {10, 90}, {100, 110}, {250, 270}, {320, 350}, {500, 550}, {650, 700}, {900, 1000}, {1200, 1400},
};

bool RunHeavyAttack(HeavyEnemySlot& heavy, std::span<const ClockRange> ranges, int32_t wrapAt,
                    StageCall schedule) {
  // Outside these limits the attack clock stops without being reset, so the pattern resumes where
  // it was. Exactly 20 or 250 hit points is already outside.
  if (!(heavy.hit == 0 && 20 < heavy.hitPoints && heavy.hitPoints < 250)) return false;
  heavy.attackClock += 1;
  for (const ClockRange& range : ranges) {
    if (range.from <= heavy.attackClock && heavy.attackClock <= range.to) schedule();
  }
  // Wrapping to 9 makes the next tick 10, the start of the first range. With wrapAt 1401, tick
  // 1400 still fires, 1401 is silent and becomes 9, and the following tick fires again.
  if (heavy.attackClock >= wrapAt) heavy.attackClock = 9;
  return true;
}

void Zak60HeavyAAttack() {
  RunHeavyAttack(gZak60HeavyA, kHeavyLaserRangesShortOpening, 1401, Zak60HeavyATripleLaserSchedule);
}
void Zak60HeavyBAttack() {
  RunHeavyAttack(gZak60HeavyB, kHeavyLaserRangesLongOpening, 1401, Zak60HeavyBTripleLaserSchedule);
}
void Zak60HeavyCAttack() {
  RunHeavyAttack(gZak60HeavyC, kHeavyLaserRangesLongOpening, 1401, Zak60HeavyCTripleLaserSchedule);
}

void StageFrameCount(const char* music) {
  // Counting comes before the test, so a scene that starts at 0 plays its music on the first
  // frame. After the wrap to 0 the next frame is 1 again and restarts the music.
  gSceneFrame += 1;
  if (gSceneFrame == 1) gvMidi::Play(music, 1);
  if (gSceneFrame >= 10009999) gSceneFrame = 0;
}

void StageFrameTail() {
  // Runs after the frame is presented, so the new position and the results of the hits show one
  // frame later.
  PlayerMove();
  // The bomb's own flags: it runs while it is active and holds the laser back.
  if (gBombActive == 1 && gLaserEnabled == 0) BombSchedule();
  BombShotsCollide();
  PlayerShotsCollide();
}

namespace {

void StageBackgrounds(const StageFrameSteps& steps) {
  // The stars are drawn between the two layers. A value other than 0 or 1 draws no background at
  // all.
  if (gBackgroundOff == 0) {
    steps.backLayer();
    StarFieldUpdate(80, 80);
    steps.frontLayer();
  }
  if (gBackgroundOff == 1) StarFieldUpdate(steps.starsOnlySpeed, steps.starsOnlySpeed);
}

}  // namespace

void RunStageFrame(const StageFrameSteps& steps) {
  // Stands before the pause test, so it runs even when paused. Only entry may be empty; the other
  // steps are called untested and must be set.
  if (gModeEntered == 1 && steps.entry) steps.entry();
  // Paused (by S or the continue prompt): only the answer to the prompt is looked at; the
  // screen keeps the last presented frame.
  if (gPaused != 0) {
    ContinueAnswer();
    return;
  }

  StageFrameCount(steps.music);
  gvDraw::Clear();
  // The clocks advance before the drawing steps, so those see this frame's time.
  steps.clocks();
  StageBackgrounds(steps);
  BombShotDraw();
  steps.boss();
  PlayerShotsDraw();
  steps.enemies();
  PlayerDraw();
  steps.weapons();

  // The HUD and the prompt come after all the play objects so that they are drawn over them.
  HudDraw();
  ContinuePromptShow();
  gvDraw::SetVSync(1);
  gvDraw::Present();

  StageFrameTail();
}

void LaserGunshipsMoveDraw() {
  // Each beam is drawn before its ship, which puts the ship on top.
  LaserGunshipABeamMove();
  LaserGunshipABeamDraw();
  LaserGunshipAMove();
  LaserGunshipADraw();
  LaserGunshipBBeamMove();
  LaserGunshipBBeamDraw();
  // Moved twice: this gunship flies at twice the speed its record holds.
  LaserGunshipBMove();
  LaserGunshipBMove();
  LaserGunshipBDraw();
}

void TwinBeamShipsMoveDraw() {
  // All six beams are handled before the three ships, so no beam covers a neighbouring ship.
  Zak54TwinBeamABeam1Move();
  Zak54TwinBeamABeam1Draw();
  Zak54TwinBeamABeam2Move();
  Zak54TwinBeamABeam2Draw();
  Zak54TwinBeamBBeam1Move();
  Zak54TwinBeamBBeam1Draw();
  Zak54TwinBeamBBeam2Move();
  Zak54TwinBeamBBeam2Draw();
  Zak54TwinBeamCBeam1Move();
  Zak54TwinBeamCBeam1Draw();
  Zak54TwinBeamCBeam2Move();
  Zak54TwinBeamCBeam2Draw();
  Zak54TwinBeamAMove();
  Zak54TwinBeamADraw();
  Zak54TwinBeamBMove();
  Zak54TwinBeamBDraw();
  Zak54TwinBeamCMove();
  Zak54TwinBeamCDraw();
}

void HeaviesAndLanesMoveDraw() {
  // Only movement and drawing; the heavies' firing comes from their Attack functions above.
  Zak60HeavyAMove();
  Zak60HeavyADraw();
  Zak60HeavyBMove();
  Zak60HeavyBDraw();
  Zak60HeavyCMove();
  Zak60HeavyCDraw();
  Zak7UpperLaneMove();
  Zak7UpperLaneDraw();
  Zak7LowerLaneMove();
  Zak7LowerLaneDraw();
}

void LaneAndHomingAimedShotsMoveDraw() {
  // Moves come before draws, so each shot appears at its new place.
  Zak7UpperLaneAimedShotMove();
  Zak7UpperLaneAimedShotDraw();
  Zak7LowerLaneAimedShotMove();
  Zak7LowerLaneAimedShotDraw();
  Zak1HomingAimedShotMove();
  Zak1HomingAimedShotDraw();
  Zak2HomingAimedShotMove();
  Zak2HomingAimedShotDraw();
  Zak3EdgeTurretAimedShotMove();
  Zak3EdgeTurretAimedShotDraw();
}

void SideEntryAimedShotsMoveDraw() {
  // Handles the shots only, not the enemies that fire them.
  SideEntryLeftHighAimedShotMove();
  SideEntryLeftHighAimedShotDraw();
  SideEntryRightHighAimedShotMove();
  SideEntryRightHighAimedShotDraw();
  SideEntryLeftLowAimedShotMove();
  SideEntryLeftLowAimedShotDraw();
  SideEntryRightLowAimedShotMove();
  SideEntryRightLowAimedShotDraw();
}

void Zak4SwoopLineBurstsMoveDraw() {
  Zak4SwoopLeftLineBurst4Move();
  Zak4SwoopLeftLineBurst4Draw();
  Zak4SwoopLeftLineBurst5Move();
  Zak4SwoopLeftLineBurst5Draw();
  Zak4SwoopRightLineBurst4Move();
  Zak4SwoopRightLineBurst4Draw();
  Zak4SwoopRightLineBurst5Move();
  Zak4SwoopRightLineBurst5Draw();
}

void WaveDiverShotsMoveDraw() {
  // The left divers' shots all go before the right divers' shots, so the right ones are drawn on
  // top.
  WaveDiverLeftShotDownMove();
  WaveDiverLeftShotDownDraw();
  WaveDiverLeftShotDownLeftMove();
  WaveDiverLeftShotDownLeftDraw();
  WaveDiverLeftShotDownRightMove();
  WaveDiverLeftShotDownRightDraw();
  WaveDiverLeftShotDownLeftWideMove();
  WaveDiverLeftShotDownLeftWideDraw();
  WaveDiverRightShotDownMove();
  WaveDiverRightShotDownDraw();
  WaveDiverRightShotDownLeftMove();
  WaveDiverRightShotDownLeftDraw();
  WaveDiverRightShotDownRightMove();
  WaveDiverRightShotDownRightDraw();
  WaveDiverRightShotDownLeftWideMove();
  WaveDiverRightShotDownLeftWideDraw();
}
