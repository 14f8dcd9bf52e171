#pragma once
// The game's one random generator: a 32-bit linear congruential state
// (state * 214013 + 2531011), giving 15-bit results. The whole game draws from it in a
// fixed order, so the same seed gives the same play.
#include <cstdint>

void SeedRand(uint32_t seed);
int Rand();  // 0 .. 32767
uint32_t RandState();
