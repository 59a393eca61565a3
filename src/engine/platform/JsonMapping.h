#pragma once
// JSON text to plain records and back, with no exception escaping. A record
// declares its mapping beside itself:
//   struct Offer { int price = 10; std::string name; };
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Offer, price, name)
// Keys missing from the text keep the record's defaults; a value of the wrong
// type fails the whole mapping with a message.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole text as one JSON value, with nothing after it but white space.
// Never throws; on failure returns nullopt and, if asked, the parser's message.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact text. Invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpJson(const nlohmann::json& json);

// A JSON number that is a whole number within int's range; nothing for a
// fraction, a number beyond int or anything that is no number (converting
// those to int would be undefined).
std::optional<int> WholeNumber(const nlohmann::json& value);

template <class T>
std::optional<T> FromJsonValue(const nlohmann::json& json, std::string* error = nullptr) {
  try {
    T record{};
    json.get_to(record);
    return record;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
  const auto json = ParseJson(text, error);
  if (!json) return std::nullopt;
  return FromJsonValue<T>(*json, error);
}

template <class T>
std::string ToJson(const T& record) {
  return DumpJson(nlohmann::json(record));
}

}  // namespace engine
