#pragma once
// The record types of the bosses and their weapons. The bullet records of the boss weapon
// pools (BulletSlot, AimedBulletSlot) and the curl-laser segment are the enemy waves' own.
#include <array>
#include <cstddef>
#include <cstdint>

#include "shapes/enemies/records.h"

// One boss's block. Bosses 1 to 3 keep one schedule counter per weapon family that counts
// with a single clock (5 for boss 1, 9 for bosses 2 and 3); bosses 4 to 8 have none.
template <std::size_t kScheduleCounters = 0>
struct BossState {
  int32_t flameFrame;     // damage-flame animation frame, 0 to 9
  int32_t attackCounter;  // clock of the attack timetable, advanced by the stage scene
  std::array<int32_t, kScheduleCounters> scheduleCounters;
  float x, y;         // top-left corner of the boss picture
  float pathClock;    // clock of the movement script, 10 units per second
  float hp;           // hit points; at 0 or below the boss is being destroyed
  float defeatTimer;  // clock of the defeat sequence, 10 units per second
  int32_t noHit;      // the hit passes leave the boss alone while it is not 0
  int32_t hitFlag;    // set by the boss's Hit, cleared by its next Draw
};

// One blast of a boss's defeat sequence.
struct BossExplosionSlot {
  int32_t frame;  // big blasts 0 to 3, small blasts 0 to 9
  float x, y;
};

// A boss's entrance picture, drawn by the boss's Move while its body is still parked, rising
// at speed pixels per second.
struct BossEntrance {
  float x, y;
  float speed;
};

// One segment of a boss's segmented laser; a row holds 13, a family 1, 3 or 5 rows.
struct BossLaserSegment {
  int32_t x, y;
  int32_t speed;  // pixels per frame subtracted from x
  int32_t dy;     // pixels per frame added to y
  int32_t active;
};

// One blade of a rotating blade ring.
struct BladeSlot {
  int32_t animFrame;  // an animation word that only the reset writes
  int32_t drawAngle;  // whole degrees, derived from direction by Draw
  float x, y;         // top-left corner of the blade's 59 x 59 square
  float direction;    // launch direction, radians
  float speed;
  int32_t active;
};
