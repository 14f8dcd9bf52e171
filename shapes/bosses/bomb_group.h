#pragma once
// The spread-bomb groups of every boss: a pool of two, three or four bombs dropped together
// from one point under the boss. The group falls at one speed and its outer bombs drift
// apart, so it fans out as it falls.
//
// Fire drops a group: every idle record of the pool starts at the family's origin under the
// boss; records still falling are left alone. Move, for each record index in turn, first
// shifts every record that has a sideways step (flying or parked) by that step, so a listed
// record drifts by pool size x step per frame; then the record of that index, if active,
// falls, is parked below y 480 (in both profiles) or under a bomb, and ends the ship on
// contact (the bomb falls on). Draw shows every record, parked ones outside the clip
// rectangle, from a still picture or an animated strip of 16 x 16 cells.
#include <array>
#include <cstdint>
#include <span>

#include "shapes/bosses/records.h"

// What sets one family apart: its pool, the boss it drops from, the point under the boss
// where a group starts, the fall speed Move stores into every falling record, the sideways
// step of each record (px/s; 0 for the middle bomb of three, which falls straight down) and
// its picture: `frames` cells of 16 x 16 side by side (0: one still cell).
struct BombGroup {
  std::span<BulletSlot> pool;
  const float& bossX;
  const float& bossY;
  float ox, oy;
  float fall;
  std::array<float, 4> steps;
  const int& picture;
  int32_t frames;
};

void FireBombGroup(const BombGroup& g);
void MoveBombGroup(const BombGroup& g);
void DrawBombGroup(const BombGroup& g);
