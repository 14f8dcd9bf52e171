// gvSystem: defaults, key edge states, wait timers, boxes, the error report and shutdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/system.h"
#include "engine/timer/timer.h"
#include "platform/codes.h"
#include "platform/instance_lock.h"
#include "platform/system.h"
#include "play/profile.h"
#include "tests/harness/harness.h"

namespace {

using harness::Harness;

// Runs the edge machine over a sequence of key positions (true = down) and returns the
// states it reports, frame by frame.
std::vector<int> Trigger(Harness& h, const std::vector<bool>& downs, int key = 'C') {
  std::vector<int> out;
  KeyState state = 0;
  for (bool down : downs) {
    if (down) h.KeyDown(key);
    else h.KeyUp(key);
    h.Pump();
    gvSystem::KeyTrigger(key, state);
    out.push_back(state);
  }
  return out;
}

TEST(KeyTrigger, EdgeTable) {
  struct Case {
    const char* name;
    std::vector<bool> downs;
    std::vector<int> states;
  };
  const Case cases[] = {
      {"press, hold, release", {true, true, true, false, false}, {1, 3, 3, 2, 0}},
      {"tap of one frame", {true, false, false}, {1, 2, 0}},
      {"released then pressed again: 2 -> 3 without 1",
       {true, true, false, true, true},
       {1, 3, 2, 3, 3}},
      {"never pressed", {false, false}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    EXPECT_EQ(Trigger(h, c.downs), c.states);
  }
}

TEST(KeyTrigger, ReadsZeroWhileGated) {
  // A key held through a screen transition reads 0 for every frame of it, 1 on the first
  // frame after it, then 3. The scroll view and text input mode gate the same way.
  struct Gate {
    const char* name;
    int* flag;
    int value;
  };
  for (const Gate& g :
       {Gate{"transition", &gTransitionLevel, 26}, Gate{"scroll view", &gScrollViewOn, 1},
        Gate{"text input", &gTextInputMode, 1}}) {
    SCOPED_TRACE(g.name);
    Harness h;
    h.KeyDown(pf::vk::Shift);
    h.Pump();
    KeyState state = 0;
    gvSystem::KeyTrigger(pf::vk::Shift, state);
    ASSERT_EQ(state, 1);
    *g.flag = g.value;
    std::vector<int> seen;
    for (int frame = 0; frame < 3; ++frame) {
      gvSystem::KeyTrigger(pf::vk::Shift, state);
      seen.push_back(state);
    }
    *g.flag = 0;
    for (int frame = 0; frame < 2; ++frame) {
      gvSystem::KeyTrigger(pf::vk::Shift, state);
      seen.push_back(state);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 1, 3}));
  }
}

TEST(WaitTimers, OutOfRangeNumbersReportAndStoreNothing) {
  struct Case {
    const char* place;
    int timer;
  };
  for (const Case& c :
       {Case{"gvSystem::SetWait", 0}, Case{"gvSystem::SetWait", 11}, Case{"gvSystem::InitWait", 0},
        Case{"gvSystem::InitWait", 11}, Case{"gvSystem::SetWait", -1}}) {
    SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.timer));
    Harness h;
    gvSystem::Reset();
    int result = std::string(c.place) == "gvSystem::SetWait" ? gvSystem::SetWait(c.timer, 5)
                                                             : gvSystem::InitWait(c.timer);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(gvSystem::IsError(), 1);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, "エラー発生");
    EXPECT_EQ(h.Boxes()[0].text, std::string(c.place) + " : ウェイトNoが範囲外です");
    EXPECT_EQ(gWaitDeadline[11], kWaitNever);
    EXPECT_EQ(gWaitDeadline[0], 0u);
  }
}

TEST(WaitTimers, DeadlinesAndUnsignedComparison) {
  harness::Options o;
  o.clock.startMs = 999999000;
  Harness h(o);
  gvSystem::Reset();
  EXPECT_EQ(gvSystem::CheckWait(3), 0);
  h.AdvanceMs(998);
  EXPECT_EQ(gvSystem::CheckWait(3), 0);
  h.AdvanceMs(1);  // the clock reaches 999999999: a timer left alone elapses
  EXPECT_EQ(gvSystem::CheckWait(3), 1);

  EXPECT_EQ(gvSystem::SetWait(1, 1000), 1);
  EXPECT_EQ(gvSystem::CheckWait(1), 0);
  h.AdvanceMs(999);
  EXPECT_EQ(gvSystem::CheckWait(1), 0);
  h.AdvanceMs(1);
  EXPECT_EQ(gvSystem::CheckWait(1), 1);
  EXPECT_EQ(gvSystem::InitWait(1), 1);
  EXPECT_EQ(gWaitDeadline[1], kWaitNever);

  // Numbers outside the table have no deadline at all.
  EXPECT_EQ(gvSystem::CheckWait(0), 0);
  EXPECT_EQ(gvSystem::CheckWait(12), 0);
  EXPECT_EQ(gvSystem::CheckWait(-7), 0);
  EXPECT_TRUE(h.Boxes().empty());
}

TEST(SystemDefaults, InitAndReset) {
  Harness h;
  gGameMode = 5;
  gLastKey = 13;
  gFullScreen = 0;
  gCursorShown = 0;
  gFrameSeconds = 0.5f;
  gvSystem::Init();
  EXPECT_EQ(gGameMode, 0);
  EXPECT_EQ(gLastKey, 0);
  EXPECT_EQ(gFullScreen, 1);
  EXPECT_EQ(gCursorShown, 1);
  EXPECT_EQ(gFrameSeconds, 0.0f);
  EXPECT_EQ(gFrameTimeBase, pf::TimeGetTime());

  gTextInputMode = 1;
  gSystemKeyMode = 2;
  gFullScreen = 0;
  EXPECT_EQ(gvSystem::Reset(), 1);
  EXPECT_EQ(gTextInputMode, 0);
  EXPECT_EQ(gSystemKeyMode, 0);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(gWaitDeadline[i], kWaitNever);
  EXPECT_EQ(gvSystem::GetDesktopDepth(), 16);
}

TEST(SystemBoxes, MessageAndAsk) {
  Harness h;
  gCursorShown = 0;
  gFrameSeconds = 0.25f;
  int boxUpInside = -1;
  pf::SetMessageBoxHook([&](const std::string&, const std::string&, uint32_t) {
    boxUpInside = gMessageBoxUp;
    return pf::mb::AnswerOk;
  });
  gvSystem::Message("%s %d", "value", 42);
  EXPECT_EQ(boxUpInside, 1);
  EXPECT_EQ(gMessageBoxUp, 0);
  EXPECT_EQ(gCursorShown, 1);
  EXPECT_EQ(gFrameSeconds, 0.0f);  // the box's time is kept out of the next pass

  Harness h2;  // the default recorder: no one to answer, so a question gets No
  EXPECT_EQ(gvSystem::Ask("continue?"), 0);
  ASSERT_EQ(h2.Boxes().size(), 1u);
  EXPECT_EQ(h2.Boxes()[0].text, "continue?\r\n");
  EXPECT_EQ(h2.Boxes()[0].caption, "メッセージ");
  EXPECT_EQ(h2.Boxes()[0].flags & 0xF, pf::mb::YesNo);
  h2.AnswerBoxesWith(pf::mb::AnswerYes);
  EXPECT_EQ(gvSystem::Ask("again?"), 1);

  // Long texts are neither cut nor written past a buffer.
  std::string longText(1000, 'x');
  gvSystem::Message("%s", longText.c_str());
  EXPECT_EQ(h2.Boxes().back().text, longText + "\r\n");
}

TEST(SystemError, ReportsAndLeavesTheProgramRunning) {
  Harness h;
  EXPECT_EQ(gvSystem::Error("gvDraw::LoadObject", "BMPファイルを読み込めません"), 0);
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes()[0].text, "gvDraw::LoadObject : BMPファイルを読み込めません");
  EXPECT_EQ(h.Boxes()[0].caption, "エラー発生");
  EXPECT_EQ(gvSystem::IsError(), 1);
  EXPECT_EQ(gMessageBoxUp, 0);
  EXPECT_EQ(gEndDone, 0);
  EXPECT_EQ(gvSystem::EndOnError(), 1);
  EXPECT_EQ(gEndDone, 1);
}

TEST(SystemEnd, RunsOnceAndAsksTheWindowToClose) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  EXPECT_EQ(gInstanceMutex, 1);
  EXPECT_EQ(gvSystem::End(), 1);
  EXPECT_EQ(gCloseState, 2);
  EXPECT_EQ(gInstanceMutex, 0);
  EXPECT_EQ(gvSystem::End(), 1);
  // One close message was posted; it destroys the window and ends the loop.
  EXPECT_FALSE(h.Pump());
  EXPECT_EQ(pf::MainWindow(), 0u);
  // The lock is free again for another copy.
  EXPECT_EQ(pf::AcquireInstanceLock(std::string(kGameTitle) + ":GvMutex"), pf::InstanceLock::First);
}

TEST(SystemPath, ProgramFolderAndBaseFolder) {
  Harness h;
  pf::SetProgramFolderOverride("/opt/games/shooter");
  EXPECT_EQ(gvSystem::GetPath(0), "/opt/games/shooter/");
  EXPECT_EQ(gvSystem::GetPath(1), "/opt/games/shooter/");  // no base folder set
  gBaseFolder = "/home/player/saves";
  EXPECT_EQ(gvSystem::GetPath(0), "/opt/games/shooter/");
  EXPECT_EQ(gvSystem::GetPath(1), "/home/player/saves/shooter/");
  pf::SetProgramFolderOverride("/");
  EXPECT_EQ(gvSystem::GetPath(1), "/home/player/saves/");
  gBaseFolder.clear();
  pf::SetProgramFolderOverride("");
  std::string real = gvSystem::GetPath(0);
  ASSERT_FALSE(real.empty());
  EXPECT_EQ(real.back(), '/');
}

}  // namespace
