#pragma once
// An open 800 x 480 RGB565 screen for the effect tests, and pixels by their channels.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/draw/draw.h"
#include "tests/draw/draw_test_util.h"
#include "tests/harness/harness.h"

namespace fxtest {

// A 5-6-5 pixel from its raw fields (green 0 to 63).
inline uint16_t Rgb(int r, int g6, int b) { return static_cast<uint16_t>(r << 11 | g6 << 5 | b); }
// A pixel from three 5-bit channels, as the effects write them (green's lowest bit 0).
inline uint16_t P5(int r, int g, int b) { return Rgb(r, g * 2, b); }

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.StartUp());
    ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
  }
  harness::Harness h;
};

}  // namespace fxtest
