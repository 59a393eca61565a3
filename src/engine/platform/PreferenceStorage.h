#pragma once
// Where the preferences live between runs (a file on the desktop, the
// browser's local storage). The preferences hold every value in memory and
// hand each change to their storage at once; a change the storage cannot take
// now is handed again later. A storage answers at once and never waits.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int, std::string>;

enum class StorageOutcome {
  Written,      // committed: it survives the process being killed right after
  TryLater,     // held by another program for a moment (locked, busy)
  CannotWrite,  // refused until something outside the game changes (read-only, full)
};

struct StorageResult {
  StorageOutcome outcome = StorageOutcome::Written;
  std::string reason;  // why nothing was written, for the log

  bool written() const { return outcome == StorageOutcome::Written; }
};

class PreferenceStorage {
 public:
  virtual ~PreferenceStorage() = default;

  // Every stored key with its value, read once when the preferences open;
  // nothing when the stored values cannot be read at all (then nothing may be
  // written either, or the defaults of this run would replace them).
  virtual std::optional<std::vector<std::pair<std::string, PreferenceValue>>> LoadAll() = 0;
  // Stores one key's value, or deletes the key when given none, as one
  // committed change.
  virtual StorageResult Write(std::string_view key,
                              const std::optional<PreferenceValue>& value) = 0;
  // Deletes every key as one committed change.
  virtual StorageResult Clear() = 0;
  // Where the values live, for the log.
  virtual std::string Where() const = 0;
};

}  // namespace engine
