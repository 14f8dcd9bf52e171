// The per-record clock of the scheduled weapon pools, on a pool of the test's own: the
// timers wrap at the period, groups fire in their listed order on their ticks, and a tick at
// or past the period never comes.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "shapes/enemies/group_schedule.h"
#include "shapes/enemies/records.h"

namespace {

TEST(GroupSchedule, FiresEachGroupOnItsTickOncePerPeriodInListedOrder) {
  BulletSlot pool[6] = {};
  // Listed out of index order on purpose; the second group's tick equals the period.
  constexpr ScheduleGroup kGroups[] = {{4, 2, 3}, {2, 2, 5}, {0, 2, 3}};
  std::vector<std::pair<int, std::vector<std::pair<int, int>>>> calls;
  for (int call = 1; call <= 10; ++call) {
    std::vector<std::pair<int, int>> fired;
    RunGroupSchedule(pool, 5, kGroups, [&](int i, int first) { fired.emplace_back(i, first); });
    if (!fired.empty()) calls.emplace_back(call, fired);
    // The timers wrap to 0 on the call that reaches the period.
    EXPECT_EQ(pool[0].scheduleTimer, call % 5) << call;
  }
  const std::vector<std::pair<int, int>> round = {{4, 4}, {5, 4}, {0, 0}, {1, 0}};
  EXPECT_EQ(calls, (decltype(calls){{3, round}, {8, round}}));
}

TEST(GroupSchedule, CountsAimedRecordsOnTheirVolleyTimer) {
  AimedBulletSlot pool[2] = {};
  pool[1].volleyTimer = 1;  // a record out of step fires on its own timer
  constexpr ScheduleGroup kGroups[] = {{0, 2, 2}};
  std::vector<int> fired;
  RunGroupSchedule(pool, 4, kGroups, [&](int i, int) { fired.push_back(i); });
  EXPECT_EQ(fired, std::vector<int>{1});
  EXPECT_EQ(pool[0].volleyTimer, 1);
  EXPECT_EQ(pool[0].animFrame, 0);
}

}  // namespace
