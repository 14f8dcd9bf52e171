// The application shell: start-up messages, the idle pass and its mode bookkeeping, the
// window procedure and the game keys.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/system.h"
#include "engine/timer/timer.h"
#include "platform/codes.h"
#include "platform/surface.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "tests/harness/harness.h"

namespace {

using harness::Harness;

// One entry is added to each vector per scene run, so index i means the same frame in all of them
// and the vector length is the number of frames run.
struct FrameLog {
  std::vector<int> modeEntered;
  std::vector<int> lastKey;
  std::vector<int> doubleClick;
  std::vector<float> steps;
};
FrameLog gLog;

// Copies the globals while the scene is running. A test therefore checks what a scene would see,
// not what the idle pass leaves behind after its bookkeeping.
void RecordingScene() {
  gLog.modeEntered.push_back(gModeEntered);
  gLog.lastKey.push_back(gLastKey);
  gLog.doubleClick.push_back(gLeftDoubleClick);
  gLog.steps.push_back(gFrameSeconds);
}

// Puts the same recorder behind six modes, so the log shows frames in the order they ran, whatever
// the mode. The log is a global and has to be emptied before each test, or frames of an earlier
// test would be counted.
class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog = FrameLog{};
    for (int mode : {1, 2, 3, 4, 10, 11}) SetScene(mode, RecordingScene);
  }
  // The scene table outlives the fixture, so the entries are taken out again to keep the recorder
  // from running in other tests.
  void TearDown() override {
    for (int mode : {1, 2, 3, 4, 10, 11}) SetScene(mode, nullptr);
  }
};

TEST_F(Shell, NewWindowIsToldItsPlaceAndThatItIsActive) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_EQ(gWindowFlags, 3);
  // Start-up alone leaves the program inactive. The flag changes when the queued window messages
  // are pumped, which is why the same value is checked on both sides of Pump.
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
  // The first step has no earlier frame to be measured from, so it is skipped and 60 frames leave
  // 59 steps. At 60 frames a second a frame lasts 16.67 ms; in whole milliseconds that is a mix of
  // 16 and 17, and their mean has to stay near 1/60.
  for (size_t i = 1; i < gLog.steps.size(); ++i) {
    seen.insert(gLog.steps[i]);
    total += gLog.steps[i];
  }
  EXPECT_EQ(seen, (std::set<float>{0.016f, 0.017f}));
  EXPECT_NEAR(total / 59, 1.0 / 60, 0.0005);
}

TEST_F(Shell, ModeEnteredIsSeenByTheFirstFrameOfEachMode) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  gGameMode = 1;
  // A previous mode that differs from the current one makes the next pass treat mode 1 as newly
  // entered.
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
  // By frame: first in mode 1 (1), second (0), first in mode 11 (1), first after T returns to mode
  // 1 (1), second there (0).
  EXPECT_EQ(gLog.modeEntered, (std::vector<int>{1, 0, 1, 1, 0}));
}

TEST_F(Shell, KeyTappedBetweenFramesIsNotSeenButAHeldKeyIs) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  gGameMode = 1;
  ASSERT_TRUE(h.RunFrame());
  h.KeyDown(pf::vk::Return);
  h.KeyUp(pf::vk::Return);
  ASSERT_TRUE(h.RunFrame());
  h.KeyDown(pf::vk::Return);
  ASSERT_TRUE(h.RunFrame());
  h.KeyRepeat(pf::vk::Return);
  ASSERT_TRUE(h.RunFrame());
  // The key is a current state, not a queue. The tap is pressed and released before the second
  // frame, which sees 0; the third and fourth frames run with the key still down and both see it,
  // with or without a repeat message.
  EXPECT_EQ(gLog.lastKey, (std::vector<int>{0, 0, pf::vk::Return, pf::vk::Return}));
}

TEST_F(Shell, DoubleClickWaitsForTheNextFrameAndOnlyThatOne) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  gGameMode = 1;
  ASSERT_TRUE(h.RunFrame());
  h.LeftDoubleClick();
  h.Pump();
  // The clock has not moved since the last frame, so this pass runs no scene and must not use up
  // the click.
  EXPECT_FALSE(IdlePass());  // no frame due yet: the click waits
  EXPECT_EQ(gLeftDoubleClick, 1);
  ASSERT_TRUE(h.RunFrame());
  ASSERT_TRUE(h.RunFrame());
  EXPECT_EQ(gLog.doubleClick, (std::vector<int>{0, 1, 0}));
}

TEST_F(Shell, EscapeAndCloseEndOnce) {
  for (bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Esc" : "close button");
    Harness h;
    ASSERT_TRUE(h.StartUp());
    if (escape) {
      h.KeyDown(pf::vk::Escape);
      EXPECT_FALSE(h.Pump());
      // The exact comparison relies on the clock standing still between the key being handled and
      // this check.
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
  // Pump returning true shows that Alt with F4 has not ended the program.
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
  // The second press comes without a release in between: each key-down message toggles the pause.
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
  // The position is packed as two signed 16-bit halves, x in the low one. 0xFFF6 is 65526, and
  // 65526 - 65536 = -10, so reading it without the sign would put the window far to the right.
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
  // The right button went down after the left, and the state holds the later one, 2, although both
  // buttons are still down.
  EXPECT_EQ(gMouseButtonState, 2);
  EXPECT_EQ(gSequenceButton, 2);
  h.RightUp();
  h.LeftUp();
  h.Pump();
  EXPECT_EQ(gLeftButtonDown, 0);
  EXPECT_EQ(gMouseButtonState, 0);
}

// In text input mode a key goes to the text key only, Esc and 'S' included, and mouse buttons
// are ignored; once it is off, keys reach the game again and the text key is left alone.
TEST_F(Shell, TextInputModeTakesTheKeysAndIgnoresTheButtons) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  gPaused = 0;
  gvSystem::TextInputOn();
  // The letters are made int because a braced list in a range-for needs a single element type. No
  // key is released between turns, so each new key has to replace the one before it.
  for (int key : {int{'A'}, int{'S'}, pf::vk::Escape}) {
    SCOPED_TRACE(key);
    h.KeyDown(key);
    EXPECT_TRUE(h.Pump());
    EXPECT_EQ(gTextInputKey, key);
    EXPECT_EQ(gLastKey, 0);
    EXPECT_EQ(gSequenceKey, 0);
  }
  EXPECT_EQ(gPaused, 0);
  EXPECT_EQ(gCloseState, 0);
  // A system key passed on is a key like any other.
  gvSystem::SetSystemKeyMode(1);
  h.SysKeyDown(pf::vk::F10);
  h.Pump();
  EXPECT_EQ(gTextInputKey, pf::vk::F10);
  EXPECT_EQ(gLastKey, 0);
  // Releasing another key leaves the text key; releasing it clears it.
  h.KeyUp('A');
  h.Pump();
  EXPECT_EQ(gTextInputKey, pf::vk::F10);
  h.KeyUp(pf::vk::F10);
  h.Pump();
  EXPECT_EQ(gTextInputKey, 0);
  h.LeftDown();
  h.LeftDoubleClick();
  h.RightDown();
  h.Pump();
  EXPECT_EQ(gLeftButtonDown, 0);
  EXPECT_EQ(gRightButtonDown, 0);
  EXPECT_EQ(gLeftDoubleClick, 0);
  EXPECT_EQ(gMouseButtonState, 0);
  EXPECT_EQ(gSequenceButton, 0);
  h.RightUp();
  h.LeftUp();
  h.Pump();

  // Leaving the mode forgets the game's last key as well.
  gLastKey = 'Q';
  gvSystem::TextInputOff();
  EXPECT_EQ(gLastKey, 0);
  h.KeyDown('B');
  h.LeftDown();
  h.Pump();
  EXPECT_EQ(gTextInputKey, 0);
  EXPECT_EQ(gLastKey, 'B');
  EXPECT_EQ(gSequenceKey, 'B');
  EXPECT_EQ(gLeftButtonDown, 1);
  EXPECT_EQ(gSequenceButton, 1);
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
    // The deactivation is posted but not yet handled here. No frame is due at the first step of
    // the loop, so the message takes effect before a frame could be counted.
    size_t before = gLog.steps.size();
    // 200 steps of 1 ms span about 12 frames at 60 a second, so asking for more than 10 leaves
    // room for rounding.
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
  h.Pump();
  h.AdvanceMs(60000);
  h.Post(pf::msg::ActivateApp, 1);
  ASSERT_TRUE(h.RunFrame());
  // Measured from the last frame before the pause, this step would be about 60 seconds.
  EXPECT_LE(gLog.steps.back(), 0.017f);
  EXPECT_GE(gLog.steps.back(), 0.016f);
}

TEST_F(Shell, ModesWithoutAScenePassWithoutAskingTheGate) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  for (int mode : {0, 5, 7, 8, 12}) {
    gGameMode = mode;
    int64_t lastCount = gTimerLastCount;
    // 100 ms is several frames' worth of time, so a pass that asked the timer would find a frame
    // due and move its last count.
    h.AdvanceMs(100);
    EXPECT_FALSE(IdlePass()) << mode;
    EXPECT_EQ(gTimerLastCount, lastCount) << mode;
  }
}

}  // namespace

namespace {

// Idle-pass sequences and what the bookkeeping makes of them.
int gSceneRuns[12];
// A one-shot request: the next scene run switches to this mode and sets it back to 0.
int gSwitchTo = 0;
// The run is counted before any switch, so it is credited to the mode it started in. The mode is
// used as an index, and 11, the highest mode given this scene, is the last slot of the array.
void CountingScene() {
  ++gSceneRuns[gGameMode];
  if (gSwitchTo) {
    gGameMode = gSwitchTo;
    gSwitchTo = 0;
  }
}

// Here the harness is a member, so it exists before SetUp and outlives TearDown. Start-up messages
// are pumped in SetUp so that they cannot disturb the passes a test counts.
class Modes : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int& r : gSceneRuns) r = 0;
    for (int mode : {1, 2, 3, 4, 10, 11}) SetScene(mode, CountingScene);
    ASSERT_TRUE(h.StartUp());
    ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
    h.Pump();
  }
  void TearDown() override {
    for (int mode : {1, 2, 3, 4, 10, 11}) SetScene(mode, nullptr);
  }
  Harness h;
};

TEST_F(Modes, IdlePassBookkeeping) {
  gGameMode = 1;
  gPrevGameMode = 0;
  struct Step {
    const char* what;
    std::function<void()> before;
    bool frameDue;
    bool ran;
    int mode;
    int entered;
  };
  // The rows form one continuous sequence: each starts from the mode and flag left by the row
  // before, so they cannot be reordered or run alone. The expected values are those after the
  // pass. A scene that changes the mode thus shows the flag already raised, and a frame in an
  // unchanged mode shows it cleared.
  const Step steps[] = {
      {"first pass of the demo, no frame due", [] {}, false, false, 1, 1},
      {"its first frame", [] {}, true, true, 1, 0},
      {"no frame due leaves the flag", [] {}, false, false, 1, 0},
      {"a scene changes the mode", [] { gSwitchTo = 11; }, true, true, 11, 1},
      {"no frame: still raised", [] {}, false, false, 11, 1},
      {"the new mode's first frame clears it", [] {}, true, true, 11, 0},
      {"a wipe to stage 1", [] { ChangeGameMode(2, 3, 26); }, false, false, 2, 1},
      {"stage 1's first frame", [] {}, true, true, 2, 0},
      {"T between passes", [] { GameKeyPress('T'); }, false, false, 1, 1},
      {"the demo's first frame after T", [] {}, true, true, 1, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.before();
    if (s.frameDue) {
      // 17 ms is just over the 16.67 ms of a frame, so one is due. In the other branch the timer
      // is restarted, so time left from earlier rows cannot make a frame due.
      h.AdvanceMs(17);
    } else {
      gvTimer::Rebase();
    }
    EXPECT_EQ(IdlePass(), s.ran);
    EXPECT_EQ(gGameMode, s.mode);
    EXPECT_EQ(gModeEntered, s.entered);
    EXPECT_EQ(gPrevGameMode, gGameMode);
  }
  // Mode 1 runs in its first frame, in the frame that switches to 11, and in the frame after T.
  EXPECT_EQ(gSceneRuns[1], 3);  // the scene that switched ran in the demo
  EXPECT_EQ(gSceneRuns[11], 1);
  EXPECT_EQ(gSceneRuns[2], 1);
}

TEST_F(Modes, WipeCapturesTheScreenAndTCutsToTheDemoWhileItRuns) {
  gGameMode = 11;
  gvDraw::FillColor(0, 0, 800, 480, 0x0000FF);
  uint16_t shown = harness::BackBufferPixel(10, 10);
  // A black pixel would also match an empty capture, so the test first makes sure the fill left
  // something to compare.
  ASSERT_NE(shown, 0);
  ChangeGameMode(2, 3, 26);
  EXPECT_EQ(gGameMode, 2);
  EXPECT_EQ(gPrevGameMode, 0);
  // Unlike the fade, the wipe changes the mode at once and then counts its level down, one for
  // each Present: 26, then 24 after two, then 23.
  EXPECT_EQ(gTransitionLevel, 26);
  EXPECT_EQ(gTransitionDir, -1);
  EXPECT_EQ(gTransitionStyle, 3);
  // The captured picture is engine object 1.
  uint16_t* pixels = nullptr;
  int pitch = 0;
  ASSERT_EQ(pf::LockSurface(gDrawObjects[1].surface, &pixels, &pitch), 0);
  // The pitch is in bytes and a pixel takes two, so half the pitch is the length of a row in
  // pixels.
  EXPECT_EQ(pixels[10 * (pitch / 2) + 10], shown);
  pf::UnlockSurface(gDrawObjects[1].surface);

  gvDraw::Present();
  gvDraw::Present();
  EXPECT_EQ(gTransitionLevel, 24);
  GameKeyPress('T');
  EXPECT_EQ(gGameMode, 1);
  EXPECT_EQ(gPrevGameMode, 0);
  gvDraw::Present();
  EXPECT_EQ(gTransitionLevel, 23);  // the wipe keeps counting down over the demo
}

TEST_F(Modes, FadeOutChangesTheModeWhenItEnds) {
  gGameMode = 11;
  ChangeGameMode(3, 0, 8);
  EXPECT_EQ(gGameMode, 11);
  EXPECT_EQ(gNextGameMode, 3);
  EXPECT_EQ(gTransitionDir, 1);
  int passes = 0;
  // The mode stays at 11 until the fade is over, with the target kept in gNextGameMode. The limit
  // on passes turns a fade that never ends into a failed check instead of a hang.
  while (gGameMode == 11 && passes < 1000) {
    EXPECT_FALSE(IdlePass());  // the fade runs instead of the scene
    ++passes;
  }
  EXPECT_EQ(gGameMode, 3);
  EXPECT_EQ(gTransitionDir, 0);
  EXPECT_EQ(gModeEntered, 1);
  EXPECT_EQ(gSceneRuns[11], 0);
}

TEST_F(Modes, ModeChangeReopensAClipWipe) {
  gGameMode = 1;
  // Current and previous mode start out equal, so the switch to 11 below is the one change the
  // pass can react to.
  gPrevGameMode = 1;
  gClipFullLeft = 0;
  gClipFullTop = 0;
  gClipFullRight = 800;
  gClipFullBottom = 480;
  // The clip starts as a 100 by 100 box inside the full 800 by 480 area. After the pass its edges
  // must be those of the full area, with the wipe state back at 0.
  gClipLeft = gClipTop = 200;
  gClipRight = gClipBottom = 300;
  gClipWipeState = 1;
  gGameMode = 11;
  IdlePass();
  EXPECT_EQ(gClipWipeState, 0);
  EXPECT_EQ(gClipLeft, 0);
  EXPECT_EQ(gClipBottom, 480);
}

}  // namespace
