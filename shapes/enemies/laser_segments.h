#pragma once
// The segmented and curl lasers that the heavy enemies and the bosses share. A triple laser
// is three rows (centre, upper, lower) of 13 segments; segment k of every row is launched
// together. A curl laser is one row of 13 segments that each run the same curling path on
// their own clock.
//
// The shapes below are templates over the segment record and the number of rows, so the
// bosses' lasers (one, three or five rows, their own records) run on the same code. Positions,
// steps and the ship test are whole pixels per frame; only a curl's path clock follows the
// frame time.
#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/system/convert.h"
#include "engine/timer/timer.h"
#include "play/player.h"
#include "shapes/enemies/records.h"

// --- The launch schedule ---------------------------------------------------------------------

// The cadence of a laser's schedule: segment k is launched when the counter reads
// spacing * k, for k = 1 to `last`; the counter goes back to 0 when it reads `wrapAt`.
struct SegmentCadence {
  int32_t spacing = 4;
  int32_t last = 12;
  int32_t wrapAt = 48;
};

// One call of a laser's schedule: the counter goes up first, then every segment due at the
// new value is launched, in order, and a counter at the wrap value goes back to 0 after
// those launches. The counter is never 0 at a test, so segment 0 is never launched; a wrap
// later than the last launch leaves a pause between cycles.
template <class Fire>
void RunSegmentSchedule(int32_t& counter, Fire fire, const SegmentCadence& cadence = {}) {
  counter += 1;
  for (int32_t k = 1; k <= cadence.last; ++k) {
    if (counter == cadence.spacing * k) fire(static_cast<int>(k));
  }
  if (counter == cadence.wrapAt) counter = 0;
}

// The ship test of an integer segment: the ship dies when the segment's corner lies within
// [px + xlo, px + xhi] x [py + ylo, py + yhi] of the ship's truncated corner, bounds included.
struct SegmentContactBox {
  int32_t xlo, xhi, ylo, yhi;
};

inline void TouchPlayerSegment(int32_t x, int32_t y, const SegmentContactBox& box) {
  if (gPlayerAlive == 0) return;
  const int px = Trunc(gPlayerX);
  const int py = Trunc(gPlayerY);
  if (px + box.xlo <= x && x <= px + box.xhi && py + box.ylo <= y && y <= py + box.yhi) {
    gPlayerAlive = 0;
  }
}

// --- Rows of straight segments ---------------------------------------------------------------

// Where a segment record keeps how far it slides left and how far it drifts per frame. The
// enemies' segments keep the drift's size and take its direction from their row; a record
// that keeps its drift signed has its own overloads beside its type and moves with the
// row direction +1.
inline int32_t& SegmentStep(LaserSegment& s) { return s.step; }
inline int32_t& SegmentDrift(LaserSegment& s) { return s.drift; }

// What one row does: where its segments leave the hull (added to the owner's truncated
// corner), how far a segment slides left and how far it drifts per frame.
struct LaserRowLaunch {
  int32_t ox, oy;
  int32_t step;
  int32_t drift;
};

// Fire(k): segment k of every row that is idle leaves the hull with the row's step and
// drift. A k outside the rows launches nothing.
template <class Segment, int R, int N>
void FireLaserRows(Segment (&rows)[R][N], int k, float ownerX, float ownerY,
                   const LaserRowLaunch (&launch)[R]) {
  if (k < 0 || k >= N) return;
  for (int r = 0; r < R; ++r) {
    Segment& s = rows[r][k];
    if (s.active != 0) continue;
    s.active = 1;
    s.x = Trunc(ownerX) + launch[r].ox;
    s.y = Trunc(ownerY) + launch[r].oy;
    SegmentStep(s) = launch[r].step;
    SegmentDrift(s) = launch[r].drift;
  }
}

// Move: for each segment index, each row in order, every active segment slides left by its
// step and drifts by its drift in the row's direction (`driftSign`); at or past `leftLimit` it
// is retired where it stands; it still meets the ship in that frame.
template <class Segment, int R, int N>
void MoveLaserRows(Segment (&rows)[R][N], const int32_t (&driftSign)[R], int32_t leftLimit,
                   const SegmentContactBox& box) {
  for (int k = 0; k < N; ++k) {
    for (int r = 0; r < R; ++r) {
      Segment& s = rows[r][k];
      if (s.active == 0) continue;
      s.x -= SegmentStep(s);
      s.y += driftSign[r] * SegmentDrift(s);
      if (s.x <= leftLimit) s.active = 0;
      TouchPlayerSegment(s.x, s.y, box);
    }
  }
}

// The same move for records that carry their drift with its sign.
template <class Segment, int R, int N>
void MoveLaserRows(Segment (&rows)[R][N], int32_t leftLimit, const SegmentContactBox& box) {
  int32_t down[R];
  for (int32_t& d : down) d = 1;
  MoveLaserRows(rows, down, leftLimit, box);
}

// The picture of one row: the object and its source rectangle (right and bottom exclusive).
struct LaserRowCell {
  int picture;
  int32_t left, top, right, bottom;
};

// Draw: for each segment index, the rows in `order`, each active segment's cell of its row;
// later rows of the order are drawn over earlier ones.
template <class Segment, int R, int N>
void DrawLaserRows(const Segment (&rows)[R][N], const int (&order)[R],
                   const LaserRowCell (&cells)[R]) {
  for (int k = 0; k < N; ++k) {
    for (int r : order) {
      const Segment& s = rows[r][k];
      const LaserRowCell& c = cells[r];
      if (s.active == 1) gvDraw::Blit(s.x, s.y, c.picture, c.left, c.top, c.right, c.bottom);
    }
  }
}

// --- Curl lasers ------------------------------------------------------------------------------

// One band of a curl path: while the segment's clock lies in [from, to] (inclusive), it moves
// x by step * xNum / xDen + xAdd and y likewise per frame (integer division, so a half step of
// 15 is 7).
struct CurlBand {
  float from, to;
  int32_t xNum, xDen, xAdd;
  int32_t yNum, yDen, yAdd;
};

// Fire(k): segment k, if idle, starts its path at the hull with the laser's step. A k
// outside the pool launches nothing.
template <class Segment, int N>
void FireCurlSegment(Segment (&pool)[N], int k, float ownerX, float ownerY, int32_t ox, int32_t oy,
                     int32_t step) {
  if (k < 0 || k >= N) return;
  Segment& s = pool[k];
  if (s.active != 0) return;
  s.active = 1;
  s.phase = 0;
  s.x = Trunc(ownerX) + ox;
  s.y = Trunc(ownerY) + oy;
  s.step = step;
}

// Move: each active segment's clock runs at `rate` units per second; every band that holds
// the new clock moves it; a clock at `restartAt` or more starts the path again (after that
// frame's move); a segment outside its bounds (`retire`) is retired where it stands and still
// meets the ship in that frame.
template <class Segment, int N, int B, class Retire>
void MoveCurlSegments(Segment (&pool)[N], const CurlBand (&bands)[B], float rate, float restartAt,
                      Retire retire, const SegmentContactBox& box) {
  for (Segment& s : pool) {
    if (s.active == 0) continue;
    s.phase += rate * gFrameSeconds;
    for (const CurlBand& b : bands) {
      if (b.from <= s.phase && s.phase <= b.to) {
        s.x += s.step * b.xNum / b.xDen + b.xAdd;
        s.y += s.step * b.yNum / b.yDen + b.yAdd;
      }
    }
    if (s.phase >= restartAt) s.phase = 0;
    if (retire(s)) s.active = 0;
    TouchPlayerSegment(s.x, s.y, box);
  }
}

// Draw: every active segment's picture.
template <class Segment, int N>
void DrawCurlSegments(const Segment (&pool)[N], int picture, int width, int height) {
  for (const Segment& s : pool) {
    if (s.active == 1) gvDraw::Blit(s.x, s.y, picture, 0, 0, width, height);
  }
}
