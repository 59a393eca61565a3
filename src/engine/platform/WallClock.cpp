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
  const int64_t localMicros = micros + static_cast<int64_t>(local.tm_gmtoff) * 1'000'000;
  return kUnixEpochTicks + localMicros * 10 + static_cast<int64_t>(Offset() * kTicksPerSecond);
}

void WallClock::SetOffsetSeconds(double seconds) { Offset() = seconds; }
void WallClock::MoveSeconds(double seconds) { Offset() += seconds; }
double WallClock::offsetSeconds() { return Offset(); }

}  // namespace engine
