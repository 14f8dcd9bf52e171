#pragma once
// The ending's boss parade: eight slots.
#include <cstdint>

struct ParadeSlot {
  int32_t frameCounter;
  int32_t part1Frame;  // 0 or 1
  int32_t part2Frame;  // 0 or 1
  float x, y;          // top-left corner
  float speed;         // pixels per second
  int32_t active;
};
extern ParadeSlot gParadeSlots[8];
