// The application shell: start-up messages, the idle pass and its mode bookkeeping, the
// window procedure and the game keys.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/system/system.h"
#include "engine/timer/timer.h"
#include "game/app.h"
#include "platform/codes.h"
#include "profiles/profile.h"
#include "tests/harness/harness.h"

namespace {

using harness::Harness;

struct FrameLog {
  std::vector<int> modeEntered;
  std::vector<int> lastKey;
  std::vector<int> doubleClick;
  std::vector<float> steps;
};
FrameLog gLog;

// Stands in for the scene of each mode under test. One call appends one entry to all four lists,
// so the same index in each list describes the same frame.
void RecordingScene() {
  gLog.modeEntered.push_back(gModeEntered);
  gLog.lastKey.push_back(gLastKey);
  gLog.doubleClick.push_back(gLeftDoubleClick);
  gLog.steps.push_back(gFrameSeconds);
}

class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog = FrameLog{};
    // Modes left out here have no scene, which ModesWithoutAScenePassWithoutAskingTheGate relies
    // on.
    for (int mode : {1, 2, 3, 4, 10, 11}) SetScene(mode, RecordingScene);
  }
  void TearDown() override {
    for (int mode : {1, 2, 3, 4, 10, 11}) SetScene(mode, nullptr);
  }
};

TEST_F(Shell, NewWindowIsToldItsPlaceAndThatItIsActive) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_EQ(gWindowFlags, 3);
  // The activation message is still in the queue after StartUp; the flag changes when Pump
  // dispatches it.
  EXPECT_EQ(gAppActive, 0);
  h.Pump();
  EXPECT_EQ(gAppActive, 1);

  Harness s(harness::Options{&kStdProfile, {}, {}});
  ASSERT_TRUE(s.StartUp());
  EXPECT_EQ(gFullScreen, 1);
  EXPECT_EQ(gWindowFlags, 0);
}

TEST_F(Shell, FrameStepsAreThoseOfPlay) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  gGameMode = 1;
  std::set<float> seen;
  double total = 0;
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(h.RunFrame());
  }
  // The first step is left out, as it has no earlier frame of this run to be measured from; 60
  // frames leave the 59 steps of the average below.
  for (size_t i = 1; i < gLog.steps.size(); ++i) {
    seen.insert(gLog.steps[i]);
    total += gLog.steps[i];
  }
  // Steps are whole milliseconds while a frame at 60 per second lasts 16.67 ms, so both lengths
  // must turn up: 16 + 17 + 17 = 50 ms for three frames.
  EXPECT_EQ(seen, (std::set<float>{0.016f, 0.017f}));
  EXPECT_NEAR(total / 59, 1.0 / 60, 0.0005);
}

TEST_F(Shell, ModeEnteredIsSeenByTheFirstFrameOfEachMode) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  gGameMode = 1;
  // A previous mode different from the current one makes the first frame count as a change of
  // mode.
  gPrevGameMode = 0;
  ASSERT_TRUE(h.RunFrame());
  ASSERT_TRUE(h.RunFrame());
  // T switches to the demo directly, between passes; the next frame sees the flag again.
  gGameMode = 11;
  ASSERT_TRUE(h.RunFrame());
  h.KeyDown('T');
  h.KeyUp('T');
  ASSERT_TRUE(h.RunFrame());
  ASSERT_TRUE(h.RunFrame());
  EXPECT_EQ(gGameMode, 1);
  // Frame by frame: mode 1 entered, mode 1 again, mode 11 entered, mode 1 entered through T, mode
  // 1 again.
  EXPECT_EQ(gLog.modeEntered, (std::vector<int>{1, 0, 1, 1, 0}));
}

TEST_F(Shell, KeyTappedBetweenFramesIsNotSeenButAHeldKeyIs) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  gGameMode = 1;
  ASSERT_TRUE(h.RunFrame());
  // Both messages are handled by the Pump that opens the next RunFrame, so the release has cleared
  // the key before the scene samples it.
  h.KeyDown(pf::vk::Return);
  h.KeyUp(pf::vk::Return);
  ASSERT_TRUE(h.RunFrame());
  h.KeyDown(pf::vk::Return);
  ASSERT_TRUE(h.RunFrame());
  h.KeyRepeat(pf::vk::Return);
  ASSERT_TRUE(h.RunFrame());
  EXPECT_EQ(gLog.lastKey, (std::vector<int>{0, 0, pf::vk::Return, pf::vk::Return}));
}

TEST_F(Shell, DoubleClickWaitsForTheNextFrameAndOnlyThatOne) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  gGameMode = 1;
  ASSERT_TRUE(h.RunFrame());
  h.LeftDoubleClick();
  h.Pump();
  // RunFrame returns without moving the clock after a frame has run, so no time has passed since
  // the last one.
  EXPECT_FALSE(IdlePass());  // no frame due yet: the click waits
  EXPECT_EQ(gLeftDoubleClick, 1);
  ASSERT_TRUE(h.RunFrame());
  ASSERT_TRUE(h.RunFrame());
  EXPECT_EQ(gLog.doubleClick, (std::vector<int>{0, 1, 0}));
}

TEST_F(Shell, EscapeAndCloseEndOnce) {
  // Each round needs its own harness, because the one before has quit and lost its window. Its
  // constructor also clears gEndDone, so the 1 expected below belongs to this round.
  for (bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Esc" : "close button");
    Harness h;
    ASSERT_TRUE(h.StartUp());
    if (escape) {
      h.KeyDown(pf::vk::Escape);
      EXPECT_FALSE(h.Pump());
      // The clock is moved by hand and Pump does not move it, so the deadline can be compared
      // exactly.
      EXPECT_EQ(gWaitDeadline[1], pf::TimeGetTime() + 1000);
    } else {
      h.Post(pf::msg::Close);
      EXPECT_FALSE(h.Pump());
    }
    EXPECT_EQ(gCloseState, 2);
    EXPECT_EQ(gEndDone, 1);
    EXPECT_EQ(pf::MainWindow(), 0u);
    EXPECT_TRUE(h.Quit());
  }
}

TEST_F(Shell, SystemKeysAreSwallowed) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  gvSystem::Reset();
  h.SysKeyDown(pf::vk::Menu);
  h.SysKeyDown(0x73);  // F4 with Alt held
  h.SysKeyDown(pf::vk::F10);
  // Pump still returning true shows that Alt+F4 did not lead to a quit message.
  EXPECT_TRUE(h.Pump());
  EXPECT_EQ(gLastKey, 0);
  EXPECT_EQ(gCloseState, 0);
  // With system keys passed on, they reach the game's key handler.
  gvSystem::SetSystemKeyMode(1);
  h.SysKeyDown(pf::vk::F10);
  h.Pump();
  EXPECT_EQ(gLastKey, pf::vk::F10);
}

TEST_F(Shell, PauseKeyTogglesUnlessTheContinuePromptIsUp) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  gPaused = 0;
  h.KeyDown('S');
  h.Pump();
  EXPECT_EQ(gPaused, 1);
  h.KeyDown('S');
  h.Pump();
  EXPECT_EQ(gPaused, 0);
  gContinuePrompt = 1;
  h.KeyDown('S');
  h.Pump();
  EXPECT_EQ(gPaused, 0);
  gContinuePrompt = 0;
}

TEST_F(Shell, MouseAndWindowMoves) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  h.Pump();
  h.MouseMove(123, 456);
  // The low word is x and the high word y, both signed 16-bit: 0xFFF6 is 65526 unsigned, and 65526
  // - 65536 = -10.
  h.Post(pf::msg::Move, 0, static_cast<intptr_t>((0xFFF6u & 0xFFFF) | (40u << 16)));  // x -10
  h.LeftDown();
  h.RightDown();
  h.Pump();
  EXPECT_EQ(gMouseX, 123);
  EXPECT_EQ(gMouseY, 456);
  EXPECT_EQ(gWindowX, -10);
  EXPECT_EQ(gWindowY, 40);
  EXPECT_EQ(gLeftButtonDown, 1);
  EXPECT_EQ(gRightButtonDown, 1);
  // The right button went down last, which gives 2 here; the left press alone is still visible in
  // gLeftButtonDown.
  EXPECT_EQ(gMouseButtonState, 2);
  EXPECT_EQ(gSequenceButton, 2);
  h.RightUp();
  h.LeftUp();
  h.Pump();
  EXPECT_EQ(gLeftButtonDown, 0);
  EXPECT_EQ(gMouseButtonState, 0);
}

// The full-screen program runs no frames while inactive; the windowed one keeps running.
TEST_F(Shell, InactiveWindowPausesOnlyTheFullScreenProgram) {
  for (const DisplayProfile* p : {&kStdProfile, &kWideProfile}) {
    SCOPED_TRACE(p->programName);
    Harness h(harness::Options{p, {}, {}});
    ASSERT_TRUE(h.StartUp());
    gGameMode = 1;
    ASSERT_TRUE(h.RunFrame());
    h.Post(pf::msg::ActivateApp, 0);
    // The deactivation is still queued when the count is taken, so a count of 0 also requires that
    // it be handled before any further frame.
    size_t before = gLog.steps.size();
    // 200 passes of 1 ms make 200 ms, about 12 frames at 60 per second, hence the bound of 10.
    // RunFrame would not do here, as it returns false when no frame comes.
    for (int i = 0; i < 200; ++i) {
      ASSERT_TRUE(MessageLoopStep());
      h.AdvanceMs(1);
    }
    size_t ran = gLog.steps.size() - before;
    if (p == &kStdProfile) EXPECT_EQ(ran, 0u);
    else EXPECT_GT(ran, 10u);
    gLog.steps.clear();
  }
}

// After a pause while inactive, the first frame has a normal step: the stage clocks do not
// jump by the length of the pause.
TEST_F(Shell, ReactivationStartsTheNextStepAfresh) {
  Harness h(harness::Options{&kStdProfile, {}, {}});
  ASSERT_TRUE(h.StartUp());
  gGameMode = 2;
  ASSERT_TRUE(h.RunFrame());
  h.Post(pf::msg::ActivateApp, 0);
  // The deactivation must be handled before the clock jumps; otherwise both activation messages
  // would be handled after the pause and the inactive time would not be tested.
  h.Pump();
  h.AdvanceMs(60000);
  h.Post(pf::msg::ActivateApp, 1);
  ASSERT_TRUE(h.RunFrame());
  EXPECT_LE(gLog.steps.back(), 0.017f);
  EXPECT_GE(gLog.steps.back(), 0.016f);
}

TEST_F(Shell, ModesWithoutAScenePassWithoutAskingTheGate) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  for (int mode : {0, 5, 7, 8, 12}) {
    gGameMode = mode;
    int64_t lastCount = gTimerLastCount;
    // 100 ms is well over one frame's 16.67 ms, so a frame would be due if the timer were asked.
    // The unchanged gTimerLastCount shows that it was not.
    h.AdvanceMs(100);
    EXPECT_FALSE(IdlePass()) << mode;
    EXPECT_EQ(gTimerLastCount, lastCount) << mode;
  }
}

}  // namespace
