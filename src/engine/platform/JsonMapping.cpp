#include "engine/platform/JsonMapping.h"

#include <cmath>
#include <deque>
#include <limits>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// The data files are parsed by more than one reader, and again by every
// scene built: the last few large documents are kept, parsed.
class ParsedDocuments {
 public:
  static constexpr size_t kLargeText = 4096;

  std::optional<nlohmann::json> Find(std::string_view text) {
    std::lock_guard lock(mutex_);
    for (const auto& [kept, json] : documents_) {
      if (kept == text) return json;
    }
    return std::nullopt;
  }
  void Keep(std::string_view text, const nlohmann::json& json) {
    std::lock_guard lock(mutex_);
    if (documents_.size() == kKept) documents_.pop_front();
    documents_.emplace_back(std::string(text), json);
  }

 private:
  static constexpr size_t kKept = 4;
  std::mutex mutex_;
  std::deque<std::pair<std::string, nlohmann::json>> documents_;
};

ParsedDocuments& Parsed() {
  static ParsedDocuments parsed;
  return parsed;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
  // The parser takes a NUL byte for the end of the text and would obey a
  // document followed by anything; JSON never holds one.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    if (error) *error = "a NUL byte at offset " + std::to_string(nul);
    return std::nullopt;
  }
  const bool large = text.size() >= ParsedDocuments::kLargeText;
  if (large) {
    if (auto kept = Parsed().Find(text)) return kept;
  }
  try {
    auto json = nlohmann::json::parse(text.begin(), text.end());
    if (large) Parsed().Keep(text, json);
    return json;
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
  // The library's is_number_integer() is true for unsigned numbers as well, so this case has to
  // come first: read as a signed 64-bit value, 18446744073709551615 would turn into -1 and pass
  // the range test.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(kHighest)) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= kLowest && number <= kHighest) return static_cast<int>(number);
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    // 3.0 gives 3 and 3.5 gives nothing. A double holds both int limits exactly, so the comparison
    // is exact too.
    if (std::isfinite(number) && number == std::trunc(number) && number >= kLowest &&
        number <= kHighest) {
      return static_cast<int>(number);
    }
  }
  return std::nullopt;
}

}  // namespace engine
