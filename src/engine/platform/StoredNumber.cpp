#include "engine/platform/StoredNumber.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/platform/Log.h"

namespace engine {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Moves `at` past a run of digits; false when there is none.
bool Digits(std::string_view text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at > start;
}

}  // namespace

std::optional<int> StoredInt(std::string_view key, double value, const std::string& shown) {
  if (std::isnan(value)) return std::nullopt;
  constexpr double kHighest = std::numeric_limits<int>::max();
  constexpr double kLowest = std::numeric_limits<int>::min();
  const int read = value >= kHighest  ? std::numeric_limits<int>::max()
                   : value <= kLowest ? std::numeric_limits<int>::min()
                                      : static_cast<int>(value);  // cut toward zero
  if (read != value) {
    Log::Warning("Preferences: \"" + std::string(key) + "\" holds " + shown + "; read as " +
                 std::to_string(read));
  }
  return read;
}

std::optional<double> NumberFromText(std::string_view text) {
  size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  if (!Digits(text, at)) return std::nullopt;
  if (at < text.size() && text[at] == '.' && !Digits(text, ++at)) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!Digits(text, at)) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;
  // strtod gives ±HUGE_VAL beyond a double's range and 0 below its smallest.
  const std::string terminated(text);
  return std::strtod(terminated.c_str(), nullptr);
}

}  // namespace engine
