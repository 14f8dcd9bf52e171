#pragma once
// The ranking, shown by the ending and by the game-over sequence.
#include <cstdint>

// The ranking table as RankingDraw last built it: the seven default entries from rank 1 down,
// with the first entry that the high score (or the score) reaches replaced by the high score.
extern int32_t gRankingTable[7];

// Draws the ranking: the title and seven rows of rank digit and nine-digit entry, after
// building the table again from the defaults and the high score.
void RankingDraw();
