#pragma once
// The player's preferences: integers and strings by key. Every value is held
// in memory and every read answered from there; every change takes effect in
// memory at once and is handed to the storage behind (if any) at once. A
// change the storage cannot take now (locked, read-only, full) is kept, the
// newest value of a key winning, and handed again from Poll() and at the
// last Flush(); the log says once why nothing is being saved. No call waits
// for the storage.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/PreferenceStorage.h"

namespace engine {

class Preferences {
 public:
  using Value = PreferenceValue;

  // Holds the values of `storage`; without one (or with one that cannot be
  // read) nothing outlives the run.
  explicit Preferences(std::unique_ptr<PreferenceStorage> storage);
  static std::unique_ptr<Preferences> OpenInMemory();
  // A last, silent attempt to land what is still kept.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool HasKey(std::string_view key) const;
  // A key that is missing or holds the other type reads as the default.
  int GetInt(std::string_view key, int def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;

  // The stored integer of `key` when it lies in lowest..highest. Anything
  // else the key holds (a number outside, or text) is logged, replaced by
  // `mended` and written back. A missing key reads as `mended` and stays missing.
  int GetIntWithin(std::string_view key, int lowest, int highest, int mended);

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every change is already handed on; this only lets callers say "flush".
  void Save() {}

  // Every key with its value, ordered by key.
  std::vector<std::pair<std::string, Value>> All() const;

  // Once a frame: hands the storage what it could not take before.
  void Poll();
  // At shutdown: one more attempt; logs what is lost if it fails too.
  void Flush();

  // No storage behind: nothing is kept after the run.
  bool inMemory() const { return !storage_; }
  // Changes not yet taken by the storage.
  std::size_t pendingChanges() const { return pending_.size() + (clearPending_ ? 1 : 0); }

 private:
  // Polls to skip after a refusal that only the world outside can mend, so
  // that a full disk costs one attempt a second, not one a frame.
  static constexpr int kPollsBetweenRetries = 100;

  void Change(std::string_view key, std::optional<Value> value);
  // Hands over every kept change in order; the refusal that stopped it, if any.
  std::optional<StorageResult> LandAll();
  // LandAll, with the log and the retry schedule; true when nothing is left.
  bool Land();

  std::unique_ptr<PreferenceStorage> storage_;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool clearPending_ = false;
  bool failing_ = false;
  int pollsToSkip_ = 0;
  std::string failure_;
};

}  // namespace engine
