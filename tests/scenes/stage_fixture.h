#pragma once
// The stage tests: the whole start-up on the chosen profile, then a one-stage course started
// as the course select starts it (every pool parked, a new game, mode 2), with the ship
// steered by the keys. Scene frames run either through the main loop (RunFrame, real frame
// steps) or by calling the scene with a step of the test's choosing.
#include <gtest/gtest.h>

#include "engine/draw/draw.h"
#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "families/bosses/core.h"
#include "families/enemies/basic.h"
#include "families/enemies/heavies.h"
#include "platform/codes.h"
#include "play/assets.h"
#include "play/bomb.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/power_up.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "scenes/new_game.h"
#include "scenes/reset.h"
#include "scenes/stage.h"
#include "tests/harness/fixture.h"
#include "tests/harness/support.h"

namespace stagetest {

using harness::MarkAt;
using harness::MarkOf;

class StageTest : public harness::HarnessTest {
 protected:
  void SetUp() override { Open(kWideProfile); }

  void Open(const DisplayProfile& profile) {
    ASSERT_NO_FATAL_FAILURE(StartGame(profile));
    SetScene(2, SceneStage1);
    NewKeyboardGame();
    gCourse1Stage = 1;
    gCourse2Stages = 0;
    gCourse3Stages = 0;
    gGameMode = 2;
    gPrevGameMode = 0;
  }

  // One frame of the scene, called directly with the given step (0 holds every clock).
  void Frame(float step) {
    gFrameSeconds = step;
    SceneStage1();
  }
};

// The program's own way into stage 1: the demo's first frame, Enter to the course select, and
// F1 after 40 frames there. Ends with the key up, before the stage's first frame.
inline void EnterStage1FromTheDemo(harness::Harness& h) {
  auto press = [&h](int key) {
    h.KeyDown(key);
    ASSERT_TRUE(h.RunFrame());
    h.KeyUp(key);
  };
  ASSERT_TRUE(h.RunFrame());
  ASSERT_NO_FATAL_FAILURE(press(pf::vk::Return));
  ASSERT_EQ(gGameMode, 11);
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(h.RunFrame());
  ASSERT_NO_FATAL_FAILURE(press(pf::vk::F1));
  ASSERT_EQ(gGameMode, 2);
}

// Whether any Zak1Straight record is in play.
inline bool AnyZak1Straight() {
  for (const EnemySlot& r : gZak1Straight) {
    if (r.active == 1) return true;
  }
  return false;
}

}  // namespace stagetest
