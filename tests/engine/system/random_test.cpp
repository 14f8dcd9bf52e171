// The game's random generator and the float-to-int truncation helper.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/system/convert.h"
#include "engine/system/random.h"

namespace {

// For seed 1 the state becomes 1 * 214013 + 2531011 = 2745024, and its upper half, 2745024 >> 16,
// is the first value, 41.
TEST(Random, FirstValuesForKnownSeeds) {
  struct Case {
    uint32_t seed;
    std::vector<int> values;
  };
  const Case cases[] = {
      {1, {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358}},
      {0, {38, 7719, 21238, 2437, 8855, 11797, 8365, 32285}},
  };
  for (const Case& c : cases) {
    SeedRand(c.seed);
    std::vector<int> got;
    for (size_t i = 0; i < c.values.size(); ++i) got.push_back(Rand());
    EXPECT_EQ(got, c.values) << "seed " << c.seed;
  }
}

TEST(Random, StateStepAndRange) {
  SeedRand(0xFFFFFFFFu);
  int v = Rand();
  // The product wraps modulo 2^32: the seed acts as -1, giving 2531011 - 214013 = 2316998 and the
  // value 35.
  EXPECT_EQ(RandState(), 0xFFFFFFFFu * 214013u + 2531011u);
  EXPECT_EQ(v, static_cast<int>((RandState() >> 16) & 0x7fff));
  for (int i = 0; i < 1000; ++i) {
    int r = Rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
  }
}

TEST(Truncation, TowardZeroAndOutOfRange) {
  struct Case {
    double in;
    int out;
  };
  // A plain C++ cast is undefined for NaN and for values outside int, so Trunc needs a fixed
  // answer there: INT_MIN, even for large positive input.
  const Case cases[] = {{2.9, 2},       {-2.9, -2},      {-0.5, 0},
                        {799.99f, 799}, {-500.0, -500},  {2147483647.0, INT_MAX},
                        {3e9, INT_MIN}, {-3e9, INT_MIN}, {std::nan(""), INT_MIN}};
  for (const Case& c : cases) EXPECT_EQ(Trunc(c.in), c.out) << c.in;
  EXPECT_EQ(Trunc(-1.75f), -1);
}

}  // namespace
