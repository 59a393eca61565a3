#pragma once
// The preferences in the browser: the page's local storage, one entry a key
// ("spinbolt:" and the key), holding "i:" and the number or "s:" and the
// text. Each write is handed to the browser at once and kept by it.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PreferenceStorage.h"

namespace engine {

class LocalStorage final : public PreferenceStorage {
 public:
  // Nothing (and a log line) when the browser gives the page no local
  // storage: the game then keeps its preferences in memory.
  static std::unique_ptr<LocalStorage> Open();

  std::optional<std::vector<std::pair<std::string, PreferenceValue>>> LoadAll() override;
  StorageResult Write(std::string_view key, const std::optional<PreferenceValue>& value) override;
  StorageResult Clear() override;
  std::string Where() const override { return "the browser's local storage"; }

 private:
  LocalStorage() = default;
};

}  // namespace engine
