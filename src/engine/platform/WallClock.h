#pragma once
// The device's local wall clock, in ticks: 100 ns units since 00:00 on
// 1 January of year 1 (proleptic Gregorian calendar). The driver can move it
// forward (`--clock-offset`, `clock +S`) to test things that wait for days.
#include <cstdint>

namespace engine {

class WallClock {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // Ticks at 00:00 on 1 January 1970.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // The farthest the clock may be moved either way: a hundred years keeps
  // every tick count the game stores far inside its range.
  static constexpr double kMaxOffsetSeconds = 36525.0 * 86400;

  // Local time now, moved by the offset.
  static int64_t NowTicks();
  // Both refuse (and keep the offset) when the offset would leave
  // -kMaxOffsetSeconds..kMaxOffsetSeconds or is not a number.
  static bool SetOffsetSeconds(double seconds);
  static bool MoveSeconds(double seconds);
  static double offsetSeconds();
};

}  // namespace engine
