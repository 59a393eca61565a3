/*
 * Builds local ticks from the system clock, the time zone and a process-wide offset that the
 * setters keep within limits.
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
  // tm_gmtoff is seconds east of UTC with daylight saving included: two hours east adds
  // 7,200,000,000 microseconds. The ticks therefore jump when the zone's offset changes.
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
  // Moves add up: 3600 twice gives 7200. The sum is what gets tested.
  return SetOffsetSeconds(Offset() + seconds);
}
double WallClock::offsetSeconds() {
  return Offset();
}

}  // namespace engine
