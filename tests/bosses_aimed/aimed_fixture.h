#pragma once
// Helpers of the boss weapon tests: which records a schedule starts at which call.
#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "shapes/enemies/family.h"
#include "tests/enemies/enemy_fixture.h"

namespace enemytest {

// Runs `schedule` `calls` times; after each call every record in flight is noted under that
// call's number (counted from 1) and parked again, so each launch shows once and no record
// is kept from its next tick by still flying.
template <class Record>
std::map<int, std::vector<int>> Launches(Record* pool, std::size_t n, void (*schedule)(),
                                         int calls) {
  std::map<int, std::vector<int>> out;
  for (int c = 1; c <= calls; ++c) {
    schedule();
    for (std::size_t i = 0; i < n; ++i) {
      if (pool[i].active == 0) continue;
      out[c].push_back(static_cast<int>(i));
      ParkRecord(pool[i]);
    }
  }
  return out;
}
template <class Record, std::size_t N>
std::map<int, std::vector<int>> Launches(Record (&pool)[N], void (*schedule)(), int calls) {
  return Launches(&pool[0], N, schedule, calls);
}

// The records first to first + count - 1.
inline std::vector<int> Records(int first, int count) {
  std::vector<int> v;
  for (int i = first; i < first + count; ++i) v.push_back(i);
  return v;
}

// A clock of a family: `run(calls)` gives its launches over that many calls.
struct LaunchCase {
  const char* name;
  std::function<std::map<int, std::vector<int>>(int)> run;
  int calls;
  std::map<int, std::vector<int>> want;
};

template <std::size_t N>
void ExpectLaunches(const LaunchCase (&cases)[N]) {
  for (const LaunchCase& c : cases) EXPECT_EQ(c.run(c.calls), c.want) << c.name;
}

inline constexpr float kPi = 3.14159265358979323846f;

}  // namespace enemytest
