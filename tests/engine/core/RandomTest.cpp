/*
 * Checks the seeded random generator: the bounds of its integer and float ranges, repeatability
 * from a seed, and exact values that must match on every platform. Tests of bounds use fixed
 * seeds, so a failure recurs on each run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(RandomTest, IntegerRangeIsHalfOpenAndDegenerateRangesReturnTheLowerBound) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(1, 4));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(random.Range(5, 5), 5);
  // A reversed range yields its first argument, just as an empty one does.
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(-3, -2), -3);
}

TEST(RandomTest, FloatRangeIsClosedAndStaysInside) {
  Random random(7);
  // Each starts on the far side of the range, so the first draw replaces both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Range(0.1f, 0.6f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.6f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.11f);
  EXPECT_GT(hi, 0.59f);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, TheSameSeedRepeatsTheSameDraws) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

// Our own mapping, not the standard library's distributions: these numbers
// hold for every standard library, so the browser build repeats a seeded run.
TEST(RandomTest, DrawsAreTheSameOnEveryStandardLibrary) {
  // The expected values depend on the order of the calls below; an extra draw would shift all that
  // follow.
  Random random(2024);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(random.Range(0, 10));
  EXPECT_EQ(ints, (std::vector<int>{4, 9, 1, 4, 2, 7, 6, 5}));
  // The span of this range does not fit in an int, so the mapping must compute it in a wider or
  // unsigned type.
  EXPECT_EQ(random.Range(INT32_MIN, INT32_MAX), 1261980984);
  EXPECT_FLOAT_EQ(random.Range(-2.0f, 3.0f), 0.671152234f);
  EXPECT_FLOAT_EQ(random.Value(), 0.567094922f);
}

TEST(RandomTest, TheWholeIntRangeIsReachable) {
  Random random(11);
  bool low = false, high = false;
  for (int i = 0; i < 1000; ++i) {
    const int v = random.Range(INT32_MIN, INT32_MAX);
    // Each outer zone covers about 27 percent of the range, so a thousand draws should reach both
    // unless the span has overflowed.
    low |= v < -1000000000;
    high |= v > 1000000000;
  }
  EXPECT_TRUE(low && high);
}

TEST(RandomTest, InsideUnitSphereStaysInTheBall) {
  Random random(3);
  for (int i = 0; i < 1000; ++i) {
    const Vec3 p = random.InsideUnitSphere();
    ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
  }
}

}  // namespace
}  // namespace engine
