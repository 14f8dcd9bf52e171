#pragma once
// The group fans of the bosses: pools of BulletSlot records in groups of three, five or seven
// that leave together from a line fixed to the boss and open as they fly, each member of a
// group drifting at its own rate along one axis on top of the family's motion.
//
// Fire(i, first) starts record i if it is idle: its own coordinate (the same offset from the
// boss for every record) is set, then the other coordinate of all members of its group, from
// the family's arc, even of members still in flight; an active record i changes nothing.
// Move first drifts every record of the pool, parked ones too (they drift out of sight and
// Fire puts them back on the arc), then moves each record in flight by the family's speeds,
// parks it past the family's exit or under a bomb where the family parks, and tests the ship
// (a touch ends the ship, the bullet flies on). Draw blits either the active records from an
// animated strip, or every record from its member's cell.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "play/profile.h"
#include "shapes/bosses/weapon_pool.h"

enum class FanAxis { kX, kY };

inline constexpr int kMaxFanMembers = 7;
inline constexpr float kNoExit = std::numeric_limits<float>::infinity();

struct GroupFan {
  int members;      // records per group: 3, 5 or 7
  FanAxis ownAxis;  // the axis of the fired record's own coordinate
  float own;        // its offset from the boss's corner on that axis
  std::array<float, kMaxFanMembers>
      arc;  // offsets of the group coordinate (the other axis), by member
  // The speeds Move writes into a record in flight; a speed the family does not write is not
  // used.
  bool writesVx;
  float vx;
  bool writesVy;
  float vy;
  FanAxis driftAxis;
  std::array<float, kMaxFanMembers> drift;  // px/s along the drift axis, by member
  float exitLeft;                           // parked when x < exitLeft (-kNoExit: never)
  float exitBottom;                         // parked when y > exitBottom (kNoExit: never)
  bool bottomFollowsPlayfield;  // the bottom exit lies 60 px lower on the 800 x 600 screen
  BombRule bomb;
  ContactBox box;
  // Where the arc starts on the group axis: the arc offsets are added to the boss's
  // coordinate plus this base, in that order.
  float arcBase = 0;
  // The drift is added in this many equal steps per Move, each of drift x the frame time.
  int driftSteps = 1;
};

// The drift of a group opening evenly about its middle member: the outer pair at -d and +d,
// the inner pair at half that, the middle one still.
constexpr std::array<float, kMaxFanMembers> EvenDrift5(float d) {
  return {-d, -d / 2, 0, d / 2, d};
}

inline float& FanCoord(BulletSlot& r, FanAxis axis) { return axis == FanAxis::kX ? r.x : r.y; }

inline FanAxis OtherAxis(FanAxis axis) { return axis == FanAxis::kX ? FanAxis::kY : FanAxis::kX; }

// Fire(i, first) of a group fan over a boss whose corner is (bossX, bossY). Indices that do
// not name a record and a whole group of the pool do nothing.
template <std::size_t N>
void FireGroupFan(BulletSlot (&pool)[N], const GroupFan& fan, int i, int first, float bossX,
                  float bossY) {
  if (i < 0 || first < 0 || static_cast<std::size_t>(i) >= N ||
      static_cast<std::size_t>(first) + static_cast<std::size_t>(fan.members) > N) {
    return;
  }
  const FanAxis groupAxis = OtherAxis(fan.ownAxis);
  const float ownBase = fan.ownAxis == FanAxis::kX ? bossX : bossY;
  const float groupBase = groupAxis == FanAxis::kX ? bossX : bossY;
  const bool started =
      FireIdleRecord(pool[i], [&](BulletSlot& r) { FanCoord(r, fan.ownAxis) = ownBase + fan.own; });
  if (!started) return;
  for (int m = 0; m < fan.members; ++m) {
    FanCoord(pool[first + m], groupAxis) = groupBase + fan.arcBase + fan.arc[m];
  }
}

// A group fan's clock: its period and its groups with their ticks.
template <std::size_t G>
struct FanSchedule {
  int32_t period;
  GroupTable<G> groups;
};

// Schedule of a group fan: one tick of the per-record timers; `fire(i, first)` for each
// record due now.
template <std::size_t N, std::size_t G, class Fire>
void ScheduleGroupFan(BulletSlot (&pool)[N], const FanSchedule<G>& s, Fire fire) {
  RunGroupSchedule(pool, s.period, s.groups.g, fire);
}

// Move of a group fan.
template <std::size_t N>
void MoveGroupFan(BulletSlot (&pool)[N], const GroupFan& fan) {
  for (int step = 0; step < fan.driftSteps; ++step) {
    for (std::size_t i = 0; i < N; ++i) {
      FanCoord(pool[i], fan.driftAxis) += fan.drift[i % static_cast<std::size_t>(fan.members)] *
                                          gFrameSeconds;
    }
  }
  const float bottom = fan.exitBottom + (fan.bottomFollowsPlayfield
                                             ? static_cast<float>(Profile().playfieldTop)
                                             : 0.0f);
  auto advance = [&fan](BulletSlot& r) {
    if (fan.writesVx) r.vx = fan.vx;
    if (fan.writesVy) r.vy = fan.vy;
    if (fan.writesVy) r.y += r.vy * gFrameSeconds;
    if (fan.writesVx) r.x += r.vx * gFrameSeconds;
  };
  auto outside = [&fan, bottom](const BulletSlot& r) { return r.x < fan.exitLeft || r.y > bottom; };
  MoveBossFloatPool(pool, advance, outside, fan.bomb, fan.box);
}

// A still cell that may differ by member: member m's cell is (left + m x stepLeft,
// top + m x stepTop) and width x height in size.
struct MemberCell {
  int32_t left, top;
  int32_t stepLeft, stepTop;
  int32_t width, height;
};

// Draws every record of the pool, parked ones too (off screen), from its member's cell.
template <std::size_t N>
void DrawGroupFanCells(const BulletSlot (&pool)[N], int members, int picture,
                       const MemberCell& cell) {
  for (std::size_t i = 0; i < N; ++i) {
    const int32_t m = static_cast<int32_t>(i % static_cast<std::size_t>(members));
    const int32_t left = cell.left + m * cell.stepLeft;
    const int32_t top = cell.top + m * cell.stepTop;
    gvDraw::Blit(Trunc(pool[i].x), Trunc(pool[i].y), picture, left, top, left + cell.width,
                 top + cell.height);
  }
}
