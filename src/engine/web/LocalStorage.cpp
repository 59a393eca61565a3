/*
 * Stores preferences in the page's local storage through a few JavaScript functions. Each value is
 * written as text with a type tag, which Encode adds and Decode strips, and numeric answers from
 * the page become StorageResults. Open must succeed first, as it is what checks that storage is
 * available.
 */
#include "engine/web/LocalStorage.h"

#include <charconv>
#include <cstdlib>

#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"

extern "C" {
// LocalStorage.js
int spinbolt_storage_available();
char* spinbolt_storage_load();  // malloc'ed JSON object of the stored texts; null when unreadable
int spinbolt_storage_set(const char* key, const char* text);
int spinbolt_storage_remove(const char* key);
int spinbolt_storage_clear();
}

namespace engine {

namespace {

// What the page's storage answers (LocalStorage.js).
enum Answer { kDone = 0, kFull = 1, kRefused = 2 };

StorageResult Result(int answer) {
  if (answer == kDone) return {};
  return {StorageOutcome::CannotWrite, answer == kFull
                                           ? "the browser's storage for the page is full"
                                           : "the browser refuses to store anything for the page"};
}

// "i:42" gives the number 42 and "s:42" the text "42". "i:", "i:4x" and a number too large for int
// give nothing, as does a missing tag.
std::optional<PreferenceValue> Decode(const std::string& text) {
  if (text.starts_with("s:")) return text.substr(2);
  if (!text.starts_with("i:")) return std::nullopt;
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + 2, end, number);
  if (error != std::errc() || stop != end || text.size() == 2) return std::nullopt;
  return number;
}

std::string Encode(const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) return "i:" + std::to_string(*number);
  return "s:" + std::get<std::string>(value);
}

}  // namespace

std::unique_ptr<LocalStorage> LocalStorage::Open() {
  if (!spinbolt_storage_available()) {
    Log::Warning(
        "Preferences: the browser keeps no local storage for this page; progress lasts until "
        "the page closes");
    return nullptr;
  }
  return std::unique_ptr<LocalStorage>(new LocalStorage());
}

std::optional<std::vector<std::pair<std::string, PreferenceValue>>> LocalStorage::LoadAll() {
  // The text was malloc'ed on the JavaScript side, so it is released with free, on every way out.
  const std::unique_ptr<char, void (*)(void*)> text(spinbolt_storage_load(), std::free);
  if (!text) return std::nullopt;
  const auto stored = ParseJson(text.get());
  // No value means the store could not be read; an empty store gives an empty list instead.
  if (!stored || !stored->is_object()) return std::nullopt;
  std::vector<std::pair<std::string, PreferenceValue>> values;
  for (const auto& entry : stored->items()) {
    const auto value =
        entry.value().is_string() ? Decode(entry.value().get<std::string>()) : std::nullopt;
    // One bad entry is skipped with a warning, so the others still load.
    if (!value) {
      Log::Warning("Preferences: the stored \"" + entry.key() +
                   "\" is neither a number nor a text; it is left out");
      continue;
    }
    values.emplace_back(entry.key(), *value);
  }
  return values;
}

StorageResult LocalStorage::Write(std::string_view key,
                                  const std::optional<PreferenceValue>& value) {
  // A string_view need not end in a null character, which the C functions need, hence the copy. A
  // missing value removes the key.
  const std::string name(key);
  if (!value) return Result(spinbolt_storage_remove(name.c_str()));
  return Result(spinbolt_storage_set(name.c_str(), Encode(*value).c_str()));
}

StorageResult LocalStorage::Clear() {
  return Result(spinbolt_storage_clear());
}

}  // namespace engine
