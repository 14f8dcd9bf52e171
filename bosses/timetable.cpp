/*
 * Runs one boss phase per call from a BossPhasePlan: attacks that must precede the move, then move
 * and draw, then the main timetable, and last the time-out. The caller owns the hit points and the
 * attack counter and passes both by reference, so they carry over between calls. The counter
 * advances only while the hit point gate holds.
 */
#include "bosses/timetable.h"

#include "bosses/big_laser.h"
#include "bosses/core.h"
#include "bosses/curl_lasers.h"
#include "bosses/defeat.h"
#include "bosses/lasers.h"
#include "bosses/spreads.h"
#include "bosses/volleys.h"
#include "game/pending_stage_calls.h"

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

// Rows may overlap, and each one that holds is called, in table order: at 2750 both the triple
// laser and the seven-bullet spread run.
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

}  // namespace

const BossPhasePlan kBoss1Phase{
    323, 10100,    // window on the boss phase clock
    610,           // attacks once it has lost 10 of its 620 hit points
    3001, 10,      // the counter restarts at 10, not 0
    10000, 10100,  // time-out
    kBoss1BeforeMove,
    kBoss1Timetable,
    Boss1Move,
    Boss1Draw,
    Boss1Defeat,
};

void RunBossPhase(const BossPhasePlan& plan, float clock, float& hp, int32_t& attackCounter) {
  if (!(plan.windowLow < clock && clock < plan.windowHigh)) return;
  if (GateHolds(plan, hp)) {
    // These rows see the counter as the last call left it, one step behind the timetable below.
    for (const TimetableRow& row : plan.beforeMove) {
      if (Holds(row, attackCounter)) row.call();
    }
  }
  plan.move();
  plan.draw();
  // The gate is read afresh because hp is a reference that the calls above may have changed.
  if (GateHolds(plan, hp)) {
    attackCounter += 1;
    for (const TimetableRow& row : plan.timetable) {
      if (Holds(row, attackCounter)) row.call();
    }
    // Wrapping after the rows lets them see 3001 once; the next call's timetable then starts from
    // 11.
    if (attackCounter >= plan.wrapAt) attackCounter = plan.wrapTo;
  }
  if (plan.timeoutLow <= clock && clock <= plan.timeoutHigh) {
    hp = 0;
    plan.defeat();
  }
}
