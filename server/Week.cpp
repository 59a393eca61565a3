#include "server/Week.h"

#include <chrono>
#include <cstdio>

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
  using namespace std::chrono;
  const year_month_day date{sys_days{days{week}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

}  // namespace server
