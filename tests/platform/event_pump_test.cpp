// Input waiting in SDL reaches the message queue at the message loop's event pumps. A pump
// asked for within 2 ms of the last one is skipped (each costs a round of system calls), so
// input may reach the queue up to that much later: never lost, and taken before the frame
// after next at the latest; input that comes earlier than that before a frame is taken before
// it. When the loop has waited for the frame gate, the look at the queue right before the
// frame always pumps: input that reached SDL before a due frame is taken before it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/timer/timer.h"
#include "platform/clock.h"
#include "platform/codes.h"
#include "platform/window.h"
#include "tests/harness/harness.h"

using harness::Harness;

namespace {

constexpr int64_t kReuseMicros = 2000;

int64_t CounterNow() {
  int64_t now = 0;
  pf::QueryPerformanceCounter(&now);
  return now;
}

void PushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
}

// Takes every waiting message; true when a close request was among them.
bool TakeMessages() {
  bool close = false;
  pf::Message m;
  while (pf::PeekMessage(&m, true)) close |= m.message == pf::msg::Close;
  return close;
}

class EventPump : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
  Harness h_;
};

TEST_F(EventPump, InputWithinTheWindowWaitsForTheNextPumpAtMostTheWindow) {
  EXPECT_FALSE(TakeMessages());  // SDL's queue has been looked at now
  PushQuit();
  h_.AdvanceMicros(kReuseMicros - 1);
  EXPECT_FALSE(TakeMessages()) << "a pump within the window is skipped";
  h_.AdvanceMicros(1);
  EXPECT_TRUE(TakeMessages()) << "input waits no longer than the window";
  EXPECT_FALSE(TakeMessages());
}

// The message loop's shape: every waiting message is taken, then the frame gate decides, the
// clock moving by the harness's pass step between passes. SDL gets a quit request a given time
// before the second frame falls due; the result is the number of frames that had run when the
// close request was taken.
int FramesBeforeClose(int64_t beforeDueMicros) {
  gvTimer::SetWaitMode(1);
  gvTimer::SetFrameRate(60);
  int frames = 0;
  bool pushed = false;
  for (int pass = 0; pass < 2000; ++pass) {
    if (TakeMessages()) return pushed ? frames : -2;
    const int64_t untilDue = gTimerLastCount + gTimerInterval - CounterNow();
    if (frames == 1 && !pushed && untilDue <= beforeDueMicros) {
      PushQuit();
      pushed = true;
    }
    if (gvTimer::CheckFrame()) ++frames;
    pf::AdvanceClockMicros(Harness::kPassStepMicros);
  }
  return -1;
}

TEST_F(EventPump, InputReachesTheFrameAfterNextAtTheLatest) {
  const struct {
    int64_t beforeDueMicros;
    bool thisFrame;  // taken before the frame it came before
  } cases[] = {
      {12000, true}, {5000, true}, {kReuseMicros + Harness::kPassStepMicros, true},
      {1500, false}, {900, false}, {300, false},
      {0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.beforeDueMicros);
    TakeMessages();
    const int frames = FramesBeforeClose(c.beforeDueMicros);
    ASSERT_GE(frames, 1) << "the request was lost or came before it was made";
    if (c.thisFrame) {
      EXPECT_EQ(frames, 1);
    } else {
      EXPECT_LE(frames, 2);
    }
  }
}

// --- the real clock, the frame gate's own waits, the key state ---

constexpr int kKey = 'X';

struct Taken {
  int downs = 0, ups = 0;
};

// The message loop's shape up to the next frame: every waiting message is taken, then the gate
// decides, and while it does not fire, its idle wait (the wait for a message, then the sleep
// to the due count) runs. Returns the clock when the last look at the queue before the frame
// began.
int64_t RunToNextFrame(Taken* taken) {
  for (;;) {
    const int64_t lookAt = pf::ClockMicros();
    pf::Message m;
    while (pf::PeekMessage(&m, true)) {
      if (m.message == pf::msg::KeyDown && m.wParam == kKey) ++taken->downs;
      if (m.message == pf::msg::KeyUp && m.wParam == kKey) ++taken->ups;
    }
    if (gvTimer::CheckFrame()) return lookAt;
    gvTimer::IdleWait();
  }
}

// Hands SDL a key event of kKey at the given clock time, as the display connection would;
// *before and *after receive the clock just before and just after the hand-over.
void PushKeyAt(int64_t micros, bool down, int64_t* before, int64_t* after) {
  const int64_t early = micros - 300 - pf::ClockMicros();
  if (early > 0) std::this_thread::sleep_for(std::chrono::microseconds(early));
  while (pf::ClockMicros() < micros) {
  }
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = SDLK_x;
  e.key.keysym.scancode = SDL_SCANCODE_X;
  *before = pf::ClockMicros();
  SDL_PushEvent(&e);
  *after = pf::ClockMicros();
}

intptr_t NoWindowProc(pf::WindowHandle, uint32_t, uintptr_t, intptr_t) { return 0; }

// A key goes down a given time before a frame falls due and comes up a given time after it
// (before it, for a press that falls wholly between two frames). The key is down at the due
// frame however close to it the key-down came, the last millisecond too, where the loop sleeps
// to the due count after its wait for messages has timed out; a press between two frames is
// taken before the frame and is not down at it. Real time is shared with the rest of the
// machine: a try where a key event reached SDL later than planned, or where the loop was held
// off the processor between its last look at the queue and the frame, says nothing about the
// pump and is made again; only a key late although the timing was met fails.
TEST_F(EventPump, AKeyDownBeforeADueFrameIsDownAtThatFrame) {
  pf::UseRealClock();
  pf::SetHeadless(false);
  pf::WindowConfig config;
  config.hidden = true;
  ASSERT_NE(pf::CreateMainWindow(config, NoWindowProc), 0u) << SDL_GetError();
  gvTimer::SetFrameRate(60);
  gvTimer::SetWaitMode(1);
  ASSERT_EQ(gTimerUsesCounter, 1);

  const struct {
    int64_t downBeforeMicros;
    int64_t upAfterMicros;  // negative: before the frame
    bool downAtFrame;
  } cases[] = {
      {6000, 300, true}, {2500, 300, true}, {1500, 300, true}, {1000, 300, true},
      {700, 300, true},  {500, 1000, true}, {300, 4000, true}, {6000, -3000, false},
  };
  // A try takes three frames; on a machine where every process gets a quarter of a core, most
  // tries miss the timing (the key events' thread wakes too late), and a case ends at its
  // first try that meets it.
  constexpr int kTries = 300;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key-down " << c.downBeforeMicros << " us before the frame, "
                                    << "key-up " << c.upAfterMicros << " us after it");
    int tries = 0;
    bool met = false;
    for (; tries < kTries && !met; ++tries) {
      Taken ignored;
      RunToNextFrame(&ignored);  // on the gate's grid, SDL's queue empty
      const int64_t due = gTimerLastCount + gTimerInterval;
      const int64_t dueMicros = due * 1000000 / gTimerFrequency;
      const int64_t nextDueMicros = (due + gTimerInterval) * 1000000 / gTimerFrequency;
      int64_t downStart = 0, downDone = 0, upStart = 0, upDone = 0;
      std::thread display([&] {
        PushKeyAt(dueMicros - c.downBeforeMicros, true, &downStart, &downDone);
        PushKeyAt(dueMicros + c.upAfterMicros, false, &upStart, &upDone);
      });
      Taken atFrame, atNext;
      const int64_t lookAt = RunToNextFrame(&atFrame);
      const int64_t frameAt = pf::ClockMicros();
      const bool downAtFrame = pf::GetKeyState(kKey) < 0;
      const int64_t nextLookAt = RunToNextFrame(&atNext);
      const bool downAtNext = pf::GetKeyState(kKey) < 0;
      display.join();
      // The timing the machine must meet: both key events reach SDL when planned (the key-up
      // after the frame was taken, for a press across it), and the loop looks at the queue
      // right before each of the two frames only once that frame has fallen due, as a loop
      // that has waited for the gate does. A loop held off the processor between its look and
      // the gate has looked too early, through no fault of the pump.
      const bool upInTime = c.upAfterMicros < 0 ? upDone < dueMicros
                                                : upStart > frameAt && upDone < nextDueMicros;
      met = downDone < dueMicros && upInTime && lookAt >= dueMicros && nextLookAt >= nextDueMicros;
      if (!met) continue;
      SCOPED_TRACE(testing::Message()
                   << "try " << tries + 1 << ", from the due time (us): key-down handed over "
                   << downStart - dueMicros << " to " << downDone - dueMicros << ", key-up "
                   << upStart - dueMicros << " to " << upDone - dueMicros << ", last look "
                   << lookAt - dueMicros << ", frame " << frameAt - dueMicros
                   << ", last look before the next frame " << nextLookAt - nextDueMicros
                   << " after it fell due");
      EXPECT_EQ(downAtFrame, c.downAtFrame);
      EXPECT_EQ(atFrame.downs, 1) << "the key-down was taken before the frame";
      EXPECT_EQ(atFrame.ups, c.upAfterMicros < 0 ? 1 : 0);
      EXPECT_EQ(atFrame.ups + atNext.ups, 1);
      EXPECT_FALSE(downAtNext);
    }
    EXPECT_TRUE(met) << "none of " << kTries << " tries met the timing: the machine is too busy";
  }
  pf::DestroyMainWindow();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  pf::SetHeadless(true);
}

// Window events reach the game only from its own window: a box's window gaining or losing the
// keyboard, or closing, is not the game's window being activated or closed.
TEST_F(EventPump, OnlyTheGamesWindowActivatesOrClosesTheGame) {
  pf::SetHeadless(false);
  pf::WindowConfig config;
  config.hidden = true;
  ASSERT_NE(pf::CreateMainWindow(config, NoWindowProc), 0u) << SDL_GetError();
  TakeMessages();
  SDL_Window* box = SDL_CreateWindow("box", 0, 0, 40, 30, SDL_WINDOW_HIDDEN);
  ASSERT_NE(box, nullptr) << SDL_GetError();
  const uint32_t boxId = SDL_GetWindowID(box);
  const uint32_t gameId = boxId == 1 ? 2 : boxId - 1;
  ASSERT_NE(SDL_GetWindowFromID(gameId), nullptr) << "the game's window is the one made before";

  const struct {
    uint8_t event;
    uint32_t message;
    uintptr_t wParam;
  } cases[] = {
      {SDL_WINDOWEVENT_FOCUS_GAINED, pf::msg::ActivateApp, 1},
      {SDL_WINDOWEVENT_FOCUS_LOST, pf::msg::ActivateApp, 0},
      {SDL_WINDOWEVENT_CLOSE, pf::msg::Close, 0},
  };
  for (const auto& c : cases) {
    for (const uint32_t id : {boxId, gameId}) {
      SCOPED_TRACE(testing::Message() << "window event " << int{c.event} << " of "
                                      << (id == gameId ? "the game's window" : "a box"));
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = c.event;
      e.window.windowID = id;
      ASSERT_EQ(SDL_PushEvent(&e), 1);
      pf::AdvanceClockMicros(kReuseMicros);  // the next look pumps
      int seen = 0;
      pf::Message m;
      while (pf::PeekMessage(&m, true))
        if (m.message == c.message && m.wParam == c.wParam) ++seen;
      EXPECT_EQ(seen, id == gameId ? 1 : 0);
    }
  }
  SDL_DestroyWindow(box);
  pf::DestroyMainWindow();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  pf::SetHeadless(true);
}

// A desktop that ends the window's full screen as the focus leaves (sway) has the game ask for
// it again once the focus is back. SDL hands its events over in batches: a focus gained, the
// desktop's end of full screen and the focus lost may be read together. The gain has gone by
// then, and asking for full screen would give the game's window the keys back from the window
// the player chose. The dummy driver's window never has the keys, as the game's has not once
// the loss came.
TEST_F(EventPump, AFocusGoneAgainByItsReadingAsksForNoFullScreen) {
  pf::SetHeadless(false);
  pf::WindowConfig config;
  config.hidden = true;
  ASSERT_NE(pf::CreateMainWindow(config, NoWindowProc), 0u) << SDL_GetError();
  pf::AskFullScreenAgainOnFocus();
  TakeMessages();
  SDL_Window* game = nullptr;
  for (uint32_t id = 1; id < 1000 && !game; ++id) game = SDL_GetWindowFromID(id);
  ASSERT_NE(game, nullptr) << "the game's window is the only one";
  const uint32_t gameId = SDL_GetWindowID(game);
  const uint32_t before = SDL_GetWindowFlags(game);
  ASSERT_FALSE(before & SDL_WINDOW_FULLSCREEN) << "the window starts out of full screen";
  ASSERT_FALSE(before & SDL_WINDOW_INPUT_FOCUS) << "the window has not the keys";

  for (const uint8_t event :
       {uint8_t{SDL_WINDOWEVENT_FOCUS_GAINED}, uint8_t{SDL_WINDOWEVENT_SIZE_CHANGED},
        uint8_t{SDL_WINDOWEVENT_FOCUS_LOST}}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = gameId;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  pf::AdvanceClockMicros(kReuseMicros);  // the next look pumps
  std::vector<uintptr_t> activations;
  pf::Message m;
  while (pf::PeekMessage(&m, true))
    if (m.message == pf::msg::ActivateApp) activations.push_back(m.wParam);
  EXPECT_EQ(activations, (std::vector<uintptr_t>{1, 0})) << "the batch was read whole";
  EXPECT_FALSE(SDL_GetWindowFlags(game) & SDL_WINDOW_FULLSCREEN)
      << "full screen was asked for after the focus had gone";
  pf::DestroyMainWindow();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  pf::SetHeadless(true);
}

}  // namespace
