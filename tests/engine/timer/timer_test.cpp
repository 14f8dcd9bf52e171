// The frame gate: pacing by the counter, steps measured by the millisecond clock.
#include <gtest/gtest.h>

#include <iterator>

#include "engine/draw/draw.h"
#include "engine/timer/timer.h"
#include "platform/clock.h"
#include "tests/harness/harness.h"

namespace {

using harness::Harness;

// Advances the clock in whole milliseconds until the gate reports a frame; returns the
// milliseconds it took.
int MsToNextFrame(Harness& h, int limit = 1000) {
  for (int ms = 0; ms <= limit; ++ms) {
    if (gvTimer::CheckFrame()) return ms;
    h.AdvanceMs(1);
  }
  return -1;
}

TEST(FrameGate, StartUpValues) {
  Harness h;
  EXPECT_EQ(gTimerFrameRate, 60);
  EXPECT_EQ(gTimerWaitMode, 1);
  EXPECT_EQ(gTimerUsesCounter, 1);
  EXPECT_EQ(gTimerUsesTimeGetTime, 1);
  EXPECT_EQ(gTimerInterval, 1000000 / 60);  // counter ticks of the manual clock: µs
  EXPECT_DOUBLE_EQ(gTwoPi, 3.14159265358979323846 * 2);
}

TEST(FrameGate, FrameDueAfterOneIntervalWithoutCatchUp) {
  Harness h;
  h.AdvanceMs(16);
  EXPECT_EQ(gvTimer::CheckFrame(), 0);  // 16 ms < 16.67 ms
  h.AdvanceMs(1);
  ASSERT_EQ(gvTimer::CheckFrame(), 1);
  EXPECT_FLOAT_EQ(gFrameSeconds, 0.017f);
  EXPECT_EQ(gvTimer::CheckFrame(), 0);  // never twice in one interval

  // A late frame is not caught up: one frame, with a long step, then a full interval.
  h.AdvanceMs(100);
  ASSERT_EQ(gvTimer::CheckFrame(), 1);
  EXPECT_FLOAT_EQ(gFrameSeconds, 0.100f);
  EXPECT_EQ(gvTimer::CheckFrame(), 0);
  EXPECT_EQ(MsToNextFrame(h), 17);
}

TEST(FrameGate, FirstFrameSpansStartUp) {
  Harness h;
  h.AdvanceMs(1234);  // asset loading
  gFrameSeconds = 0.0f;
  ASSERT_EQ(gvTimer::CheckFrame(), 1);
  EXPECT_FLOAT_EQ(gFrameSeconds, 1.234f);
}

TEST(FrameGate, WaitModeOffAndRateZeroReportEveryCheck) {
  struct Case {
    const char* name;
    int rate;
    int waitMode;
  };
  for (const Case& c : {Case{"wait mode off", 60, 0}, Case{"rate 0", 0, 1}}) {
    SCOPED_TRACE(c.name);
    Harness h;
    gvTimer::SetFrameRate(c.rate);
    gvTimer::SetWaitMode(c.waitMode);
    EXPECT_EQ(gvTimer::CheckFrame(), 1);
    EXPECT_FLOAT_EQ(gFrameSeconds, 0.0f);
    h.AdvanceMs(3);
    EXPECT_EQ(gvTimer::CheckFrame(), 1);
    EXPECT_FLOAT_EQ(gFrameSeconds, 0.003f);  // the time since the previous check
    EXPECT_EQ(gvTimer::CheckFrame(), 1);
  }
}

TEST(FrameGate, WaitModeDrivesTheVerticalBlankFlag) {
  Harness h;
  gvTimer::SetWaitMode(0);
  EXPECT_EQ(gVSyncOn, 1);
  gvTimer::SetWaitMode(1);
  EXPECT_EQ(gVSyncOn, 0);
}

TEST(FrameGate, BackwardsCounterRebasesWithoutAFrame) {
  Harness h;
  h.AdvanceMs(10);
  pf::SetManualCounterOffset(-15000);  // the counter jumps back 15 ms, behind the last mark
  EXPECT_EQ(gvTimer::CheckFrame(), 0);
  // The next frame falls due one interval after the re-base.
  EXPECT_EQ(MsToNextFrame(h), 17);
}

TEST(FrameGate, MillisecondClockWithoutCounter) {
  // Whole milliseconds per frame: 1000 / rate, truncated. A rate of 1 shows the 1000 itself,
  // 7 the truncation (142.86 ms).
  struct Case {
    int rate;
    int interval;
  };
  for (const Case c : {Case{60, 16}, Case{1, 1000}, Case{7, 142}}) {
    SCOPED_TRACE(c.rate);
    harness::Options o;
    o.clock.counterAvailable = false;
    Harness h(o);
    gvTimer::SetFrameRate(c.rate);
    EXPECT_EQ(gTimerUsesCounter, 0);
    EXPECT_EQ(gTimerInterval, c.interval);
    EXPECT_EQ(MsToNextFrame(h, 2000), c.interval);
    EXPECT_FLOAT_EQ(gFrameSeconds, c.interval / 1000.0f);
  }
}

TEST(FrameGate, TickCountWhenNoFinePeriod) {
  harness::Options o;
  o.clock.devCapsAvailable = false;
  Harness h(o);
  EXPECT_EQ(gTimerUsesTimeGetTime, 0);
  EXPECT_EQ(MsToNextFrame(h), 17);
}

TEST(FrameGate, MillisecondWrap) {
  // With the counter, the step across the wrap stays right (unsigned difference).
  {
    harness::Options o;
    o.clock.startMs = 0xFFFFFFFFu - 5;
    Harness h(o);
    EXPECT_EQ(MsToNextFrame(h), 17);
    EXPECT_FLOAT_EQ(gFrameSeconds, 0.017f);
  }
  // With the millisecond clock as the pacing count, the wrap reads as a backwards step:
  // no frame, a re-base, then frames again one interval later with correct steps.
  {
    harness::Options o;
    o.clock.startMs = 0xFFFFFFFFu - 5;
    o.clock.counterAvailable = false;
    Harness h(o);
    h.AdvanceMs(10);
    EXPECT_EQ(gvTimer::CheckFrame(), 0);
    EXPECT_EQ(MsToNextFrame(h), 16);
    EXPECT_FLOAT_EQ(gFrameSeconds, 0.026f);
  }
}

TEST(FrameGate, IdleWaitSleepsOnlyWhenAtLeastThreeMsRemain) {
  Harness h;
  ASSERT_EQ(MsToNextFrame(h), 17);
  uint32_t before = pf::TimeGetTime();
  gvTimer::IdleWait();  // 16 ms left: waits 15 of them
  EXPECT_EQ(pf::TimeGetTime() - before, 15u);
  EXPECT_EQ(gvTimer::CheckFrame(), 0);
  before = pf::TimeGetTime();
  gvTimer::IdleWait();  // under 3 ms left: no wait
  EXPECT_EQ(pf::TimeGetTime() - before, 0u);
  EXPECT_EQ(MsToNextFrame(h), 2);
}

TEST(FrameGate, IdleWaitEndsAtOnceWhenAMessageWaits) {
  Harness h;
  ASSERT_EQ(MsToNextFrame(h), 17);
  h.KeyDown('A');
  uint32_t before = pf::TimeGetTime();
  gvTimer::IdleWait();
  EXPECT_EQ(pf::TimeGetTime() - before, 0u);
}

// The frame gate restarts each interval from the count at which it fires. The program's counter
// counts coarsely enough that a sleep which wakes up to 0.8 ms late still reads the due count:
// the frames stay on an exact 60 Hz grid. A microsecond counter passes every late wake-up on to
// all the frames after it.
TEST(FrameGate, LateWakeUpsAndTheCounterStep) {
  pf::UseRealClock();
  int64_t programCounter = 0;
  ASSERT_TRUE(pf::QueryPerformanceFrequency(&programCounter));
  ASSERT_GT(programCounter, 0);
  EXPECT_EQ(programCounter % 60, 0) << "a frame at 60 Hz is a whole number of counts";

  struct Case {
    const char* name;
    int64_t counterFrequency;
    bool keepsGrid;
  };
  const int64_t kLateMicros[] = {0, 40, 120, 300, 650, 800, 75, 500};
  for (const Case& c : {Case{"the program's counter", programCounter, true},
                        Case{"a microsecond counter", 1000000, false}}) {
    SCOPED_TRACE(c.name);
    harness::Options o;
    o.clock.counterFrequency = c.counterFrequency;
    Harness h(o);
    ASSERT_EQ(gTimerUsesCounter, 1);
    ASSERT_EQ(gTimerFrequency, c.counterFrequency);
    const int64_t start = gTimerLastCount;
    int64_t lateCounts = 0;
    constexpr int kFrames = 120;
    for (int frame = 0; frame < kFrames; ++frame) {
      const int64_t due = gTimerLastCount + gTimerInterval;
      // The first microsecond at which the counter reads the due count.
      const int64_t dueMicros = (due * 1000000 + c.counterFrequency - 1) / c.counterFrequency;
      pf::AdvanceClockMicros(dueMicros - 1 - pf::ClockMicros());
      ASSERT_EQ(gvTimer::CheckFrame(), 0) << "frame " << frame;
      const int64_t late = kLateMicros[frame % std::size(kLateMicros)];
      pf::AdvanceClockMicros(1 + late);
      ASSERT_EQ(gvTimer::CheckFrame(), 1) << "frame " << frame;
      const int64_t shift = gTimerLastCount - due;
      if (c.keepsGrid) {
        ASSERT_EQ(shift, 0) << "frame " << frame << ", " << late << " us late";
      } else {
        ASSERT_EQ(shift, late) << "frame " << frame;
      }
      lateCounts += shift;
    }
    EXPECT_EQ(gTimerLastCount - start, kFrames * gTimerInterval + lateCounts);
    if (c.keepsGrid) {
      EXPECT_EQ(gTimerInterval * 60, c.counterFrequency);
    }
  }
}

}  // namespace
