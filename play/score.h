#pragma once
// The score: every award of the game goes through ScoreAdd.

// Adds an award of points to gScore: times 1 plus the bomb stock on the one-stage course,
// times 5 plus twice the stock on the two-stage course, times 10 plus 20 times the stock on
// the three-stage course. The score stops at 999,999,999 and the high score follows it up.
void ScoreAdd(int points);
