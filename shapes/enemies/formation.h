#pragma once
// The shapes every formation family shares: the schedule that sends five records in one
// after another, the phase-band path they fly, and the line burst (four or five bullets fired
// from one fixed record of the formation, drawing apart along one line toward the ship).
// Each family writes its named operations as thin functions over these shapes.
#include <cstddef>
#include <cstdint>

#include "shapes/enemies/family.h"
#include "shapes/enemies/records.h"

// --- Formation schedule --------------------------------------------------------------------

struct FormationSchedule {
  int32_t cycle;    // a timer that reaches this count wraps to 0: calls per cycle
  int32_t spacing;  // slot k tries to enter when its timer equals spacing x (k + 1)
};

// One call: every slot's timer advances (and wraps); then each slot whose timer stands at
// its count is offered to `spawn`, slot 0 first.
template <std::size_t N>
void RunFormationSchedule(WaveEnemySlot (&pool)[N], const FormationSchedule& schedule,
                          void (*spawn)(int)) {
  for (WaveEnemySlot& r : pool) {
    r.waveTimer += 1;
    if (r.waveTimer >= schedule.cycle) r.waveTimer = 0;
  }
  for (std::size_t k = 0; k < N; ++k) {
    if (pool[k].waveTimer == schedule.spacing * static_cast<int32_t>(k + 1)) {
      spawn(static_cast<int>(k));
    }
  }
}

// Where and how a slot enters.
struct FormationEntry {
  float x, y;    // start point
  float vx, vy;  // starting speeds
  bool path;     // the record flies a phase-band path: its path clock starts at 0
  bool restart;  // entering starts the slot's own schedule count again
};

// Spawn(k): a free slot k enters at the start point; a slot still in play is left alone.
template <std::size_t N>
void SpawnFormationSlot(WaveEnemySlot (&pool)[N], int k, const FormationEntry& entry) {
  if (k < 0 || static_cast<std::size_t>(k) >= N) return;
  WaveEnemySlot& r = pool[k];
  if (r.active != 0) return;
  r.x = entry.x;
  r.y = entry.y;
  r.vx = entry.vx;
  r.vy = entry.vy;
  if (entry.path) r.phase = 0;
  r.active = 1;
  r.hit = 0;
  r.explosionFrame = 0;
  if (entry.restart) r.waveTimer = 0;
}

// --- Phase-band path -------------------------------------------------------------------------

// The five bands of the path, closed ranges of phase; a phase between two bands (above 10
// and below 11, ...) lies in none.
inline constexpr int kPhaseBands = 5;
inline constexpr float kPhaseBandLow[kPhaseBands] = {0, 11, 21, 31, 41};
inline constexpr float kPhaseBandHigh[kPhaseBands] = {10, 20, 30, 40, 100};
// Once the phase reaches this, it starts again at 0 wherever the record is.
inline constexpr float kPhaseRestart = 101;

struct PhaseBand {
  float vx, vy;    // speeds set while the phase lies in the band
  void (*fire)();  // a weapon fired in every such frame, or nothing
};

struct PhasePath {
  float rate;  // phase units per second
  PhaseBand bands[kPhaseBands];
  bool (*fireGate)();  // while it answers false the bands do not fire; nothing: always fire
};

// One step of an active record: it moves with the speeds chosen in the previous frame, its
// phase advances, and the band that holds the new phase chooses the speeds (and may fire).
void AdvancePhasePath(WaveEnemySlot& r, const PhasePath& path);

// Move of a path family: each active record takes its step; then every record, active or
// not, that lies outside the family's bounds (strict comparisons, in `outside`) is parked.
template <std::size_t N, class Outside>
void MovePhasePath(WaveEnemySlot (&pool)[N], const PhasePath& path, Outside outside) {
  MoveSlots(
      pool, [&path](WaveEnemySlot& r) { AdvancePhasePath(r, path); }, outside);
}

// --- Line bursts -----------------------------------------------------------------------------

// The largest burst: a burst pool has at most this many slots.
inline constexpr std::size_t kLineBurstMaxSlots = 5;

struct LineBurst {
  int origin;                        // the enemy record every bullet leaves from
  float ox, oy;                      // offset from that record's corner
  float speeds[kLineBurstMaxSlots];  // slot s flies at speeds[s]
  float (*aim)(float dx, float dy, float offset) = AimAngle;  // the aim rule's precision
};

// Fire: every free slot leaves the origin record's corner plus the offset (whichever record's
// move made the call, whatever state the origin is in) and is aimed at the point 22 px right
// of and below the ship's corner; each fill gives every slot of the pool its own speed again,
// so a burst fired whole draws apart along its line, the fastest slot leading.
template <std::size_t N, class Enemy, std::size_t M>
void FireLineBurst(AimedBulletSlot (&burst)[N], const Enemy (&enemies)[M], const LineBurst& shape) {
  static_assert(N <= kLineBurstMaxSlots, "a line burst has at most five slots");
  if (shape.origin < 0 || static_cast<std::size_t>(shape.origin) >= M) return;
  const Enemy& origin = enemies[shape.origin];
  for (AimedBulletSlot& b : burst) {
    if (b.active != 0) continue;
    b.active = 1;
    b.x = origin.x + shape.ox;
    b.y = origin.y + shape.oy;
    for (std::size_t t = 0; t < N; ++t) burst[t].speed = shape.speeds[t];
    b.dx = gPlayerX + 22 - b.x;
    b.dy = gPlayerY + 22 - b.y;
    b.angle = shape.aim(b.dx, b.dy, 0.0f);
  }
}

// Move: each active bullet flies along its angle (y first, then x); a bullet wholly past the
// left or top edge, beyond `right` or `bottom`, or under a running bomb is parked; then the
// ship test with the 20 x 20 box.
template <std::size_t N>
void MoveLineBurst(AimedBulletSlot (&burst)[N], int right, int bottom) {
  for (AimedBulletSlot& b : burst) {
    if (b.active == 1) {
      b.y += std::sin(b.angle) * b.speed * gFrameSeconds;
      b.x += std::cos(b.angle) * b.speed * gFrameSeconds;
    }
    if (b.x + 20 < 0 || b.x > static_cast<float>(right) || b.y + 20 < 0 ||
        b.y > static_cast<float>(bottom) || gBombActive == 1) {
      ParkRecord(b);
    }
    TouchPlayer(b.x, b.y, kBurstBox);
  }
}

// Draw: every slot, parked ones included (they lie outside the clip), shows its cell of a
// strip of `cells` 20 x 20 cells and moves on to the next one.
template <std::size_t N>
void DrawLineBurst(AimedBulletSlot (&burst)[N], int picture, int32_t cells) {
  DrawEveryCell20(burst, picture, cells);
}

// --- Explosion -------------------------------------------------------------------------------

// The one explosion piece every formation family draws: cell f of gImgZBAK2B at the corner,
// laid over with the additive blit while explosions are blended.
void FormationExplosionPiece(int x, int y, int f);

// --- Corner curves ---------------------------------------------------------------------------

// Every corner-curve formation sends its five slots 30 calls apart in a cycle of 160 calls.
// clang-format off
inline constexpr FormationSchedule kCornerCurveSchedule{.cycle = 160, .spacing = 30};
// A corner curve stops where it is hit and explodes wherever it is, parked or not: 4 loops.
inline constexpr ExplosionStyle kCornerCurveExplosion{
    .frames = 8, .loopLimit = 3, .stops = true, .onlyWhileActive = false, .frameInAlt = false};
// clang-format on

// A corner curve's sprite shows the cell of its phase band, five 100 x 100 cells for the
// closed ranges 0-10, 10-20, 20-30, 30-40 and 40-100; every range that holds is drawn, so a
// phase on a shared edge shows two cells (the lower first) and one above 100 none.
void CornerCurveSprite(int picture, int x, int y, float phase);
