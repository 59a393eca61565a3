#pragma once
// Numbers that another hand (or an older build) left where the preferences
// keep an integer, read the same way on every target: a fraction is cut
// toward zero and a number beyond int's range is held at its end, with a log
// line; what is no number is not read. The desktop's cells and the browser's
// entries both go through here.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The stored number `value` of `key` as an int; `shown` is how the log
// names what was stored. Nothing for a value that is no number (NaN).
std::optional<int> StoredInt(std::string_view key, double value, const std::string& shown);

}  // namespace engine
