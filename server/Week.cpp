#include "server/Week.h"

#include <cstdio>

#include "engine/platform/WallClock.h"

namespace server {

int WeekOf(int64_t unixMs) {
  constexpr int64_t kMsPerDay = 86'400'000;
  // Rounded down for moments before 1970 too.
  const int64_t day = unixMs >= 0 ? unixMs / kMsPerDay : -((-unixMs + kMsPerDay - 1) / kMsPerDay);
  // 1 January 1970 was a Thursday, three days after a Monday.
  const int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
  return static_cast<int>(day - sinceMonday);
}

std::string WeekDate(int week) {
  using engine::WallClock;
  const auto date = WallClock::Civil(WallClock::kUnixEpochTicks + week * WallClock::kTicksPerDay);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace server
