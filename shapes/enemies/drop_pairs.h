#pragma once
// The drop pairs that gunships and bosses let fall: a pool of ten pairs, pair k being records
// 2k and 2k + 1. Fire starts one record of a pair and places both side by side; the split
// pairs drift apart, flying or parked; Draw shows every record, the even ones from one cell
// and the odd ones from another.
#include <cstddef>

#include "engine/draw/draw.h"
#include "engine/system/convert.h"
#include "engine/timer/timer.h"
#include "shapes/enemies/group_schedule.h"
#include "shapes/enemies/records.h"

// The ticks of the drops that fire pairs 0 to 7 on a clock of 150 calls. Pairs 8 and 9 have
// no tick (theirs would lie at 150 and 160, past the end of the clock), so they never leave.
inline constexpr ScheduleGroup kDropPairGroups[] = {{0, 2, 10},   {2, 2, 20},  {4, 2, 30},
                                                    {6, 2, 70},   {8, 2, 80},  {10, 2, 90},
                                                    {12, 2, 130}, {14, 2, 140}};
inline constexpr int32_t kDropPairPeriod = 150;

// Starts record `slot` if it is idle: both records of its pair (from `first`) take their
// places across the pair, `evenAt` and `oddAt` along `across` (the partner too, even while
// it flies), and the started record alone takes `ownAt` along `along`. A busy record changes
// nothing, its partner included. Indices outside the pool do nothing.
template <std::size_t N>
void FireDropPair(BulletSlot (&pool)[N], int slot, int first, float BulletSlot::*across,
                  float evenAt, float oddAt, float BulletSlot::*along, float ownAt) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= N) return;
  if (first < 0 || static_cast<std::size_t>(first) + 1 >= N) return;
  BulletSlot& d = pool[slot];
  if (d.active != 0) return;
  d.active = 1;
  pool[first].*across = evenAt;
  pool[first + 1].*across = oddAt;
  d.*along = ownAt;
}

// The drift that opens groups of `members` consecutive records sideways, flying or parked:
// the first member of each group moves left and the last one right, by `speed` x the frame
// time, `times` steps over (the families add their drift in several equal steps, and the
// sum of the steps is what they move). The members between keep their x.
template <std::size_t N>
void DriftOuterMembers(BulletSlot (&pool)[N], std::size_t members, float speed, int times) {
  if (members < 2) return;
  for (std::size_t k = 0; k + members <= N; k += members) {
    for (int t = 0; t < times; ++t) {
      pool[k].x -= speed * gFrameSeconds;
      pool[k + members - 1].x += speed * gFrameSeconds;
    }
  }
}

// The split pairs' drift, before they fall: every even record, flying or parked, 120 px/s to
// the left, every odd one 120 px/s to the right.
template <std::size_t N>
void DriftSplitPairs(BulletSlot (&pool)[N]) {
  DriftOuterMembers(pool, 2, 120, 1);
}

// A cell of a picture: left, top, right, bottom.
struct CellRect {
  int left, top, right, bottom;
};

// Every record, flying or parked (parked ones lie outside the clip rectangle), shows `even`
// or `odd` by its place in its pair.
template <std::size_t N>
void DrawDropPairs(const BulletSlot (&pool)[N], int picture, const CellRect& even,
                   const CellRect& odd) {
  for (std::size_t i = 0; i < N; ++i) {
    const CellRect& c = i % 2 == 0 ? even : odd;
    gvDraw::Blit(Trunc(pool[i].x), Trunc(pool[i].y), picture, c.left, c.top, c.right, c.bottom);
  }
}
