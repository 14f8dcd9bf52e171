#pragma once
// The down spreads: straight bullets that fall from an enemy, one pool per direction of the
// spread (straight down, or drifting left or right at the pool's side speed). Bullet record i
// belongs to enemy record i and leaves its corner plus the pool's muzzle; a bullet leaves
// once its bottom edge is above the top of the screen or its top is below y 480, with no side
// limit, and tests the ship itself on every move.
#include <cstddef>
#include <cstdint>

#include "engine/system/random.h"
#include "engine/timer/timer.h"
#include "shapes/bosses/weapon_pool.h"
#include "shapes/enemies/family.h"
#include "shapes/enemies/records.h"

// Which way a bullet's side speed (kept as a magnitude) is applied.
enum class Drift { kNone, kLeft, kRight };

// The constants of one down-spread pool.
struct DownSpread {
  float ox, oy;  // muzzle, from the enemy's corner
  Drift drift;
  float vx;          // side speed, px/s, 0 or more
  float vy;          // fall speed, px/s (the least one when it is random)
  int32_t vyRandom;  // 0: fixed fall speed; else vy + Rand() % vyRandom, one draw per bullet
  BombRule bomb;
  ContactBox box;
  int32_t cells;  // 0: still 16 x 16 picture; else a strip of that many 16 x 16 cells
};

// The taller box of the divers' right-wide bullets: they touch from 20 px below the ship's
// corner instead of 24.
inline constexpr ContactBox kDiverRightWideBox{.xlo = 14, .xhi = 30, .ylo = 20, .yhi = 30};

// Fire: every free bullet i leaves enemy record i, whatever that enemy's state (a parked
// enemy gives a bullet far below the field, which the next move parks again). The random fall
// speeds are drawn in record order, one per bullet started; the animation cell is kept.
template <class Enemy, std::size_t N>
void FireDownSpread(BulletSlot (&bullets)[N], const Enemy (&enemies)[N], const DownSpread& s) {
  for (std::size_t i = 0; i < N; ++i) {
    BulletSlot& b = bullets[i];
    if (b.active != 0) continue;
    b.active = 1;
    b.x = enemies[i].x + s.ox;
    b.y = enemies[i].y + s.oy;
    b.vy = s.vyRandom > 0 ? s.vy + static_cast<float>(Rand() % s.vyRandom) : s.vy;
    b.vx = s.vx;
  }
}

// Move: each bullet in flight falls by its own speeds (y first, then x by its drift); every
// record past the top or bottom, or under a running bomb where the pool parks, is parked;
// then the ship test with the pool's box. The bullet flies on after a touch.
template <std::size_t N>
void MoveDownShots(BulletSlot (&bullets)[N], Drift drift, BombRule bomb, const ContactBox& box) {
  MoveBullets(
      bullets,
      [drift](BulletSlot& b) {
        b.y += b.vy * gFrameSeconds;
        if (drift == Drift::kLeft) b.x -= b.vx * gFrameSeconds;
        if (drift == Drift::kRight) b.x += b.vx * gFrameSeconds;
      },
      [](const BulletSlot& b) { return b.y + 16 < 0 || b.y > 480; }, bomb, box);
}

template <std::size_t N>
void MoveDownSpread(BulletSlot (&bullets)[N], const DownSpread& s) {
  MoveDownShots(bullets, s.drift, s.bomb, s.box);
}

// Draw: every bullet in flight shows its cell; an animated one then steps to its next cell.
template <std::size_t N>
void DrawDownSpread(BulletSlot (&bullets)[N], int picture, const DownSpread& s) {
  DrawBossPool(bullets, picture, StripCell{.width = 16, .height = 16}, s.cells,
               DrawRule::kActiveOnly);
}
