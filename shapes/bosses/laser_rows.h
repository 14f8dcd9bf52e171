#pragma once
// The bosses' segmented lasers, large and small, on the segment rows the heavy enemies use:
// a family is a table of rows (origin on the boss, signed drift, picture cell), the order in
// which a slot's rows are drawn, the step to the left, the left edge at which a segment stops,
// the contact window and the schedule's cadence. Each family's named operations are thin
// calls of the four shapes below with its table, its rows and its boss.
#include <cstdint>

#include "shapes/bosses/records.h"
#include "shapes/enemies/laser_segments.h"

// A boss segment keeps its step as `speed` and its drift signed as `dy`.
inline int32_t& SegmentStep(BossLaserSegment& s) { return s.speed; }
inline int32_t& SegmentDrift(BossLaserSegment& s) { return s.dy; }

// One row of a boss laser: where its segments leave the boss (added to the boss's truncated
// top-left corner), its drift per frame (+ sinks, - rises) and its picture cell. The picture
// is the engine object held by `*picture`, read when the row is drawn.
struct BossLaserRow {
  int32_t ox, oy;
  int32_t drift;
  const int* picture;
  int32_t left, top, right, bottom;
};

template <int R>
struct BossLaserPlan {
  BossLaserRow rows[R];
  int drawOrder[R];   // the rows of a slot, first drawn to last drawn
  int32_t speed;      // pixels per frame to the left
  int32_t leftLimit;  // a segment at this x or further left stops
  SegmentContactBox box;
  SegmentCadence cadence;
};

template <int R, int N, class Boss>
void BossLaserFire(BossLaserSegment (&rows)[R][N], const BossLaserPlan<R>& plan, int slot,
                   const Boss& boss) {
  LaserRowLaunch launch[R];
  for (int r = 0; r < R; ++r) {
    launch[r] = {plan.rows[r].ox, plan.rows[r].oy, plan.speed, plan.rows[r].drift};
  }
  FireLaserRows(rows, slot, boss.x, boss.y, launch);
}

template <int R, int N>
void BossLaserMove(BossLaserSegment (&rows)[R][N], const BossLaserPlan<R>& plan) {
  MoveLaserRows(rows, plan.leftLimit, plan.box);
}

template <int R, int N>
void BossLaserDraw(const BossLaserSegment (&rows)[R][N], const BossLaserPlan<R>& plan) {
  LaserRowCell cells[R];
  for (int r = 0; r < R; ++r) {
    const BossLaserRow& row = plan.rows[r];
    cells[r] = {*row.picture, row.left, row.top, row.right, row.bottom};
  }
  DrawLaserRows(rows, plan.drawOrder, cells);
}
