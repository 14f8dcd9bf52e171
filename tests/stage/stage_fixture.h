#pragma once
// The stage tests: the whole start-up on the chosen profile, then a one-stage course started
// as the course select starts it (every pool parked, a new game, mode 2), with the ship
// steered by the keys. Scene frames run either through the main loop (RunFrame, real frame
// steps) or by calling the scene with a step of the test's choosing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "families/bosses/core.h"
#include "families/enemies/basic.h"
#include "families/enemies/heavies.h"
#include "engine/draw/draw.h"
#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "scenes/app.h"
#include "play/assets.h"
#include "play/bomb.h"
#include "scenes/new_game.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/power_up.h"
#include "scenes/reset.h"
#include "scenes/stage.h"
#include "platform/codes.h"
#include "play/profile.h"
#include "tests/harness/harness.h"
#include "tools/assetgen/marks.h"

namespace stagetest {

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(kWideProfile); }

  void Open(const DisplayProfile& profile) {
    h_.reset();  // one harness at a time
    h_ = std::make_unique<harness::Harness>(harness::Options{&profile, {}, {}});
    ASSERT_TRUE(h_->StartGame());
    SetScene(2, SceneStage1);
    h_->Pump();
    gKeyboardControl = 1;
    gMouseControl = 0;
    gShipType = 1;
    WavePoolsReset();
    BossPoolsReset();
    NewGameReset();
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

  bool SawMidi(const std::string& command) const {
    for (const std::string& c : h_->MidiCommands()) {
      if (c.find(command) != std::string::npos) return true;
    }
    return false;
  }

  int BomPlays() const {
    int n = 0;
    for (const harness::SoundPlayRecord& r : h_->SoundPlays()) n += r.object == gSndBOM ? 1 : 0;
    return n;
  }

  std::unique_ptr<harness::Harness> h_;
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

inline std::optional<assetmarks::Mark> MarkAt(int x, int y) {
  return assetmarks::DecodeMark(harness::BackBufferPixel(x, y));
}
inline assetmarks::Mark MarkOf(int object, int cell = 0) {
  return assetmarks::Mark{object - 4, cell};
}

// Whether any Zak1Straight record is in play.
inline bool AnyZak1Straight() {
  for (const EnemySlot& r : gZak1Straight) {
    if (r.active == 1) return true;
  }
  return false;
}

}  // namespace stagetest
