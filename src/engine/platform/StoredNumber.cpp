/*
 * Rules out NaN and clamps at int's ends before the cast, because casting NaN or an out-of-range
 * double to int is undefined.
 */
#include "engine/platform/StoredNumber.h"

#include <cmath>
#include <limits>

#include "engine/platform/Log.h"

namespace engine {

std::optional<int> StoredInt(std::string_view key, double value, const std::string& shown) {
  if (std::isnan(value)) return std::nullopt;
  constexpr double kHighest = std::numeric_limits<int>::max();
  constexpr double kLowest = std::numeric_limits<int>::min();
  const int read = value >= kHighest  ? std::numeric_limits<int>::max()
                   : value <= kLowest ? std::numeric_limits<int>::min()
                                      : static_cast<int>(value);  // cut toward zero
  // Compared as doubles: 3.0 passes silently, while 3.7, read as 3, is logged.
  if (read != value) {
    Log::Warning("Preferences: \"" + std::string(key) + "\" holds " + shown + "; read as " +
                 std::to_string(read));
  }
  return read;
}

}  // namespace engine
