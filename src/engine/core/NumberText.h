#pragma once
// Decimal numbers to and from text, alike on every target (the browser
// build's libc++ has no floating-point from_chars or to_chars).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A decimal number: digits with an optional '-', '.', and exponent, as
// "12", "-0.5" or "1e3"; no sign '+', spaces, hexadecimal, "inf" or "nan".
// One beyond a double's range reads as infinity of its sign.
std::optional<double> ParseDecimalNumber(std::string_view text);
// The same, finite only.
bool ParseFiniteNumber(std::string_view text, double& value);

// The shortest text that reads back as `value`, plain where that is no
// longer than the exponent form: 200 -> "200", 99.5 -> "99.5", 1e-07 -> "1e-07".
std::string ShortestText(float value);

}  // namespace engine
