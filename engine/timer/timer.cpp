#include "engine/timer/timer.h"

#include <cmath>

#include "engine/draw/draw.h"
#include "platform/clock.h"
#include "platform/window.h"

float gFrameSeconds = 0.0f;
double gTwoPi = 0.0;
uint32_t gStartTime = 0;

int64_t gTimerFrameRate = 0;
int gTimerUsesCounter = 0;
int gTimerUsesTimeGetTime = 0;
int64_t gTimerFrequency = 0;
int64_t gTimerInterval = 0;
int64_t gTimerLastCount = 0;
int64_t gTimerNowCount = 0;
uint32_t gTimerLastMs = 0;
int gTimerWaitMode = 0;

namespace {

uint32_t MillisecondClock() {
  return gTimerUsesTimeGetTime ? pf::TimeGetTime() : pf::GetTickCount();
}

int64_t Counter() {
  if (gTimerUsesCounter) {
    int64_t c = 0;
    pf::QueryPerformanceCounter(&c);
    return c;
  }
  return static_cast<int64_t>(MillisecondClock());  // widened with a zero high half
}

// Start-up constants and the engine timer, constructed in this order before the program's
// entry point and destroyed at exit.
double InitTwoPi() { return M_PI + M_PI; }
uint32_t InitStartTime() { return pf::TimeGetTime(); }

struct StartUp {
  StartUp() {
    gTwoPi = InitTwoPi();
    gStartTime = InitStartTime();
  }
} gStartUp;

gvTimer EngineTimer;

}  // namespace

gvTimer::gvTimer() {
  pf::TimeBeginPeriod(1);
  SetFrameRate(60);
  SetWaitMode(1);
}

gvTimer::~gvTimer() { pf::TimeEndPeriod(1); }

int gvTimer::SetFrameRate(int framesPerSecond) {
  gTimerFrameRate = static_cast<int64_t>(static_cast<uint32_t>(framesPerSecond));
  uint32_t periodMin = 0, periodMax = 0;
  gTimerUsesTimeGetTime = pf::TimeGetDevCaps(&periodMin, &periodMax) && periodMin < 10 ? 1 : 0;
  if (pf::QueryPerformanceFrequency(&gTimerFrequency)) {
    gTimerUsesCounter = 1;
    gTimerInterval = gTimerFrameRate > 0 ? gTimerFrequency / gTimerFrameRate : 0;
    pf::QueryPerformanceCounter(&gTimerNowCount);
  } else {
    gTimerUsesCounter = 0;
    gTimerInterval = gTimerFrameRate > 0 ? 1000 / gTimerFrameRate : 0;
    gTimerNowCount = static_cast<int64_t>(MillisecondClock());
  }
  gTimerLastCount = gTimerNowCount;
  gTimerLastMs = MillisecondClock();
  return 1;
}

void gvTimer::SetWaitMode(int on) {
  gTimerWaitMode = on;
  gvDraw::SetVSync(on == 0 ? 1 : 0);
}

int gvTimer::CheckFrame() {
  gTimerNowCount = Counter();
  int64_t elapsed = gTimerNowCount - gTimerLastCount;
  if (elapsed < 0) {
    gTimerLastCount = gTimerNowCount;
    elapsed = 0;
  }
  if (gTimerWaitMode && elapsed < gTimerInterval) return 0;
  gTimerLastCount = gTimerNowCount;
  uint32_t now = MillisecondClock();
  gFrameSeconds = static_cast<float>(static_cast<double>(now - gTimerLastMs) / 1000.0);
  gTimerLastMs = now;
  return 1;
}

void gvTimer::Rebase() {
  gTimerNowCount = Counter();
  gTimerLastCount = gTimerNowCount;
  gTimerLastMs = MillisecondClock();
}

uint32_t gvTimer::MsUntilDue() {
  if (!gTimerWaitMode || gTimerInterval <= 0) return 0;
  int64_t elapsed = Counter() - gTimerLastCount;
  if (elapsed < 0) elapsed = 0;
  int64_t left = gTimerInterval - elapsed;
  if (left <= 0) return 0;
  int64_t perSecond = gTimerUsesCounter ? gTimerFrequency : 1000;
  if (perSecond <= 0) return 0;
  return static_cast<uint32_t>(left * 1000 / perSecond);  // whole milliseconds, rounded down
}

void gvTimer::IdleWait() {
  uint32_t left = MsUntilDue();
  // Wake a millisecond early so that the sleep's granularity never makes a frame late.
  if (left >= 3 && pf::WaitMessageTimeout(left - 1)) return;  // a message came first
  // The rest of the interval is slept to the count at which the frame falls due, so the main
  // loop does not poll the clock meanwhile.
  if (gTimerWaitMode && gTimerInterval > 0 && gTimerUsesCounter)
    pf::SleepUntilCounter(gTimerLastCount + gTimerInterval);
}
