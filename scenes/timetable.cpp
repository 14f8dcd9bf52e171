#include "scenes/timetable.h"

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

namespace {

bool Holds(const TimetableRow& row, int32_t counter) {
  return row.from <= counter && counter <= row.to;
}

bool GateHolds(const BossPhasePlan& plan, float hp) { return 0 < hp && hp < plan.gateHigh; }

// The big laser runs from 1180 to 1500; at exactly 1350 both rows hold and it steps twice.
constexpr TimetableRow kBoss1BeforeMove[] = {
    {1180, 1350, Boss1BigLaserFire},
    {1350, 1500, Boss1BigLaserFire},
};

constexpr TimetableRow kBoss1Timetable[] = {
    {100, 300, Boss1Spread5Schedule},
    {300, 500, Boss1Spread7Schedule},
    {500, 750, Boss1NarrowSpread5Schedule},
    {500, 800, Boss1QuadVolleySchedule},
    {750, 900, Boss1Spread5Schedule},
    {800, 900, Boss1Spread5Schedule},  // so twice per frame from 800 to 900
    {900, 1160, Boss1Spread7Schedule},
    {1000, 1200, Boss1NarrowSpread5Schedule},
    {1500, 1690, Boss1TripleLaserSchedule},
    {1700, 1900, Boss1CurlLaserASchedule},
    {1700, 1900, Boss1CurlLaserDSchedule},
    {2000, 2200, Boss1TripleLaserSchedule},
    {2200, 2500, Boss1CurlLaserASchedule},
    {2200, 2500, Boss1CurlLaserDSchedule},
    {2500, 2800, Boss1TripleLaserSchedule},
    {2700, 2800, Boss1Spread7Schedule},
    {2800, 3000, Boss1CurlLaserASchedule},
    {2800, 3000, Boss1CurlLaserDSchedule},
    {2920, 3000, Boss1Spread7Schedule},
};

// Boss 2 runs each range's calls in order; at 850 both wide-laser rows hold, so its clock
// ticks twice in that frame.
constexpr TimetableRow kBoss2Timetable[] = {
    {20, 200, Boss2SmallTripleLaserASchedule},
    {20, 200, Boss2SmallTripleLaserBSchedule},
    {200, 300, Boss2Fan5BSchedule},
    {200, 300, Boss2Fan5CSchedule},
    {300, 370, Boss2Fan5ASchedule},
    {370, 600, Boss2SmallTripleLaserASchedule},
    {370, 600, Boss2SmallTripleLaserBSchedule},
    {500, 650, Boss2Fan5ASchedule},
    {600, 750, Boss2Fan5DSchedule},
    {600, 750, Boss2Fan5ESchedule},
    {750, 850, Boss2WideLaserSchedule},
    {850, 950, Boss2WideLaserSchedule},
    {850, 950, Boss2StraightLaserASchedule},
    {950, 1100, Boss2Fan5BSchedule},
    {950, 1100, Boss2Fan5CSchedule},
    {950, 1100, Boss2Fan5DSchedule},
    {950, 1100, Boss2Fan5ESchedule},
    {1100, 1300, Boss2WideLaserSchedule},
    {1100, 1300, Boss2StraightLaserASchedule},
    {1100, 1300, Boss2StraightLaserBSchedule},
    {1300, 1500, Boss2TripleLaserBSchedule},
    {1500, 1900, Boss2TripleLaserASchedule},
};

constexpr TimetableRow kBoss3Timetable[] = {
    {30, 150, Boss3PentaLaserSchedule},
    {150, 200, Boss3Spread7HighSchedule},
    {150, 200, Boss3Spread7LowSchedule},
    {200, 500, Boss3SmallTripleLaserASchedule},
    {300, 500, Boss3SmallTripleLaserBSchedule},
    {400, 500, Boss3Spread7MidSchedule},
    {500, 600, Boss3Spread7HighSchedule},
    {500, 600, Boss3Spread7LowSchedule},
    {600, 800, Boss3SmallTripleLaserASchedule},
    {600, 800, Boss3SmallTripleLaserBSchedule},
    {700, 900, Boss3Ring20Schedule},
    {900, 1200, Boss3TripleLaserLowSchedule},
    {1060, 1200, Boss3Spread7MidSchedule},
    {1200, 1300, Boss3TripleLaserMidSchedule},
    {1300, 1500, Boss3Ring20Schedule},
    {1450, 2050, Boss3TripleLaserLowSchedule},
    {1600, 1700, Boss3Spread7HighSchedule},
    {1600, 1700, Boss3Spread7LowSchedule},
    {1700, 2100, Boss3TripleLaserMidSchedule},
    {2100, 2500, Boss3TripleLaserLowSchedule},
    {2100, 2500, Boss3PentaLaserSchedule},
    {2500, 2700, Boss3Spread7MidSchedule},
    {2600, 2700, Boss3PentaLaserSchedule},
    {2600, 2700, Boss3SmallTripleLaserBSchedule},
    {2600, 2800, Boss3Ring20Schedule},
    {2800, 3100, Boss3SmallTripleLaserASchedule},
    {2800, 3100, Boss3SmallTripleLaserBSchedule},
};

}  // namespace

// clang-format off
const BossPhasePlan kBoss1Phase{
    .windowLow = 323, .windowHigh = 10100,      // window on the boss phase clock
    .gateHigh = 610,                            // attacks once it has lost 10 of its 620 hit points
    .wrapAt = 3001, .wrapTo = 10,               // the counter restarts at 10, not 0
    .timeoutLow = 10000, .timeoutHigh = 10100,  // time-out
    .beforeMove = kBoss1BeforeMove,
    .timetable = kBoss1Timetable,
    .move = Boss1Move,
    .draw = Boss1Draw,
    .defeat = Boss1Defeat,
};

const BossPhasePlan kBoss2Phase{
    .windowLow = 1450, .windowHigh = 11100,     // window on the stage clock
    .gateHigh = 707,                            // attacks once it has lost 13 of its 720 hit points
    // the last row runs at 1900, then the counter starts again at 0
    .wrapAt = 1900, .wrapTo = 0,
    .timeoutLow = 11000, .timeoutHigh = 11100,  // time-out
    .beforeMove = {},                           // nothing before the move
    .timetable = kBoss2Timetable,
    .move = Boss2Move,
    .draw = Boss2Draw,
    .defeat = Boss2Defeat,
};

const BossPhasePlan kBoss3Phase{
    // window on the stage clock (which runs at 18 units a second here)
    .windowLow = 1790, .windowHigh = 11100,
    // attacks once it has lost 13 of its 1020 hit points
    .gateHigh = 1007,
    // the last row runs at 3100, then the counter starts again at 0
    .wrapAt = 3100, .wrapTo = 0,
    .timeoutLow = 11000, .timeoutHigh = 11100,  // time-out
    .beforeMove = {},                           // nothing before the move
    .timetable = kBoss3Timetable,
    .move = Boss3Move,
    .draw = Boss3Draw,
    .defeat = Boss3Defeat,
};
// clang-format on

void RunBossPhase(const BossPhasePlan& plan, const float& clock, float& hp,
                  int32_t& attackCounter) {
  if (!(plan.windowLow < clock && clock < plan.windowHigh)) return;
  if (GateHolds(plan, hp)) {
    for (const TimetableRow& row : plan.beforeMove) {
      if (Holds(row, attackCounter)) row.call();
    }
  }
  plan.move();
  plan.draw();
  if (GateHolds(plan, hp)) {
    attackCounter += 1;
    for (const TimetableRow& row : plan.timetable) {
      if (Holds(row, attackCounter)) row.call();
    }
    if (attackCounter >= plan.wrapAt) attackCounter = plan.wrapTo;
  }
  if (plan.timeoutLow <= clock && clock <= plan.timeoutHigh) {
    hp = 0;
    plan.defeat();
  }
}
