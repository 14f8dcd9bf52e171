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
  int64_t counterFrequency = 1000000;
};

std::mutex gClockLock;
Manual gManual;
std::atomic<uint64_t> gCounterSleepsEnded{0};

// The monotonic clock in nanoseconds (SleepUntilCounter sleeps on the same clock).
int64_t MonotonicNanos() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The performance counter counts 1200 times a second: 20 counts to a frame at 60 Hz, so the
// frame gate's interval is exact. Its step, 0.83 ms, is longer than a sleeping thread usually
// wakes late on a busy machine (50 us to about 1 ms). The gate starts each interval from the
// count at which it fires, so a wake-up late by less than a step still reads the due count and
// the frames stay on their 60 Hz grid; with a finer counter every wake-up's lateness would be
// added to all the frames after it (about 0.5 % of the frame rate). The gate needs no finer
// step: it only ever waits whole frames.
constexpr int64_t kCounterFrequency = 1200;

int64_t NanosToCount(int64_t nanos) {
  return static_cast<int64_t>(static_cast<__int128>(nanos) * kCounterFrequency / 1000000000);
}

// The first nanosecond at which the counter reads the count.
int64_t CountToNanos(int64_t count) {
  return static_cast<int64_t>((static_cast<__int128>(count) * 1000000000 + kCounterFrequency - 1) /
                              kCounterFrequency);
}

// The manual counter: the manual clock's microseconds in the manual counter's counts.
int64_t ManualCount(const Manual& m) {
  return static_cast<int64_t>(static_cast<__int128>(m.micros + m.counterOffset) *
                              m.counterFrequency / 1000000);
}

// The kernel may otherwise let a sleep run up to 50 us long to batch wake-ups; a frame waited
// for this way should start on time.
void SleepUntilNanos(int64_t ns) {
  static const bool slackSet = prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0) == 0;
  (void)slackSet;
  if (ns <= 0) return;
  const timespec until{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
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

int64_t ClockMicros() {
  std::lock_guard<std::mutex> lock(gClockLock);
  if (gManual.on) return gManual.micros;
  return MonotonicNanos() / 1000;
}

bool QueryPerformanceFrequency(int64_t* ticksPerSecond) {
  std::lock_guard<std::mutex> lock(gClockLock);
  if (gManual.on) {
    if (!gManual.counter) return false;
    *ticksPerSecond = gManual.counterFrequency;
    return true;
  }
  *ticksPerSecond = kCounterFrequency;
  return true;
}

bool QueryPerformanceCounter(int64_t* ticks) {
  std::lock_guard<std::mutex> lock(gClockLock);
  if (gManual.on) {
    if (!gManual.counter) return false;
    *ticks = ManualCount(gManual);
    return true;
  }
  *ticks = NanosToCount(MonotonicNanos());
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
  if (!IsManualClock() && ticks > 0) SleepUntilNanos(CountToNanos(ticks));
  gCounterSleepsEnded.fetch_add(1, std::memory_order_relaxed);
}

uint64_t CounterSleepsEnded() { return gCounterSleepsEnded.load(std::memory_order_relaxed); }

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
  SleepUntilNanos((now / 1000000 + 1) * 1000000);
}

int64_t MonotonicMillis() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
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
                   options.devCapsAvailable,
                   options.counterFrequency > 0 ? options.counterFrequency : 1000000};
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
