#pragma once
// The tests of the extra stages: the whole start-up, then a stage entered as a boss's
// hand-over leaves it (every pool parked, the clock at 0). No game mode runs these scenes, so
// the tests call them directly with a step of their choosing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "families/extra_bosses/bosses.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "scenes/extra_stages/frame.h"
#include "scenes/new_game.h"
#include "scenes/reset.h"
#include "scenes/timetable.h"
#include "tests/harness/fixture.h"
#include "tests/harness/support.h"

namespace extrastage {

using harness::Above;
using harness::Below;

// What sets each stage apart, as the tests look at it.
struct StageView {
  int stage;
  void (*scene)();
  const BossPhasePlan* plan;
  BossState<>* boss;
  const char* music;  // null: the stage starts none
  float clockRate;
  int continueBombs;
  int nextMode;  // the game mode the boss's defeat hands over to
};

inline const StageView kStages[] = {
    {4, SceneStage4, &kBoss4Phase, &gBoss4, "WDZ4.MID", 16, 5, 10},
    {5, SceneStage5, &kBoss5Phase, &gBoss5, "WDZ5.MID", 14, 5, 7},
    {6, SceneStage6, &kBoss6Phase, &gBoss6, "WDZ6.MID", 13, 5, 8},
    {7, SceneStage7, &kBoss7Phase, &gBoss7, "WDZ7.MID", 20, 3, 10},
    {8, SceneStage8, &kBoss8Phase, &gBoss8, nullptr, 20, 5, 10},
};

inline void PrintTo(const StageView& stage, std::ostream* os) { *os << "stage " << stage.stage; }

class ExtraStageTest : public harness::HarnessTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    NewKeyboardGame();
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
};

// The attack operations a plan calls for one value of the raised counter, in order.
inline std::vector<BossCall> CallsAt(const BossPhasePlan& plan, int32_t counter) {
  std::vector<BossCall> calls;
  for (const TimetableRow& row : plan.timetable) {
    if (row.from <= counter && counter <= row.to) calls.push_back(row.call);
  }
  return calls;
}

// A record a run watches, by name, and whether it is active now.
struct Watched {
  const char* name;
  std::function<bool()> active;
};

template <typename Slot, std::size_t N>
std::function<bool()> AnyActive(Slot (&pool)[N]) {
  return [&pool] {
    for (const Slot& slot : pool) {
      if (slot.active != 0) return true;
    }
    return false;
  };
}

template <typename Slot>
std::function<bool()> Active(Slot& record) {
  return [&record] { return record.active != 0; };
}

// Marks each watched record that is active now as seen.
inline void Note(const std::vector<Watched>& watched, std::vector<bool>& seen) {
  for (std::size_t i = 0; i < watched.size(); ++i) {
    if (watched[i].active()) seen[i] = true;
  }
}

inline bool AllSeen(const std::vector<bool>& seen) {
  for (bool s : seen) {
    if (!s) return false;
  }
  return true;
}

// The boss's attack timetable running: its counter has moved off 0.
inline Watched BossAttacks(const StageView& stage) {
  return {"boss attacking", [&stage] { return stage.boss->attackCounter > 0; }};
}

// One starting clock of a headless run and what the run must see active on its way.
struct RunStart {
  float clock;
  std::vector<Watched> seen;
  // The run reaches the boss's time-out: the defeat hands over to the stage's next mode.
  bool handsOver = false;
};

// A long run straight through a stage's scene from a few starting clocks: the enemy waves,
// the boss window with the boss wounded so that it attacks (under the fire boost, which moves
// and fires more), and the time-out. Each start runs 30 seconds of play with the pilot kept
// invincible, so that no lost game cuts it short; only the time-out's hand-over ends a run
// early, and then it must happen.
inline void HeadlessRun(const StageView& stage, const std::vector<RunStart>& starts) {
  constexpr int kFrames = 60 * 30;
  constexpr float kStep = 1.0f / 60;
  for (const RunStart& start : starts) {
    SCOPED_TRACE(start.clock);
    WavePoolsReset();
    BossPoolsReset();
    gGameMode = 6;
    gStageClock = start.clock;
    const float fullHp = stage.boss->hp;
    stage.boss->hp = stage.plan->gateHigh - 100;
    gLives = 3;
    gEnemyFireBoost = start.clock > stage.plan->windowLow && start.clock < 11000 ? 1 : 0;
    std::vector<bool> seen(start.seen.size());
    bool struckDown = false;
    int frames = 0;
    for (; frames < kFrames && gGameMode == 6; ++frames) {
      gPlayerInvincible = 1;
      gInvincibleFrames = 0;
      gFrameSeconds = kStep;
      stage.scene();
      Note(start.seen, seen);
      struckDown = struckDown || stage.boss->hp <= 0;
    }
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i]) << start.seen[i].name;
    if (start.handsOver) {
      // The clock had to reach the time-out before the boss could fall to it.
      EXPECT_GE(frames, (stage.plan->timeoutLow - start.clock) / stage.clockRate / kStep);
      EXPECT_LT(frames, kFrames);
      EXPECT_TRUE(struckDown);
      EXPECT_EQ(gGameMode, stage.nextMode);
      EXPECT_EQ(gStageClock, 0.0f);  // the defeat's reset
      EXPECT_EQ(stage.boss->hp, fullHp);
      EXPECT_EQ(stage.boss->attackCounter, 0);
    } else {
      EXPECT_EQ(frames, kFrames);
      EXPECT_EQ(gGameMode, 6);
      EXPECT_NEAR(gStageClock, start.clock + stage.clockRate * frames * kStep, 1.0f);
    }
  }
  gEnemyFireBoost = 0;
  gGameMode = 6;
}

}  // namespace extrastage
