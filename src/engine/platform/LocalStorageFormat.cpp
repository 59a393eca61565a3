/*
 * Turns preferences into tagged texts and back. DecodeStoredEntries walks the page's JSON object
 * and passes each text to DecodeStoredEntry, which picks the type by its two-character tag. One
 * unreadable entry costs only itself, while a damaged document yields nothing at all.
 */
#include "engine/platform/LocalStorageFormat.h"

#include "engine/core/NumberText.h"
#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredNumber.h"

namespace engine {

std::string EncodeStoredEntry(const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) return "i:" + std::to_string(*number);
  return "s:" + std::get<std::string>(value);
}

std::optional<PreferenceValue> DecodeStoredEntry(std::string_view key, std::string_view entry) {
  // Only the first tag counts: "s:i:5" is the text "i:5", and "s:" is an empty text.
  if (entry.starts_with("s:")) return std::string(entry.substr(2));
  if (!entry.starts_with("i:")) return std::nullopt;
  const std::string_view number = entry.substr(2);
  const auto value = ParseDecimalNumber(number);
  if (!value) return std::nullopt;
  // Two steps can refuse a number: the parse of its digits, then StoredInt's conversion to int.
  const auto read = StoredInt(key, *value, std::string(number));
  if (!read) return std::nullopt;
  return *read;
}

std::optional<std::vector<std::pair<std::string, PreferenceValue>>> DecodeStoredEntries(
    std::string_view json) {
  const auto stored = ParseJson(json);
  if (!stored || !stored->is_object()) return std::nullopt;
  std::vector<std::pair<std::string, PreferenceValue>> values;
  for (const auto& entry : stored->items()) {
    const auto value = entry.value().is_string()
                           ? DecodeStoredEntry(entry.key(), entry.value().get<std::string>())
                           : std::nullopt;
    if (!value) {
      Log::Warning("Preferences: the stored " + Log::Quoted(entry.key()) +
                   " is neither a number nor a text; it is left out");
      continue;
    }
    values.emplace_back(entry.key(), *value);
  }
  return values;
}

}  // namespace engine
