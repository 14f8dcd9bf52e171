#pragma once
// An open 800 x 480 RGB565 screen for the effect tests, and pixels by their channels.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/draw/draw.h"
#include "tests/harness/draw_util.h"
#include "tests/harness/fixture.h"

namespace fxtest {

// A 5-6-5 pixel from its raw fields (green 0 to 63).
inline uint16_t Rgb(int r, int g6, int b) { return static_cast<uint16_t>(r << 11 | g6 << 5 | b); }
// A pixel from three 5-bit channels, as the effects write them (green's lowest bit 0).
inline uint16_t P5(int r, int g, int b) { return Rgb(r, g * 2, b); }

using Screen = harness::ScreenTest;

}  // namespace fxtest
