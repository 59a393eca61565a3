// The browser's stored entries, decoded as the page hands them over (a JSON
// object of texts by key) and one by one: any text is read without harm,
// and every value read is written back as an entry that reads the same.
#include "Harness.h"
#include "engine/platform/LocalStorageFormat.h"

namespace {

void RoundTrips(std::string_view key, const engine::PreferenceValue& value) {
  if (engine::DecodeStoredEntry(key, engine::EncodeStoredEntry(value)) != value) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  const std::string text = fuzz::Text(data, size);
  if (const auto value = engine::DecodeStoredEntry("CoinsPlayer", text)) {
    RoundTrips("CoinsPlayer", *value);
  }
  if (const auto values = engine::DecodeStoredEntries(text)) {
    for (const auto& [key, value] : *values) RoundTrips(key, value);
  }
  return 0;
}
