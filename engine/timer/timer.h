#pragma once
// The frame gate: decides on each idle pass whether the next frame is due and stores that
// frame's time step in gFrameSeconds.
#include <cstdint>

extern float gFrameSeconds;  // seconds since the previous due frame
extern double gTwoPi;        // 2π, computed at start-up as π + π
extern uint32_t gStartTime;  // millisecond clock at start-up

extern int64_t gTimerFrameRate;
extern int gTimerUsesCounter;
extern int gTimerUsesTimeGetTime;
extern int64_t gTimerFrequency;
extern int64_t gTimerInterval;
extern int64_t gTimerLastCount;
extern int64_t gTimerNowCount;
extern uint32_t gTimerLastMs;
extern int gTimerWaitMode;

class gvTimer {
 public:
  gvTimer();
  ~gvTimer();
  static int SetFrameRate(int framesPerSecond);
  static void SetWaitMode(int on);
  static int CheckFrame();
  // Moves the gate's marks to now, so the next step starts here (after the window was
  // inactive and frames were paused).
  static void Rebase();
  // Milliseconds until the next frame is due, 0 when it is due now (or the gate never waits).
  static uint32_t MsUntilDue();
  // Yields the processor while no frame is due: waits whole milliseconds for a message,
  // only when at least 3 ms remain, and returns early when a message arrives; then sleeps
  // the rest of the way to the frame's due count.
  static void IdleWait();
};
