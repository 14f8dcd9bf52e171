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

// The ranking table as RankingDraw last built it: the seven default entries from rank 1 down,
// with the first entry that the high score (or the score) reaches replaced by the high score.
extern int32_t gRankingTable[7];

// Draws the ranking: the title and seven rows of rank digit and nine-digit entry, after
// building the table again from the defaults and the high score.
void RankingDraw();
