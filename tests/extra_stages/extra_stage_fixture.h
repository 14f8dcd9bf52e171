#pragma once
// The tests of the extra stages: the whole start-up, then a stage entered as a boss's
// hand-over leaves it (every pool parked, the clock at 0). No game mode runs these scenes, so
// the tests call them directly with a step of their choosing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bosses/timetable.h"
#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "extra_stages/bosses/bosses.h"
#include "extra_stages/scenes/frame.h"
#include "game/app.h"
#include "game/new_game.h"
#include "game/play_state.h"
#include "game/player.h"
#include "game/reset.h"
#include "profiles/profile.h"
#include "tests/harness/harness.h"

namespace extrastage {

inline float Above(float v) { return std::nextafter(v, 1e9f); }
inline float Below(float v) { return std::nextafter(v, -1e9f); }

// What sets each stage apart, as the tests look at it.
struct StageView {
  int stage;
  void (*scene)();
  const BossPhasePlan* plan;
  BossState<>* boss;
  const char* music;  // null: the stage starts none
  float clockRate;
  int continueBombs;
};

inline const StageView kStages[] = {
    {4, SceneStage4, &kBoss4Phase, &gBoss4, "WDZ4.MID", 16, 5},
    {5, SceneStage5, &kBoss5Phase, &gBoss5, "WDZ5.MID", 14, 5},
    {6, SceneStage6, &kBoss6Phase, &gBoss6, "WDZ6.MID", 13, 5},
    {7, SceneStage7, &kBoss7Phase, &gBoss7, "WDZ7.MID", 20, 3},
    {8, SceneStage8, &kBoss8Phase, &gBoss8, nullptr, 20, 5},
};

inline void PrintTo(const StageView& stage, std::ostream* os) { *os << "stage " << stage.stage; }

class ExtraStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h_ = std::make_unique<harness::Harness>(harness::Options{&kWideProfile, {}, {}});
    ASSERT_TRUE(h_->StartGame());
    h_->Pump();
    gKeyboardControl = 1;
    gMouseControl = 0;
    gShipType = 1;
    WavePoolsReset();
    BossPoolsReset();
    NewGameReset();
    gModeEntered = 0;
    gPaused = 0;
    gContinuePrompt = 0;
    // A game mode that has no scene: these stages are only ever called directly.
    gGameMode = 6;
    gPrevGameMode = 0;
    gStageClock = 0;
  }

  static void Frame(const StageView& stage, float step) {
    gFrameSeconds = step;
    stage.scene();
  }

  int MidiPlaysOf(const std::string& name) const {
    int plays = 0;
    for (const std::string& c : h_->MidiCommands()) {
      if (c.find("open") != std::string::npos && c.find(name) != std::string::npos) ++plays;
    }
    return plays;
  }

  std::unique_ptr<harness::Harness> h_;
};

// The attack operations a plan calls for one value of the raised counter, in order.
inline std::vector<BossCall> CallsAt(const BossPhasePlan& plan, int32_t counter) {
  std::vector<BossCall> calls;
  for (const TimetableRow& row : plan.timetable) {
    if (row.from <= counter && counter <= row.to) calls.push_back(row.call);
  }
  return calls;
}

// A long run straight through a stage's scene from a few starting clocks: the enemy waves,
// the boss window with the boss wounded so that it attacks (under the fire boost, which moves
// and fires more), and the time-out. Each run lasts 30 seconds of play or until the game mode
// changes.
inline void HeadlessRun(const StageView& stage, std::initializer_list<float> starts) {
  for (float start : starts) {
    WavePoolsReset();
    BossPoolsReset();
    gStageClock = start;
    stage.boss->hp = stage.plan->gateHigh - 100;
    gLives = 3;
    gEnemyFireBoost = start > stage.plan->windowLow && start < 11000 ? 1 : 0;
    int frames = 0;
    for (; frames < 60 * 30 && gGameMode == 6; ++frames) {
      gFrameSeconds = 1.0f / 60;
      stage.scene();
    }
    EXPECT_NEAR(gStageClock, start + stage.clockRate * frames / 60, 1.0f) << start;
  }
  gEnemyFireBoost = 0;
}

}  // namespace extrastage
