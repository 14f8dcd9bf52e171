// Input waiting in SDL reaches the message queue at the message loop's event pumps. A pump
// asked for within 2 ms of the last one is skipped (each costs a round of system calls), so
// input may reach the queue up to that much later: never lost, and taken before the frame
// after next at the latest; input that comes earlier than that before a frame is taken before it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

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

}  // namespace
