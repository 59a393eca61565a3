#pragma once
// The weekly board's period: the day number (days since 1 January 1970) of
// the Monday, 00:00 UTC, that starts the week of a moment.
#include <cstdint>
#include <string>

namespace server {

int WeekOf(int64_t unixMs);
// The Monday as a date, "2024-05-13".
std::string WeekDate(int week);

}  // namespace server
