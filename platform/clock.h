#pragma once
// Clocks of the platform: a 32-bit millisecond clock that wraps, a high-resolution counter,
// sleeping and the calendar. Tests switch to a manual clock that only moves when told,
// so every time query, sleep and wait in the game is deterministic.
#include <cstdint>

namespace pf {

struct LocalTime {
  int year, month, day, dayOfWeek, hour, minute, second, milliseconds;
};

uint32_t TimeGetTime();   // milliseconds, wrapping at 2^32
uint32_t GetTickCount();  // the coarse millisecond clock; the same source here
// Minimum and maximum timer periods in ms; false when the query fails.
bool TimeGetDevCaps(uint32_t* periodMin, uint32_t* periodMax);
void TimeBeginPeriod(uint32_t ms);
void TimeEndPeriod(uint32_t ms);
// Microseconds of a monotonic clock (the manual clock's own under tests), for measuring short
// spans finer than the performance counter counts.
int64_t ClockMicros();
bool QueryPerformanceFrequency(int64_t* ticksPerSecond);
bool QueryPerformanceCounter(int64_t* ticks);
void Sleep(uint32_t ms);
// Sleeps until the performance counter reaches the given count, to the microsecond, without
// polling the clock. Under the manual clock it returns at once: the manual clock moves only
// by the whole-millisecond sleeps and waits and by the test itself.
void SleepUntilCounter(int64_t ticks);
// How many sleeps to a count (SleepUntilCounter) have ended so far, under either clock. The
// frame gate sleeps to the count at which its next frame falls due: the message queue's first
// look after such a sleep takes in all the input waiting (see PeekMessage).
uint64_t CounterSleepsEnded();
// One turn of a wait on the millisecond clock: sleeps until its next tick. Under the manual clock
// it moves the clock forward by a millisecond instead, so a loop that waits for the clock ends.
void SpinPause();
// Milliseconds of the monotonic clock, which the manual clock below does not move: for the waits
// on the X server and the hold of its error lines.
int64_t MonotonicMillis();
int64_t CalendarSeconds();  // whole seconds since the epoch
LocalTime GetLocalTime();

// --- manual clock (tests) ---
struct ManualClockOptions {
  uint32_t startMs = 100000;  // value of the millisecond clock at the start
  int64_t calendarSeconds = 1700000000;
  bool counterAvailable = true;        // false: the performance counter queries fail
  bool devCapsAvailable = true;        // false: the timer capability query fails
  int64_t counterFrequency = 1000000;  // counts a second of the performance counter (µs)
};
void UseManualClock(const ManualClockOptions& options);
void UseRealClock();
bool IsManualClock();
// Moves the manual clock forward by the given microseconds (the counter ticks in µs unless the
// options gave it another frequency).
void AdvanceClockMicros(int64_t micros);
// Moves the manual performance counter alone, by microseconds (the millisecond clock stays).
void SetManualCounterOffset(int64_t micros);

}  // namespace pf
