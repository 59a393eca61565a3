/*
 * Keeps preferences in the page's local storage by way of a few JavaScript functions. Values cross
 * as encoded text, and the number each write returns becomes a StorageResult. Open comes first and
 * yields an object only when the storage is available.
 */
#include "engine/web/LocalStorage.h"

#include <cstdlib>

#include "engine/platform/LocalStorageFormat.h"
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

// Any answer but kDone is a failed write; kFull only picks the message.
StorageResult Result(int answer) {
  if (answer == kDone) return {};
  return {StorageOutcome::CannotWrite, answer == kFull
                                           ? "the browser's storage for the page is full"
                                           : "the browser refuses to store anything for the page"};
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
  // The text was malloc'ed on the JavaScript side, so it must go back through free, once decoding
  // is done.
  const std::unique_ptr<char, void (*)(void*)> text(spinbolt_storage_load(), std::free);
  // Unreadable storage is reported as nullopt, which callers can tell from a list with no entries.
  if (!text) return std::nullopt;
  return DecodeStoredEntries(text.get());
}

StorageResult LocalStorage::Write(std::string_view key,
                                  const std::optional<PreferenceValue>& value) {
  // A string_view need not end in a null, which the C functions rely on.
  const std::string name(key);
  // No value means that the key is removed.
  if (!value) return Result(spinbolt_storage_remove(name.c_str()));
  return Result(spinbolt_storage_set(name.c_str(), EncodeStoredEntry(*value).c_str()));
}

StorageResult LocalStorage::Clear() {
  return Result(spinbolt_storage_clear());
}

}  // namespace engine
