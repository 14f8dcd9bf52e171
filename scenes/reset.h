#pragma once
// The object reset: brings every game record back to its idle state between scenes. The
// callers always run the pair, WavePoolsReset first: the reset reseeds the random generator
// and both then draw the bullets' animation phases from it, so the order of the pools is
// part of the behaviour.

// Reseeds the random generator with the calendar time, resets the per-stage play state,
// parks the player's weapons, the death explosion, the power-up item, the ending's parade
// and every enemy family of stages 1 to 8 with its weapon pools, restores the heavy enemies'
// hit points and lays out a new star field.
void WavePoolsReset();

// Parks the eight bosses with their weapon pools, defeat blasts and entrance records and
// restores every boss's hit points (which ends a running defeat sequence).
void BossPoolsReset();
