#pragma once
// The clock of the weapon pools that count with a timer in every record (volleys, rings,
// drops, fans and spreads of the enemies and the bosses). Each call advances every record's
// timer by one, back to 0 once it reaches the pool's period; then each group, in the order
// listed, fires every record of its own whose timer equals the group's tick. All timers start
// at 0 together, so the pool runs as one clock: a group fires once per period, a record still
// in flight at its tick misses that round (its Fire does nothing), and a tick at or past the
// period never comes. The clock stands still while nobody calls it.
#include <cstddef>
#include <cstdint>

// Where a clock goes back to its start value: before the records are compared with it, or
// after (so the call that reaches the wrap value can still fire).
enum class WrapPoint { kBeforeFiring, kAfterFiring };

// One group of a scheduled pool: `count` records from `first`, fired when their timers read
// `tick`.
struct ScheduleGroup {
  int first;
  int count;
  int32_t tick;
};

// The record's own fire counter: the volley timer of the aimed records, the schedule timer
// of the straight ones.
template <class Record>
int32_t& ScheduleTimer(Record& r) {
  if constexpr (requires { r.volleyTimer; }) {
    return r.volleyTimer;
  } else {
    return r.scheduleTimer;
  }
}

// One tick of the pool's clock; `fire(i, first)` is called for each record i due now, with
// the first record of its group. Most pools wrap their timers before the groups are compared
// (the timers read 0 to period - 1); some wrap after, so their timers read 1 to period and a
// tick equal to the period comes once per round.
template <class Record, std::size_t N, std::size_t G, class Fire>
void RunGroupSchedule(Record (&pool)[N], int32_t period, const ScheduleGroup (&groups)[G],
                      Fire fire, WrapPoint wrap = WrapPoint::kBeforeFiring) {
  for (Record& r : pool) {
    int32_t& timer = ScheduleTimer(r);
    timer += 1;
    if (wrap == WrapPoint::kBeforeFiring && timer >= period) timer = 0;
  }
  for (const ScheduleGroup& g : groups) {
    for (int i = g.first; i < g.first + g.count; ++i) {
      if (ScheduleTimer(pool[i]) == g.tick) fire(i, g.first);
    }
  }
  if (wrap == WrapPoint::kAfterFiring) {
    for (Record& r : pool) {
      int32_t& timer = ScheduleTimer(r);
      if (timer >= period) timer = 0;
    }
  }
}

// The groups of a pool as one value, so a family's constants can hold them.
template <std::size_t G>
struct GroupTable {
  ScheduleGroup g[G];
};

// G groups of `members` consecutive records, group k from record k x members, firing when the
// timers read ticks[k].
template <std::size_t G>
constexpr GroupTable<G> ConsecutiveGroups(int members, const int32_t (&ticks)[G]) {
  GroupTable<G> table{};
  for (std::size_t k = 0; k < G; ++k) {
    table.g[k] = {static_cast<int>(k) * members, members, ticks[k]};
  }
  return table;
}

// The same with evenly spaced ticks: first, first + step, first + 2 x step, ...
template <std::size_t G>
constexpr GroupTable<G> EvenlySpacedGroups(int members, int32_t first, int32_t step) {
  int32_t ticks[G] = {};
  for (std::size_t k = 0; k < G; ++k) ticks[k] = first + static_cast<int32_t>(k) * step;
  return ConsecutiveGroups(members, ticks);
}
