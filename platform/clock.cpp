#include "platform/clock.h"

#include <sys/prctl.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

namespace pf {
namespace {

struct Manual {
  bool on = false;
  int64_t micros = 0;         // time since the manual clock started
  int64_t counterOffset = 0;  // extra shift of the counter alone
  uint32_t startMs = 0;
  int64_t calendar = 0;
  bool counter = true;
  bool devCaps = true;
};

std::mutex gClockLock;
Manual gManual;

// The monotonic clock in nanoseconds (SleepUntilCounter sleeps on the same clock).
int64_t MonotonicNanos() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

uint32_t TimeGetTime() {
  std::lock_guard<std::mutex> lock(gClockLock);
  if (gManual.on) return gManual.startMs + static_cast<uint32_t>(gManual.micros / 1000);
  return static_cast<uint32_t>(MonotonicNanos() / 1000000);
}

uint32_t GetTickCount() { return TimeGetTime(); }

bool TimeGetDevCaps(uint32_t* periodMin, uint32_t* periodMax) {
  {
    std::lock_guard<std::mutex> lock(gClockLock);
    if (gManual.on && !gManual.devCaps) return false;
  }
  if (periodMin) *periodMin = 1;
  if (periodMax) *periodMax = 1000000;
  return true;
}

void TimeBeginPeriod(uint32_t) {}
void TimeEndPeriod(uint32_t) {}

bool QueryPerformanceFrequency(int64_t* ticksPerSecond) {
  std::lock_guard<std::mutex> lock(gClockLock);
  if (gManual.on) {
    if (!gManual.counter) return false;
    *ticksPerSecond = 1000000;
    return true;
  }
  *ticksPerSecond = 1000000000;
  return true;
}

bool QueryPerformanceCounter(int64_t* ticks) {
  std::lock_guard<std::mutex> lock(gClockLock);
  if (gManual.on) {
    if (!gManual.counter) return false;
    *ticks = gManual.micros + gManual.counterOffset;
    return true;
  }
  *ticks = MonotonicNanos();
  return true;
}

void Sleep(uint32_t ms) {
  {
    std::lock_guard<std::mutex> lock(gClockLock);
    if (gManual.on) {
      gManual.micros += static_cast<int64_t>(ms) * 1000;
      return;
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SleepUntilCounter(int64_t ticks) {
  if (IsManualClock()) return;
  // The counter is the monotonic clock in nanoseconds. The kernel may otherwise let a sleep
  // run up to 50 us long to batch wake-ups; a frame waited for this way should start on time.
  static const bool slackSet = prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0) == 0;
  (void)slackSet;
  if (ticks <= 0) return;
  const timespec until{static_cast<time_t>(ticks / 1000000000),
                       static_cast<long>(ticks % 1000000000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

void SpinPause() {
  {
    std::lock_guard<std::mutex> lock(gClockLock);
    if (gManual.on) {
      gManual.micros += 1000;
      return;
    }
  }
  // Sleeps to the next tick of the millisecond clock, the finest step a loop over that clock
  // can see.
  const int64_t now = MonotonicNanos();
  SleepUntilCounter((now / 1000000 + 1) * 1000000);
}

int64_t CalendarSeconds() {
  {
    std::lock_guard<std::mutex> lock(gClockLock);
    if (gManual.on) return gManual.calendar + gManual.micros / 1000000;
  }
  return static_cast<int64_t>(std::time(nullptr));
}

LocalTime GetLocalTime() {
  std::time_t t = static_cast<std::time_t>(CalendarSeconds());
  std::tm tm{};
  localtime_r(&t, &tm);
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday,
                   tm.tm_hour,        tm.tm_min,     tm.tm_sec,  0};
}

void UseManualClock(const ManualClockOptions& options) {
  std::lock_guard<std::mutex> lock(gClockLock);
  gManual = Manual{true,
                   0,
                   0,
                   options.startMs,
                   options.calendarSeconds,
                   options.counterAvailable,
                   options.devCapsAvailable};
}

void UseRealClock() {
  std::lock_guard<std::mutex> lock(gClockLock);
  gManual = Manual{};
}

bool IsManualClock() {
  std::lock_guard<std::mutex> lock(gClockLock);
  return gManual.on;
}

void AdvanceClockMicros(int64_t micros) {
  std::lock_guard<std::mutex> lock(gClockLock);
  gManual.micros += micros;
}

void SetManualCounterOffset(int64_t micros) {
  std::lock_guard<std::mutex> lock(gClockLock);
  gManual.counterOffset = micros;
}

}  // namespace pf
