/*
 * Checks the bounds and the repeatability of the seeded random source; the generator is reached
 * through static calls, so each test seeds it first.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(RandomSource, RangesAndSeeding) {
  Random::seed(42);
  std::set<int> ints;
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    ints.insert(Random::range(0, 3));
    const float f = Random::range(0.0f, 1.0f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_EQ(ints, (std::set<int>{0, 1, 2})) << "integer ranges exclude the top";
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_EQ(Random::range(5, 5), 5);
  Random::seed(7);
  const int a = Random::range(0, 1000000);
  Random::seed(7);
  EXPECT_EQ(Random::range(0, 1000000), a);
  EXPECT_EQ(Random::explicitSeed(), 7u);
}

TEST(RandomSource, FloatRangesNeverPassTheirTop) {
  // Seed 8280086 draws exactly 1 first; -5 + (-0.2 - -5) * 1 rounds to just above -0.2 in floats.
  Random::seed(8280086);
  EXPECT_EQ(Random::value(), 1.0f);
  // value() used up the draw of 1, so the seed is set again for range() to get the same draw.
  Random::seed(8280086);
  EXPECT_EQ(Random::range(-5.0f, -0.2f), -0.2f);
}
