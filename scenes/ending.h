#pragma once
// The ending (game mode 10): after the last boss of a course, on its own clock, a
// congratulation while the ship still flies, a still picture, the parade of the three
// bosses, the ranking with the high score entered and the credit lines; then back to the
// opening demo. Space leaves it at any time.
#include <cstdint>

// One place of the boss parade. Slot b - 1 gives boss b (b = 1 to 3) its position and its
// two animated part frames; every active slot draws the whole group once.
struct ParadeSlot {
  int32_t frameCounter;
  int32_t part1Frame;  // 0 or 1
  int32_t part2Frame;  // 0 or 1
  float x, y;          // top-left corner
  float speed;         // pixels per second
  int32_t active;
};
extern ParadeSlot gParadeSlots[8];

// One frame of the ending; the main loop runs it on every due frame of mode 10.
void SceneEnding();

// The parade, once per frame of its window, in this order: the frame counters place the
// slots when they reach their values; the group is drawn once per active slot; the active
// slots fly left and are parked once they are past the left edge.
void BossParadeSchedule();
void BossParadeDraw();
void BossParadeMove();
