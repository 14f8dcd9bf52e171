#pragma once
// A boss's phase inside its stage frame, as data: the window of the stage's clock in which the
// boss exists, the hit-point gate of its attacks, the wrap of its attack counter, the
// time-out that destroys a boss that lives too long, and the timetable that says which
// weapon is scheduled at which counter value. One plan per boss; the stage scene runs its
// boss's plan at its place in the frame.
#include <cstdint>
#include <span>

using BossCall = void (*)();

// One row of a timetable: `call` runs while the attack counter lies in [from, to].
struct TimetableRow {
  int32_t from, to;
  BossCall call;
};

struct BossPhasePlan {
  float windowLow, windowHigh;    // the boss exists while windowLow < clock < windowHigh
  float gateHigh;                 // it attacks while 0 < hp < gateHigh
  int32_t wrapAt, wrapTo;         // after the calls, a counter of wrapAt or more becomes wrapTo
  float timeoutLow, timeoutHigh;  // inside [timeoutLow, timeoutHigh] the boss is destroyed
  // Calls made before the boss moves while the gate holds; they read the counter as the
  // previous frame left it.
  std::span<const TimetableRow> beforeMove;
  // Calls made after the counter has advanced, row by row in this order.
  std::span<const TimetableRow> timetable;
  BossCall move, draw, defeat;
};

// One frame of a boss phase on the stage's clock `clock`. While the clock lies in the window:
// the calls before the move (gate holding), Move, then Draw (which runs the defeat sequence
// itself); then, if the gate holds for the hit points Draw left, the counter advances, every
// timetable row whose range holds it is called in order, and the counter wraps; last, inside
// the time-out range, the hit points drop to 0 and the defeat runs a second time. The
// time-out reads the clock as it stands then: a defeat that has just handed over has reset
// the stage clock, so in stages 2 and 3 the boss it restored is left alone, while stage 1's
// boss phase clock survives the reset and the restored boss 1 is struck down once more.
void RunBossPhase(const BossPhasePlan& plan, const float& clock, float& hp, int32_t& attackCounter);

// Stage 1's boss: boss 1 on the boss phase clock.
extern const BossPhasePlan kBoss1Phase;
// Stage 2's and stage 3's bosses, both on the stage clock.
extern const BossPhasePlan kBoss2Phase;
extern const BossPhasePlan kBoss3Phase;
