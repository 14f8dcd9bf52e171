#pragma once
// The boss bullets that fly along an angle set once when they leave: the spreads, the quad
// volley, the line bursts and the rings. A bullet leaves a muzzle fixed to the boss's corner,
// takes the aim rule's angle from there to a point near the ship (turned by the family's
// offset) and never turns again; it is parked past x -20 or y -20, past the family's right
// bound or the playfield's bottom (480, 540 on the 800 x 600 screen), and under a bomb; its
// 20 x 20 picture touches the ship with the bullets' box.
#include <cmath>
#include <cstddef>

#include "play/profile.h"
#include "shapes/bosses/weapon_pool.h"

// Starts record `r` if it is idle: active, at (x, y), at `speed`, aimed at (tx, ty) and
// turned by `offset`. A record in flight keeps its course. True when it was started.
inline bool LaunchAimedBossBullet(AimedBulletSlot& r, float x, float y, float speed, float tx,
                                  float ty, float offset) {
  return FireIdleRecord(r, [&](AimedBulletSlot& b) {
    b.x = x;
    b.y = y;
    b.speed = speed;
    b.dx = tx - b.x;
    b.dy = ty - b.y;
    b.angle = AimAngle(b.dx, b.dy, offset);
  });
}

// Whether `i` names a record of a pool of `n`.
inline bool InPool(int i, std::size_t n) { return i >= 0 && static_cast<std::size_t>(i) < n; }

// Starts member i of the spread whose first record is `first` (`members` records, an odd
// number) if it is idle: record i leaves the muzzle (x, y) turned (i - first - h) steps from
// the aim at (tx, ty), h being half the spread, so the middle member flies straight at the
// target. Indices that do not name a record and a whole spread of the pool do nothing.
template <std::size_t N>
void FireAimedSpreadMember(AimedBulletSlot (&pool)[N], int i, int first, int members, float x,
                           float y, float speed, float step, float tx, float ty) {
  if (!InPool(i, N) || first < 0 ||
      static_cast<std::size_t>(first) + static_cast<std::size_t>(members) > N) {
    return;
  }
  const int half = members / 2;
  LaunchAimedBossBullet(pool[i], x, y, speed, tx, ty, static_cast<float>(i - first - half) * step);
}

// Starts record i of a ring pool if it is idle: it leaves the muzzle (x, y) turned i steps
// from the aim at (tx, ty), i counted over the whole pool; since a ring is one full turn, the
// first record of every ring flies straight at the target. An index outside the pool does
// nothing.
template <std::size_t N>
void FireAimedRingMember(AimedBulletSlot (&pool)[N], int i, float x, float y, float speed,
                         float step, float tx, float ty) {
  if (!InPool(i, N)) return;
  LaunchAimedBossBullet(pool[i], x, y, speed, tx, ty, static_cast<float>(i) * step);
}

// One frame of an aimed pool within fixed bounds: each bullet in flight moves along its
// angle, y before x; it is parked past x -20, x `right`, y -20 or y `bottom`, or under a
// bomb; then it tests the ship and flies on, or vanishes on a touch where the family says so.
template <std::size_t N>
void MoveAimedBossPoolWithin(AimedBulletSlot (&pool)[N], float right, float bottom,
                             TouchRule touch = TouchRule::kFliesOn) {
  auto advance = [](AimedBulletSlot& r) {
    r.y += std::sin(r.angle) * r.speed * gFrameSeconds;
    r.x += std::cos(r.angle) * r.speed * gFrameSeconds;
  };
  auto outside = [right, bottom](const AimedBulletSlot& r) {
    return r.x > right || r.x < -20 || r.y > bottom || r.y < -20;
  };
  MoveBossFloatPool(pool, advance, outside, BombRule::kParks, kBurstBox, touch);
}

// The same with the playfield's bottom as the lower bound (480, or 540 on the 800 x 600
// screen).
template <std::size_t N>
void MoveAimedBossPool(AimedBulletSlot (&pool)[N], float right,
                       TouchRule touch = TouchRule::kFliesOn) {
  MoveAimedBossPoolWithin(pool, right, static_cast<float>(Profile().enemyBottomY), touch);
}

// The strips of 20 x 20 bullet cells the aimed pools animate through.
inline constexpr StripCell kBulletCell{.width = 20, .height = 20};
inline constexpr int32_t kVal2024Cells = 24;
inline constexpr int32_t kVal201Cells = 7;
