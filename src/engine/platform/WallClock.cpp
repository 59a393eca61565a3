/*
 * Adds the zone's offset and a movable offset to the system clock to get local ticks, and splits
 * ticks into a date by integer arithmetic alone. The movable offset is one value for the whole
 * process, and both ways of changing it pass the same range check.
 */
#include "engine/platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
double& Offset() {
  static double offset = 0;
  return offset;
}
}  // namespace

int64_t WallClock::NowTicks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const int64_t micros = duration_cast<microseconds>(now.time_since_epoch()).count();
  // tm_gmtoff is seconds east of UTC at this very moment, daylight saving included: UTC+2 adds
  // 7200 s.
  const int64_t localMicros = micros + static_cast<int64_t>(local.tm_gmtoff) * 1'000'000;
  return kUnixEpochTicks + localMicros * 10 + static_cast<int64_t>(Offset() * kTicksPerSecond);
}

bool WallClock::SetOffsetSeconds(double seconds) {
  // Written so that a NaN fails the test too.
  if (!(seconds >= -kMaxOffsetSeconds && seconds <= kMaxOffsetSeconds)) return false;
  Offset() = seconds;
  return true;
}

bool WallClock::MoveSeconds(double seconds) {
  return SetOffsetSeconds(Offset() + seconds);
}
double WallClock::offsetSeconds() {
  return Offset();
}

CivilTime WallClock::Civil(int64_t ticks) {
  // Days and the time of day, rounded down for ticks before the epoch too.
  int64_t days = ticks / kTicksPerDay;
  int64_t inDay = ticks % kTicksPerDay;
  // Division cuts toward zero, so tick -1 gives day 0 and remainder -1; this makes it the last
  // tick of day -1.
  if (inDay < 0) {
    inDay += kTicksPerDay;
    --days;
  }
  // Days since 1 March of year 0, then eras of 400 years (146097 days).
  const int64_t z = days + 306;
  // Subtracting 146096 first makes the division round down for negative z.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Five months from March hold 153 days. Tick 0 has dayOfYear 306, so shiftedMonth is 1532 / 153
  // = 10: day 1, month 1, year 0 + 1.
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 is March
  CivilTime civil;
  civil.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  civil.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  civil.year = static_cast<int>(yearOfEra + era * 400 + (civil.month <= 2 ? 1 : 0));
  const int64_t seconds = inDay / kTicksPerSecond;
  civil.hour = static_cast<int>(seconds / 3600);
  civil.minute = static_cast<int>(seconds / 60 % 60);
  civil.second = static_cast<int>(seconds % 60);
  return civil;
}

}  // namespace engine
