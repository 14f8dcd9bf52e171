// The phase plans of bosses 1 to 3 written out in full: windows, gates, wraps, time-outs, the
// rows before the move and every timetable row with the call it makes. Any one value changed
// in a plan fails here with the plan, the row, the column and both values.
#include <algorithm>
#include <string>
#include <vector>

#include "families/bosses/big_laser.h"
#include "families/bosses/core.h"
#include "families/bosses/curl_lasers.h"
#include "families/bosses/defeat.h"
#include "families/bosses/fans.h"
#include "families/bosses/lasers.h"
#include "families/bosses/rings.h"
#include "families/bosses/small_lasers.h"
#include "families/bosses/spreads.h"
#include "families/bosses/volleys.h"
#include "scenes/timetable.h"
#include "tests/harness/phase_plan_table.h"

namespace {

using plantable::ExpectPlanMatches;
using plantable::Plan;

// Boss 1 runs on the boss phase clock. Its big laser is called before the move from 1180 to
// 1500, twice at 1350; from 800 to 900 the five-way spread is ticked twice a frame.
// clang-format off
const Plan kBoss1Table{
    "boss 1",
    323, 10100,
    610,
    3001, 10,
    10000, 10100,
    {
        PLAN_ROW(1180, 1350, Boss1BigLaserFire),
        PLAN_ROW(1350, 1500, Boss1BigLaserFire),
    },
    {
        PLAN_ROW(100, 300, Boss1Spread5Schedule),
        PLAN_ROW(300, 500, Boss1Spread7Schedule),
        PLAN_ROW(500, 750, Boss1NarrowSpread5Schedule),
        PLAN_ROW(500, 800, Boss1QuadVolleySchedule),
        PLAN_ROW(750, 900, Boss1Spread5Schedule),
        PLAN_ROW(800, 900, Boss1Spread5Schedule),
        PLAN_ROW(900, 1160, Boss1Spread7Schedule),
        PLAN_ROW(1000, 1200, Boss1NarrowSpread5Schedule),
        PLAN_ROW(1500, 1690, Boss1TripleLaserSchedule),
        PLAN_ROW(1700, 1900, Boss1CurlLaserASchedule),
        PLAN_ROW(1700, 1900, Boss1CurlLaserDSchedule),
        PLAN_ROW(2000, 2200, Boss1TripleLaserSchedule),
        PLAN_ROW(2200, 2500, Boss1CurlLaserASchedule),
        PLAN_ROW(2200, 2500, Boss1CurlLaserDSchedule),
        PLAN_ROW(2500, 2800, Boss1TripleLaserSchedule),
        PLAN_ROW(2700, 2800, Boss1Spread7Schedule),
        PLAN_ROW(2800, 3000, Boss1CurlLaserASchedule),
        PLAN_ROW(2800, 3000, Boss1CurlLaserDSchedule),
        PLAN_ROW(2920, 3000, Boss1Spread7Schedule),
    },
    PLAN_CALL(Boss1Move),
    PLAN_CALL(Boss1Draw),
    PLAN_CALL(Boss1Defeat),
};

// A range with several calls is one row per call, in the order they are made.
const Plan kBoss2Table{
    "boss 2",
    1450, 11100,
    707,
    1900, 0,
    11000, 11100,
    {},
    {
        PLAN_ROW(20, 200, Boss2SmallTripleLaserASchedule),
        PLAN_ROW(20, 200, Boss2SmallTripleLaserBSchedule),
        PLAN_ROW(200, 300, Boss2Fan5BSchedule),
        PLAN_ROW(200, 300, Boss2Fan5CSchedule),
        PLAN_ROW(300, 370, Boss2Fan5ASchedule),
        PLAN_ROW(370, 600, Boss2SmallTripleLaserASchedule),
        PLAN_ROW(370, 600, Boss2SmallTripleLaserBSchedule),
        PLAN_ROW(500, 650, Boss2Fan5ASchedule),
        PLAN_ROW(600, 750, Boss2Fan5DSchedule),
        PLAN_ROW(600, 750, Boss2Fan5ESchedule),
        PLAN_ROW(750, 850, Boss2WideLaserSchedule),
        PLAN_ROW(850, 950, Boss2WideLaserSchedule),
        PLAN_ROW(850, 950, Boss2StraightLaserASchedule),
        PLAN_ROW(950, 1100, Boss2Fan5BSchedule),
        PLAN_ROW(950, 1100, Boss2Fan5CSchedule),
        PLAN_ROW(950, 1100, Boss2Fan5DSchedule),
        PLAN_ROW(950, 1100, Boss2Fan5ESchedule),
        PLAN_ROW(1100, 1300, Boss2WideLaserSchedule),
        PLAN_ROW(1100, 1300, Boss2StraightLaserASchedule),
        PLAN_ROW(1100, 1300, Boss2StraightLaserBSchedule),
        PLAN_ROW(1300, 1500, Boss2TripleLaserBSchedule),
        PLAN_ROW(1500, 1900, Boss2TripleLaserASchedule),
    },
    PLAN_CALL(Boss2Move),
    PLAN_CALL(Boss2Draw),
    PLAN_CALL(Boss2Defeat),
};

// After the name come the window on the stage clock (1790 to 11100), the hit point gate (1007,
// against the 1020 the boss has after a reset), the wrap (at 3100, back to 0) and the time-out
// (11000 to 11100). The empty list means that nothing is called before the move. The timetable
// rows count on the boss's own attack counter, not the stage clock, which is why they start at 30.
// Ranges may overlap: at 2650 four rows are open, namely the middle spread, the penta laser, small
// triple laser B and the ring. The last rows end at 3100, exactly where the counter wraps.
const Plan kBoss3Table{
    "boss 3",
    1790, 11100,
    1007,
    3100, 0,
    11000, 11100,
    {},
    {
        PLAN_ROW(30, 150, Boss3PentaLaserSchedule),
        PLAN_ROW(150, 200, Boss3Spread7HighSchedule),
        PLAN_ROW(150, 200, Boss3Spread7LowSchedule),
        PLAN_ROW(200, 500, Boss3SmallTripleLaserASchedule),
        PLAN_ROW(300, 500, Boss3SmallTripleLaserBSchedule),
        PLAN_ROW(400, 500, Boss3Spread7MidSchedule),
        PLAN_ROW(500, 600, Boss3Spread7HighSchedule),
        PLAN_ROW(500, 600, Boss3Spread7LowSchedule),
        PLAN_ROW(600, 800, Boss3SmallTripleLaserASchedule),
        PLAN_ROW(600, 800, Boss3SmallTripleLaserBSchedule),
        PLAN_ROW(700, 900, Boss3Ring20Schedule),
        PLAN_ROW(900, 1200, Boss3TripleLaserLowSchedule),
        PLAN_ROW(1060, 1200, Boss3Spread7MidSchedule),
        PLAN_ROW(1200, 1300, Boss3TripleLaserMidSchedule),
        PLAN_ROW(1300, 1500, Boss3Ring20Schedule),
        PLAN_ROW(1450, 2050, Boss3TripleLaserLowSchedule),
        PLAN_ROW(1600, 1700, Boss3Spread7HighSchedule),
        PLAN_ROW(1600, 1700, Boss3Spread7LowSchedule),
        PLAN_ROW(1700, 2100, Boss3TripleLaserMidSchedule),
        PLAN_ROW(2100, 2500, Boss3TripleLaserLowSchedule),
        PLAN_ROW(2100, 2500, Boss3PentaLaserSchedule),
        PLAN_ROW(2500, 2700, Boss3Spread7MidSchedule),
        PLAN_ROW(2600, 2700, Boss3PentaLaserSchedule),
        PLAN_ROW(2600, 2700, Boss3SmallTripleLaserBSchedule),
        PLAN_ROW(2600, 2800, Boss3Ring20Schedule),
        PLAN_ROW(2800, 3100, Boss3SmallTripleLaserASchedule),
        PLAN_ROW(2800, 3100, Boss3SmallTripleLaserBSchedule),
    },
    PLAN_CALL(Boss3Move),
    PLAN_CALL(Boss3Draw),
    PLAN_CALL(Boss3Defeat),
};
// clang-format on

TEST(PhasePlanTable, Boss1MatchesItsTable) { ExpectPlanMatches(kBoss1Phase, kBoss1Table); }
// The plan the game runs is held against the literal table, so a deliberate change of timing has
// to be made in both places. For boss 2 the 1450 and 707 are also written out in the course test,
// which expects the boss to arrive just after that clock and to attack below those hit points.
TEST(PhasePlanTable, Boss2MatchesItsTable) { ExpectPlanMatches(kBoss2Phase, kBoss2Table); }
// The course test repeats this plan's 1790 and 1007 in the same way.
TEST(PhasePlanTable, Boss3MatchesItsTable) { ExpectPlanMatches(kBoss3Phase, kBoss3Table); }

// The comparison itself: a plan changed in one value at a time is caught, and the message
// names the plan, the row, the column and both values.
TEST(PhasePlanTable, OneChangedValueIsReportedByPlaceAndValues) {
  // A copy that can be edited, so that the cases can alter, drop or insert rows while the game's
  // own plan stays as it is.
  std::vector<TimetableRow> rows(kBoss2Phase.timetable.begin(), kBoss2Phase.timetable.end());
  struct Case {
    const char* what;
    // Gets the plan and its rows separately, since the rows are edited in their own vector and put
    // into the plan afterwards. A plain function pointer is enough because the lambdas capture
    // nothing.
    void (*change)(BossPhasePlan&, std::vector<TimetableRow>&);
    // The complete report lines in the order the comparison gives them, with the row count line
    // ahead of the row it concerns.
    std::vector<std::string> expected;
  };
  // Indexes count from 0 and messages from 1, so r[6] is reported as row 7. Calls are named
  // through the table: Boss2Fan5CSchedule occurs in boss 2's table and is printed by name, while
  // Boss3Defeat does not and is reported as unnamed. Dropping or doubling a row gives just two
  // lines, the count and the row itself: after the copy of row 5 is inserted as row 6, the later
  // rows are still matched with their shifted partners instead of all being reported.
  const Case cases[] = {
      {"a row's end",
       [](BossPhasePlan&, std::vector<TimetableRow>& r) { r[6].to = 599; },
       {"boss 2 timetable row 7 (from 370) to: code 599, table 600"}},
      {"a call swapped",
       [](BossPhasePlan&, std::vector<TimetableRow>& r) { r[2].call = Boss2Fan5CSchedule; },
       {"boss 2 timetable row 3 (from 200) call: code Boss2Fan5CSchedule, table "
        "Boss2Fan5BSchedule"}},
      {"the window",
       [](BossPhasePlan& p, std::vector<TimetableRow>&) { p.windowLow = 1450.5f; },
       {"boss 2 window low: code 1450.5, table 1450"}},
      {"the wrap",
       [](BossPhasePlan& p, std::vector<TimetableRow>&) { p.wrapTo = 10; },
       {"boss 2 wrap to: code 10, table 0"}},
      {"the defeat",
       [](BossPhasePlan& p, std::vector<TimetableRow>&) { p.defeat = Boss3Defeat; },
       {"boss 2 defeat: code a call the table does not name, table Boss2Defeat"}},
      {"the last row dropped",
       [](BossPhasePlan&, std::vector<TimetableRow>& r) { r.pop_back(); },
       {"boss 2 timetable has 21 rows in the code, 22 in the table",
        "boss 2 timetable row 22 (from 1500) of the table is missing from the code: 1500 to "
        "1900 Boss2TripleLaserASchedule"}},
      {"a row in the middle doubled",
       [](BossPhasePlan&, std::vector<TimetableRow>& r) { r.insert(r.begin() + 4, r[4]); },
       {"boss 2 timetable has 23 rows in the code, 22 in the table",
        "boss 2 timetable row 6 (from 300) of the code is not in the table: 300 to 370 "
        "Boss2Fan5ASchedule"}},
  };
  // Whatever the plan as it stands reports, each change adds exactly its own lines.
  const std::vector<std::string> base = plantable::Compare(kBoss2Phase, kBoss2Table).Lines();
  // Each pass starts from a fresh plan and fresh rows, so that changes do not add up from case to
  // case.
  for (const Case& c : cases) {
    BossPhasePlan plan = kBoss2Phase;
    std::vector<TimetableRow> changed = rows;
    c.change(plan, changed);
    // Must follow the change. Assigned earlier, the plan would miss the edit or, if it only refers
    // to the rows, could be left with storage that an insertion has given up. The vector also has
    // to outlive the comparison below.
    plan.timetable = changed;
    std::vector<std::string> lines = plantable::Compare(plan, kBoss2Table).Lines();
    std::vector<std::string> expected = c.expected;
    // Takes out one matching line for each line of the unchanged plan's report. If that report is
    // empty, nothing is removed and the case's lines must stand alone.
    for (const std::string& line : base) {
      // The check guards the erase, since erasing at end() is undefined when a change has made a
      // base line disappear.
      if (std::find(lines.begin(), lines.end(), line) != lines.end()) {
        lines.erase(std::find(lines.begin(), lines.end(), line));
      }
    }
    // Compares whole vectors, so an additional line, a missing one or a different order fails as
    // well as a wrong text.
    EXPECT_EQ(lines, expected) << c.what;
  }
}

}  // namespace
