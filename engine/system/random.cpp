/*
 * Steps one shared 32-bit state modulo 2^32 and returns its bits 16 to 30.
 */
#include "engine/system/random.h"

namespace {
uint32_t gRandState = 1;
}

void SeedRand(uint32_t seed) { gRandState = seed; }

int Rand() {
  gRandState = gRandState * 214013u + 2531011u;
  return static_cast<int>((gRandState >> 16) & 0x7fff);
}

uint32_t RandState() { return gRandState; }
