/*
 * Checks the conversion from clock ticks to calendar date and time. Ticks count from the start of
 * year 1, and the cases lie around leap days and the Unix epoch, where an error of one would show.
 */
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WallClockTest, TicksReadAsTheCalendarsDateAndTime) {
  struct Case {
    int64_t ticks;
    CivilTime civil;
  };
  constexpr int64_t kSecond = WallClock::kTicksPerSecond;
  constexpr int64_t kEpoch = WallClock::kUnixEpochTicks;
  // One tick before the epoch already reads 23:59:59 of the day before, so parts of a second are
  // rounded down. In the last row 1715774400 is noon on 15 May 2024, and 90 seconds more give
  // 12:01:30.
  const Case cases[] = {
      {0, {1, 1, 1, 0, 0, 0}},
      {kEpoch, {1970, 1, 1, 0, 0, 0}},
      {kEpoch - 1, {1969, 12, 31, 23, 59, 59}},
      {kEpoch + 1709251199 * kSecond, {2024, 2, 29, 23, 59, 59}},  // a leap day
      {kEpoch + 1709251200 * kSecond, {2024, 3, 1, 0, 0, 0}},
      {kEpoch + 951782400 * kSecond, {2000, 2, 29, 0, 0, 0}},  // leap in a century year
      {kEpoch + 4107542400 * kSecond, {2100, 3, 1, 0, 0, 0}},  // no leap in 2100
      {kEpoch + 1715774400 * kSecond + kSecond * 90, {2024, 5, 15, 12, 1, 30}},
  };
  for (const Case& c : cases) {
    const CivilTime civil = WallClock::Civil(c.ticks);
    // Ties the six fields so that both sides compare as tuples.
    EXPECT_EQ(std::tie(civil.year, civil.month, civil.day, civil.hour, civil.minute, civil.second),
              std::tie(c.civil.year, c.civil.month, c.civil.day, c.civil.hour, c.civil.minute,
                       c.civil.second))
        << c.ticks;
  }
}

}  // namespace
}  // namespace engine
