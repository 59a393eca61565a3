#pragma once
// How the browser's local storage holds the preferences: one entry a key,
// "i:" and the number or "s:" and the text. The page hands the game every
// entry of the game's as one JSON object of texts by key. This lives here,
// not with the browser's backend, so that every target builds, tests and
// fuzzes it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/PreferenceStorage.h"

namespace engine {

std::string EncodeStoredEntry(const PreferenceValue& value);
// A number is read by the rule every target shares (StoredNumber.h);
// nothing for an entry that is neither a number nor a text.
std::optional<PreferenceValue> DecodeStoredEntry(std::string_view key, std::string_view entry);
// Every entry of the object the page hands over that can be read (the
// others are logged and left out); nothing when it is no such object.
std::optional<std::vector<std::pair<std::string, PreferenceValue>>> DecodeStoredEntries(
    std::string_view json);

}  // namespace engine
