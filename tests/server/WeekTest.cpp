#include "server/Week.h"

#include <gtest/gtest.h>

namespace {

TEST(WeekTest, AWeekRunsFromMondayMidnightUtcToTheNextMonday) {
  struct Case {
    int64_t unixMs;
    const char* monday;
  };
  const Case cases[] = {
      {0, "1969-12-29"},                      // Thursday 1 January 1970
      {1715558400000, "2024-05-13"},          // Monday 13 May 2024, 00:00
      {1715558400000 - 1, "2024-05-06"},      // a moment before: Sunday
      {1716163199999, "2024-05-13"},          // Sunday 19 May, 23:59:59.999
      {1716163200000, "2024-05-20"},          // Monday 20 May, 00:00
      {-1, "1969-12-29"},                     // before 1970
      {-3 * 86'400'000LL - 1, "1969-12-22"},  // Sunday 28 December 1969, late
  };
  for (const Case& c : cases)
    EXPECT_EQ(server::WeekDate(server::WeekOf(c.unixMs)), c.monday) << c.unixMs;
}

}  // namespace
