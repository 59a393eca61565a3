/*
 * Reads decimal text strictly and writes a float as short text that strtof turns back into the
 * same value. Both ways go through the C library, so they count on a locale whose decimal point is
 * '.'.
 */
#include "engine/core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

bool IsDecimalChar(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// The shortest text printed by `format` (one precision argument) that reads back as `value`.
std::string ShortestWith(const char* format, float value, int firstPrecision) {
  // Room for the widest float in fixed notation (39 digits) at the highest precision.
  char text[128];
  for (int precision = firstPrecision; precision <= 60; ++precision) {
    std::snprintf(text, sizeof text, format, precision, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

}  // namespace

std::optional<double> ParseDecimalNumber(std::string_view text) {
  if (text.empty() || text.size() > 64) return std::nullopt;
  for (char c : text) {
    if (!IsDecimalChar(c)) return std::nullopt;
  }
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const double parsed = std::strtod(copy.c_str(), &end);
  // The whole text must be used up: "1-2" passes the character check, but strtod stops after the
  // 1.
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return parsed;
}

bool ParseFiniteNumber(std::string_view text, double& value) {
  const auto parsed = ParseDecimalNumber(text);
  if (!parsed || !std::isfinite(*parsed)) return false;
  value = *parsed;
  return true;
}

std::string ShortestText(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  const std::string general = ShortestWith("%.*g", value, 1);
  // For 200, one digit gives "2e+02", which already reads back, so the plain "200" is tried and
  // wins by length. For 1e-07 the plain form has nine characters and loses.
  if (general.find('e') == std::string::npos) return general;
  const std::string plain = ShortestWith("%.*f", value, 0);
  return plain.size() <= general.size() ? plain : general;
}

}  // namespace engine
