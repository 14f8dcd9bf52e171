#pragma once
// The start of a new game.

// Puts the run-level state back to the start of a game: the background strips, the score,
// lives and bombs, the stage clocks, the ship's starting place, the power-up item and the
// weapon power. The object reset covers everything else.
void NewGameReset();
