#pragma once
// The device's local wall clock, in ticks: 100 ns units since 00:00 on
// 1 January of year 1 (proleptic Gregorian calendar). The driver can move it
// forward (`--clock-offset`, `clock +S`) to test things that wait for days.
#include <cstdint>

namespace engine {

// A moment of the proleptic Gregorian calendar.
struct CivilTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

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

  // The calendar date and time of `ticks` (any count, as the clock keeps them).
  static CivilTime Civil(int64_t ticks);
};

}  // namespace engine
