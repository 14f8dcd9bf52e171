#pragma once
// The tests of stages 2 and 3: the whole start-up, then the stage entered as a boss's
// hand-over enters it (every pool parked, the clock at 0) in the course of the test's choice.
// Scene frames run either through the main loop (RunFrame) or by calling the scene of the
// current mode with a step of the test's choosing.
#include <gtest/gtest.h>

#include "engine/draw/draw.h"
#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "families/bosses/core.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "scenes/new_game.h"
#include "scenes/reset.h"
#include "scenes/stage.h"
#include "tests/harness/fixture.h"
#include "tests/harness/support.h"

namespace latestage {

constexpr int kModeStage2 = 3;
constexpr int kModeStage3 = 4;
constexpr int kModeEnding = 10;

using harness::Above;
using harness::Below;
using harness::MarkAt;
using harness::MarkOf;

class LateStageTest : public harness::HarnessTest {
 protected:
  // Enters stage 2 (mode 3) or stage 3 (mode 4) of a course of `stages` stages.
  void Enter(int mode, int stages = 3) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    NewKeyboardGame();
    gCourse1Stage = 0;
    gCourse2Stages = stages == 2 ? 1 : 0;
    gCourse3Stages = stages == 3 ? 1 : 0;
    gGameMode = mode;
    gPrevGameMode = 0;
  }

  // One frame of the current mode's stage scene, called directly with the given step (0
  // holds every clock). Nothing when the mode is no longer a stage of this folder.
  static void Frame(float step) {
    gFrameSeconds = step;
    if (gGameMode == kModeStage2) {
      SceneStage2();
    } else if (gGameMode == kModeStage3) {
      SceneStage3();
    }
  }
};

// The boss of a stage mode, with its block's fields the tests read.
struct BossView {
  float* hp;
  int32_t* attackCounter;
  float* defeatTimer;
};
inline BossView BossOf(int mode) {
  if (mode == kModeStage2) return {&gBoss2.hp, &gBoss2.attackCounter, &gBoss2.defeatTimer};
  return {&gBoss3.hp, &gBoss3.attackCounter, &gBoss3.defeatTimer};
}

}  // namespace latestage
