#include "engine/platform/JsonMapping.h"

#include <cmath>
#include <limits>

namespace engine {

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
  // The parser takes a NUL byte for the end of the text and would obey a
  // document followed by anything; JSON never holds one.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    if (error) *error = "a NUL byte at offset " + std::to_string(nul);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string DumpJson(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<int> WholeNumber(const nlohmann::json& value) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(kHighest)) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= kLowest && number <= kHighest) return static_cast<int>(number);
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    if (std::isfinite(number) && number == std::trunc(number) && number >= kLowest &&
        number <= kHighest) {
      return static_cast<int>(number);
    }
  }
  return std::nullopt;
}

}  // namespace engine
