#pragma once
// The rules every boss weapon pool shares. A family is one fixed pool of records with up to
// four operations: Fire starts one fixed slot (never a search for a free one) and does nothing
// while that slot is still in flight; Schedule ticks the family's clock and fires the slots
// due at its ticks; Move advances the records, retires those past the family's bounds and
// tests the ship; Draw blits them. Each family writes its named operations as thin functions
// over these shapes, with its own constants.
//
// Two clocks serve the families. Bullet pools (drops, fans, spreads, rings, volleys) count
// with a timer in every record, all advancing together: RunGroupSchedule (group_schedule.h).
// Lasers and blade rings count with one counter of the boss block: RunCounterSchedule below.
//
// Float records (bullets, aimed records, blades) move by speeds in pixels per second scaled
// by the frame time, are parked under a running bomb (unless the family ignores bombs) and
// test the ship in floats.
#include <cstddef>
#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/system/convert.h"
#include "engine/timer/timer.h"
#include "play/bomb.h"
#include "play/player.h"
#include "shapes/bosses/records.h"
#include "shapes/enemies/family.h"
#include "shapes/enemies/group_schedule.h"

// --- Fire -------------------------------------------------------------------------------

// Starts record `r` if it is idle: active 1, then `start(r)` writes its position, speeds and
// angle (from the boss's current corner and the family's offsets). A record still in flight
// is left alone, so that shot of the volley is lost until the slot's tick comes again.
// Returns whether the record was started.
template <class Record, class Start>
bool FireIdleRecord(Record& r, Start start) {
  if (r.active != 0) return false;
  r.active = 1;
  start(r);
  return true;
}

// --- Schedule with one counter in the boss block ------------------------------------------

// A family counter goes back to its start value before or after the slots are compared with
// it (WrapPoint, group_schedule.h).
struct CounterWrap {
  int32_t at;  // the value at which the counter goes back
  int32_t to;  // the value it goes back to
  WrapPoint when;
};

// One tick of a family counter: counter + 1, then `fireDue(counter)` fires every slot whose
// tick equals the counter, with the wrap before or after as the family says.
template <class FireDue>
void RunCounterSchedule(int32_t& counter, const CounterWrap& wrap, FireDue fireDue) {
  counter += 1;
  if (wrap.when == WrapPoint::kBeforeFiring && counter >= wrap.at) counter = wrap.to;
  fireDue(counter);
  if (wrap.when == WrapPoint::kAfterFiring && counter >= wrap.at) counter = wrap.to;
}

// The evenly spaced ticks of the laser families: slot k fires when the counter reads
// k x spacing, for k = firstSlot to lastSlot.
template <class Fire>
void FireSpacedSlots(int32_t counter, int32_t spacing, int firstSlot, int lastSlot, Fire fire) {
  for (int k = firstSlot; k <= lastSlot; ++k) {
    if (counter == spacing * k) fire(k);
  }
}

// --- Move ---------------------------------------------------------------------------------

// What a touch of the ship does to the record besides ending the ship.
enum class TouchRule { kFliesOn, kParks };

// The ship test of a float record: while the ship is alive, a record whose corner minus the
// ship's corner lies in the box (bounds included, in floats) ends it. True on a touch.
bool BossRecordTouches(float x, float y, const ContactBox& box);

// One frame of a float pool: each active record, in index order, advances (`advance` adds the
// family's speeds times the frame time, y before x); one that lies past a bound (`outside`,
// strict comparisons) or meets a running bomb where the family parks under bombs is parked
// and cannot touch in this frame; any other tests the ship with the family's box. Idle
// records are skipped.
template <class Record, std::size_t N, class Advance, class Outside>
void MoveBossFloatPool(Record (&pool)[N], Advance advance, Outside outside, BombRule bomb,
                       const ContactBox& box, TouchRule touch = TouchRule::kFliesOn) {
  for (Record& r : pool) {
    if (r.active == 0) continue;
    advance(r);
    if (outside(r) || (bomb == BombRule::kParks && gBombActive == 1)) {
      ParkRecord(r);
      continue;
    }
    if (BossRecordTouches(r.x, r.y, box) && touch == TouchRule::kParks) ParkRecord(r);
  }
}

// --- Draw ---------------------------------------------------------------------------------

// Whether a family blits every record (parked ones lie outside the clip rectangle and show
// nothing) or only those in flight.
enum class DrawRule { kEveryRecord, kActiveOnly };

// One cell of a strip picture: cell f is (f x width, top, f x width + width, top + height).
struct StripCell {
  int32_t width, height;
  int32_t top = 0;
};

// Blits each record the family shows at its truncated corner, from the strip cell of its
// animation frame (cell 0 when `frames` is 0: a still picture); an animated record then
// moves on to its next frame, back to 0 once it reaches `frames` (a start value past the
// last cell wraps too).
template <class Record, std::size_t N>
void DrawBossPool(Record (&pool)[N], int picture, const StripCell& cell, int32_t frames,
                  DrawRule rule) {
  for (Record& r : pool) {
    if (rule == DrawRule::kActiveOnly && r.active == 0) continue;
    const int32_t f = frames > 0 ? r.animFrame : 0;
    gvDraw::Blit(Trunc(r.x), Trunc(r.y), picture, cell.width * f, cell.top,
                 cell.width * f + cell.width, cell.top + cell.height);
    if (frames > 0) r.animFrame = NextAnimFrame(r.animFrame, frames);
  }
}
