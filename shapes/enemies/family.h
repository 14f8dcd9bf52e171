#pragma once
// The shapes every enemy family shares: spawning into free slots, moving with strict bounds,
// drawing the sprite or one explosion step, and the enemy weapons (straight bullets, aimed
// shots, segmented lasers) with their bomb and ship tests. Each family writes its own named
// operations as thin functions over these shapes; the order in which slots are visited and
// random values drawn is the shapes' own and must not change.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "engine/system/convert.h"
#include "engine/system/random.h"
#include "engine/timer/timer.h"
#include "play/assets.h"
#include "play/bomb.h"
#include "play/park.h"
#include "play/player.h"
#include "shapes/enemies/records.h"

// Retires a record: inactive, at the parking place.
template <class Record>
inline void ParkRecord(Record& r) {
  r.active = 0;
  r.x = kParkX;
  r.y = kParkY;
}

// The next animation cell of a picture of `cells` cells. Written as "0 once it is `cells` or
// more" rather than "0 when it equals `cells`": the resets start several animations at a
// random cell that can lie past the last one, and those must wrap too.
inline int32_t NextAnimFrame(int32_t frame, int32_t cells) {
  ++frame;
  return frame >= cells ? 0 : frame;
}

// The aim rule shared by enemies and bosses: the angle (radians, 0 right, pi/2 down) from a
// bullet to a point dx, dy away, plus an angle offset. dx exactly 0 counts as pi/2 before the
// offset; pi is added when dx <= 0 and dy <= 0, or dx < 0 and dy > 0, so a point straight
// above (or on) the bullet gives 3pi/2.
float AimAngle(float dx, float dy, float offset = 0.0f);

// The same rule as the extra stages' aimed bullets work it out: the float arctangent, with
// pi/2 and pi (and the offset) added in double precision and only the sum rounded to a float.
// It can differ from AimAngle in the last bit.
float AimAngleWide(float dx, float dy, float offset = 0.0f);

// A weapon's contact box against the ship: the bullet's corner minus the ship's corner must
// lie within [xlo, xhi] x [ylo, yhi], bounds included.
struct ContactBox {
  float xlo, xhi, ylo, yhi;
};
// 16 x 16 bullets, aimed shots; 20 x 20 line-burst and fan bullets; 30 x 30 laser segments.
// clang-format off
inline constexpr ContactBox kBulletBox{.xlo = 14, .xhi = 30, .ylo = 24, .yhi = 30};
inline constexpr ContactBox kBurstBox{.xlo = 10, .xhi = 30, .ylo = 20, .yhi = 30};
inline constexpr ContactBox kLaserBox{.xlo = 0, .xhi = 30, .ylo = 10, .yhi = 30};
// clang-format on

// The ship test every enemy bullet mover makes for each record, after the park test: while
// the ship is alive, a record whose corner lies in the box ends it. The record flies on.
void TouchPlayer(float x, float y, const ContactBox& box);

// Whether a weapon pool parks all its records while a bomb runs.
enum class BombRule { kParks, kIgnores };

// --- Enemy pools ---------------------------------------------------------------------------

// Spawn of a pool family: every inactive slot in index order is placed by `place` (which
// draws the family's random values in its own order), then set in play with its explosion
// cleared. The loop count is kept: the park step of the explosion clears it.
template <class Record, std::size_t N, class Place>
void SpawnFreeSlots(Record (&pool)[N], Place place) {
  for (Record& r : pool) {
    if (r.active != 0) continue;
    place(r);
    r.active = 1;
    r.hit = 0;
    r.explosionFrame = 0;
    if constexpr (requires { r.explosionFrameAlt; }) r.explosionFrameAlt = 0;
  }
}

// Move of a pool family: each active record advances; then every record, active or not, that
// lies outside the family's bounds (strict comparisons, in `outside`) is parked.
template <class Record, std::size_t N, class Advance, class Outside>
void MoveSlots(Record (&pool)[N], Advance advance, Outside outside) {
  for (Record& r : pool) {
    if (r.active == 1) advance(r);
    if (outside(r)) ParkRecord(r);
  }
}

// How a family explodes.
struct ExplosionStyle {
  int32_t frames;        // frames per loop: 8, or 10
  int32_t loopLimit;     // L: the record is parked once more than L loops have run
  bool stops;            // the wreck stays where it was hit
  bool onlyWhileActive;  // explodes, and shows its sprite, only while active
  bool frameInAlt;       // counts its frame in explosionFrameAlt
};

// Draw of one enemy record: a hit record runs one explosion step (`pieces(X, Y, f)` draws
// cell f of its pieces at the truncated corner, the explosion sound sounds at the first frame
// of each loop, and the last step parks the record); any other record shows its sprite
// (`sprite(X, Y)`, or `sprite(X, Y, record)`), a parked one included unless the family shows
// it only while active.
template <class Record, class Sprite, class Pieces>
void DrawSlot(Record& r, const ExplosionStyle& style, Sprite sprite, Pieces pieces) {
  const int x = Trunc(r.x);
  const int y = Trunc(r.y);
  if (r.hit > 0 && (!style.onlyWhileActive || r.active == 1)) {
    int32_t* frame = &r.explosionFrame;
    if constexpr (requires { r.explosionFrameAlt; }) {
      if (style.frameInAlt) frame = &r.explosionFrameAlt;
    }
    pieces(x, y, *frame);
    if (style.stops) {
      r.vx = 0;
      r.vy = 0;
    }
    if (*frame == 0) gvSound::Play(gSndBOM, -1);
    *frame += 1;
    if (*frame > style.frames - 1) {
      *frame = 0;
      r.explosionLoops += 1;
    }
    if (r.explosionLoops > style.loopLimit) {
      r.active = 0;
      r.hit = 0;
      *frame = 0;
      r.explosionLoops = 0;
      r.x = kParkX;
      r.y = kParkY;
    }
  } else if (r.hit <= 0 && (!style.onlyWhileActive || r.active == 1)) {
    // A sprite that depends on the record's state (a cell by path phase) takes the record.
    if constexpr (std::is_invocable_v<Sprite&, int, int, const Record&>) {
      sprite(x, y, static_cast<const Record&>(r));
    } else {
      sprite(x, y);
    }
  }
}

// Draw of a pool family: DrawSlot for one slot after another.
template <class Record, std::size_t N, class Sprite, class Pieces>
void DrawSlots(Record (&pool)[N], const ExplosionStyle& style, Sprite sprite, Pieces pieces) {
  for (Record& r : pool) DrawSlot(r, style, sprite, pieces);
}

// Cell f of a strip of 80 x 80 explosion cells, and of 40 x 40 debris cells.
inline void BlitExplosionCell(int x, int y, int picture, int f) {
  gvDraw::Blit(x, y, picture, 80 * f, 0, 80 * f + 80, 80);
}
inline void AddExplosionCell(int x, int y, int picture, int f) {
  gvDraw::BlitAdd(x, y, picture, 80 * f, 0, 80 * f + 80, 80);
}
inline void HalfExplosionCell(int x, int y, int picture, int f) {
  gvDraw::BlitHalf(x, y, picture, 80 * f, 0, 80 * f + 80, 80);
}
inline void BlitDebrisCell(int x, int y, int picture, int f) {
  gvDraw::Blit(x, y, picture, 40 * f, 0, 40 * f + 40, 40);
}

// The large-ship explosion of the gunships and heavies: eight 80 x 80 cells around the hull,
// by offset from the ship's corner; three of the corners take the smaller blast in the ships
// that have one.
struct ExplosionCell {
  int dx, dy;
  bool small;
};
// clang-format off
inline constexpr ExplosionCell kLargeShipExplosion[8] = {
    {.dx = -25, .dy = 35, .small = false},
    {.dx = 135, .dy = 35, .small = false},
    {.dx = 55, .dy = -45, .small = false},
    {.dx = 55, .dy = 115, .small = false},
    {.dx = -2, .dy = -22, .small = true},
    {.dx = 112, .dy = -22, .small = true},
    {.dx = -2, .dy = 92, .small = true},
    {.dx = 112, .dy = 92, .small = false},
};
// clang-format on

// --- Straight bullets (BulletSlot pools) -----------------------------------------------------

// Fire: every inactive bullet slot i is started from enemy slot i plus the offset, with the
// pool's speeds. The enemy's own state is not looked at.
template <class Enemy, std::size_t N>
void FireStraightBullets(BulletSlot (&bullets)[N], const Enemy (&enemies)[N], float ox, float oy,
                         float vx, float vy) {
  for (std::size_t i = 0; i < N; ++i) {
    BulletSlot& b = bullets[i];
    if (b.active != 0) continue;
    b.active = 1;
    b.x = enemies[i].x + ox;
    b.y = enemies[i].y + oy;
    b.vx = vx;
    b.vy = vy;
  }
}

// Move: each active bullet advances; every bullet past its bounds (`outside`), or under a
// running bomb where the pool parks, is parked; then the ship test with the pool's box.
template <std::size_t N, class Advance, class Outside>
void MoveBullets(BulletSlot (&bullets)[N], Advance advance, Outside outside, BombRule bomb,
                 const ContactBox& box) {
  for (BulletSlot& b : bullets) {
    if (b.active == 1) advance(b);
    if (outside(b) || (bomb == BombRule::kParks && gBombActive == 1)) ParkRecord(b);
    TouchPlayer(b.x, b.y, box);
  }
}

// Draw: the still 16 x 16 cell of the picture at every active bullet.
template <std::size_t N>
void DrawBullets(const BulletSlot (&bullets)[N], int picture) {
  for (const BulletSlot& b : bullets) {
    if (b.active == 1) gvDraw::Blit(Trunc(b.x), Trunc(b.y), picture, 0, 0, 16, 16);
  }
}

// --- Aimed shots (AimedBulletSlot pools) -----------------------------------------------------

// Fire: every inactive shot slot i leaves enemy slot i's corner plus the offset with a random
// speed of 100 to 199 px/s, aimed at the point 22 px right of and below the ship's corner.
template <class Enemy, std::size_t N>
void FireAimedShots(AimedBulletSlot (&shots)[N], const Enemy (&enemies)[N], float ox, float oy) {
  for (std::size_t i = 0; i < N; ++i) {
    AimedBulletSlot& s = shots[i];
    if (s.active != 0) continue;
    s.active = 1;
    s.x = enemies[i].x + ox;
    s.y = enemies[i].y + oy;
    s.speed = static_cast<float>(Rand() % 100 + 100);
    s.dx = gPlayerX + 22 - s.x;
    s.dy = gPlayerY + 22 - s.y;
    s.angle = AimAngle(s.dx, s.dy);
  }
}

// Move: each active shot flies along its angle (y first, then x); a shot that leaves the
// field (left, right, top, or past `bottom`) or meets a running bomb is parked; then the ship
// test with the 16 x 16 box.
template <std::size_t N>
void MoveAimedShots(AimedBulletSlot (&shots)[N], int bottom) {
  for (AimedBulletSlot& s : shots) {
    if (s.active == 1) {
      s.y += std::sin(s.angle) * s.speed * gFrameSeconds;
      s.x += std::cos(s.angle) * s.speed * gFrameSeconds;
    }
    if (s.x + 16 < 0 || s.x > 800 || s.y + 16 < 0 || s.y > static_cast<float>(bottom) ||
        gBombActive == 1) {
      ParkRecord(s);
    }
    TouchPlayer(s.x, s.y, kBulletBox);
  }
}

// Draw: every active shot shows its animation cell of a strip of `cells` 16 x 16 cells and
// moves on to the next one.
template <std::size_t N>
void DrawAimedShots(AimedBulletSlot (&shots)[N], int picture, int32_t cells) {
  for (AimedBulletSlot& s : shots) {
    if (s.active != 1) continue;
    const int a = s.animFrame;
    gvDraw::Blit(Trunc(s.x), Trunc(s.y), picture, 16 * a, 0, 16 * a + 16, 16);
    s.animFrame = NextAnimFrame(s.animFrame, cells);
  }
}

// Draw of a pool of 20 x 20 animated bullets (line bursts, falling fans): every record, parked
// ones included (they lie outside the clip), shows its cell of a strip of `cells` cells and
// moves on to the next one.
template <class Record, std::size_t N>
void DrawEveryCell20(Record (&pool)[N], int picture, int32_t cells) {
  for (Record& b : pool) {
    const int a = b.animFrame;
    gvDraw::Blit(Trunc(b.x), Trunc(b.y), picture, 20 * a, 0, 20 * a + 20, 20);
    b.animFrame = NextAnimFrame(b.animFrame, cells);
  }
}

// --- Segmented lasers (groups of six BulletSlot records) ------------------------------------

inline constexpr int kLaserSegments = 6;

// Fire: every inactive segment j of group i leaves enemy slot i's corner plus the offset;
// the group's segments fly at base, base + 10, ... base + 50 px/s, so a group fired together
// stretches out to the left.
template <class Enemy, std::size_t N>
void FireSegmentedLaser(BulletSlot (&groups)[N][kLaserSegments], const Enemy (&enemies)[N],
                        float ox, float oy, float baseSpeed) {
  for (std::size_t i = 0; i < N; ++i) {
    for (BulletSlot& s : groups[i]) {
      if (s.active != 0) continue;
      s.active = 1;
      s.x = enemies[i].x + ox;
      s.y = enemies[i].y + oy;
      s.vy = 0;
      for (int k = 0; k < kLaserSegments; ++k) {
        groups[i][k].vx = baseSpeed + static_cast<float>(10 * k);
      }
    }
  }
}

// Move: each active segment slides left; every segment is parked while segment 0 of its group
// lies wholly past the left edge or below `bottom`, or while a bomb runs (so a group leaves
// together once its slowest segment has left); then the ship test with the laser box.
template <std::size_t N>
void MoveSegmentedLaser(BulletSlot (&groups)[N][kLaserSegments], int bottom) {
  for (auto& group : groups) {
    for (BulletSlot& s : group) {
      if (s.active == 1) s.x -= s.vx * gFrameSeconds;
      const BulletSlot& lead = group[0];
      if (lead.x + 30 < 0 || lead.y > static_cast<float>(bottom) || gBombActive == 1) ParkRecord(s);
      TouchPlayer(s.x, s.y, kLaserBox);
    }
  }
}

// Draw: the 30 x 30 segment picture at every active segment.
template <std::size_t N>
void DrawSegmentedLaser(const BulletSlot (&groups)[N][kLaserSegments], int picture) {
  for (const auto& group : groups) {
    for (const BulletSlot& s : group) {
      if (s.active == 1) gvDraw::Blit(Trunc(s.x), Trunc(s.y), picture, 0, 0, 30, 30);
    }
  }
}
