/*
 * Answers reads from values_ and records a change twice: in values_ at once and, when there is a
 * storage, in pending_ until the storage reports it written. Land() tries to empty that queue and
 * keeps the retry state. It runs from each change while nothing is failing, from Poll() once the
 * skipped polls are used up, and from Flush() regardless of them. A refusal leaves the remaining
 * changes queued, so the next attempt goes on from there.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/Log.h"

namespace engine {

Preferences::Preferences(std::unique_ptr<PreferenceStorage> storage)
    : storage_(std::move(storage)) {
  if (!storage_) return;
  auto loaded = storage_->LoadAll();
  if (!loaded) {
    Log::Error("Preferences: cannot read " + storage_->Where() +
               "; this run starts from the first values and saves nothing");
    // With the storage gone, Change() and DeleteAll() touch memory only, which keeps this run from
    // overwriting values it could not read. Where() has to be asked before this.
    storage_.reset();
    return;
  }
  for (auto& [key, value] : *loaded) values_.insert_or_assign(std::move(key), std::move(value));
}

std::unique_ptr<Preferences> Preferences::OpenInMemory() {
  return std::make_unique<Preferences>(nullptr);
}

// Uses LandAll() directly because Land() writes to the log on a refusal and on a recovery.
Preferences::~Preferences() {
  // The log may already be gone at exit: say nothing.
  if (storage_ && pendingChanges() > 0) LandAll();
}

bool Preferences::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

int Preferences::GetInt(std::string_view key, int def) const {
  const auto found = values_.find(key);
  const int* number = found != values_.end() ? std::get_if<int>(&found->second) : nullptr;
  return number ? *number : def;
}

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
  const auto found = values_.find(key);
  const std::string* text =
      found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
  return text ? *text : std::string(def);
}

// With limits 0 to 10 and mended 5, a stored 12 is rewritten as 5 and 5 is returned. Callers must
// pass a mended value inside the limits, or the next call finds it wrong again and logs again.
int Preferences::GetIntWithin(std::string_view key, int lowest, int highest, int mended) {
  const auto found = values_.find(key);
  if (found == values_.end()) return mended;
  const int* number = std::get_if<int>(&found->second);
  if (number && *number >= lowest && *number <= highest) return *number;
  // A value is either an int or a string, so when it is no int, std::get for the string cannot
  // throw.
  const std::string held = number ? std::to_string(*number)
                                  : "the text " + Log::Quoted(std::get<std::string>(found->second));
  Log::Warning("Preferences: \"" + std::string(key) + "\" holds " + held + ", not a number from " +
               std::to_string(lowest) + " to " + std::to_string(highest) + "; it becomes " +
               std::to_string(mended));
  SetInt(key, mended);
  return mended;
}

void Preferences::SetInt(std::string_view key, int value) {
  Change(key, Value(value));
}
void Preferences::SetString(std::string_view key, std::string_view value) {
  Change(key, Value(std::string(value)));
}
void Preferences::DeleteKey(std::string_view key) {
  Change(key, std::nullopt);
}

void Preferences::DeleteAll() {
  values_.clear();
  if (!storage_) return;
  // Changes queued before the clear would be wiped by it anyway. Those queued afterwards stay in
  // pending_ and are written after the clear.
  pending_.clear();
  clearPending_ = true;
  if (!failing_) Land();
}

std::vector<std::pair<std::string, Preferences::Value>> Preferences::All() const {
  return {values_.begin(), values_.end()};
}

void Preferences::Change(std::string_view key, std::optional<Value> value) {
  if (value) {
    values_.insert_or_assign(std::string(key), *value);
  } else if (const auto found = values_.find(key); found != values_.end()) {
    values_.erase(found);
  }
  if (!storage_) return;
  // Setting a key to 1, 2 and 3 during a refusal leaves a single write of 3. A deletion is queued
  // as an empty optional, even when memory holds no such key, and values_ has its own copy, so the
  // value can be moved here.
  pending_.insert_or_assign(std::string(key), std::move(value));
  // While the storage refuses, changes wait for the next poll: one refused
  // attempt a frame at the most.
  if (!failing_) Land();
}

void Preferences::Poll() {
  if (!storage_ || pendingChanges() == 0) return;
  // After CannotWrite the next 100 polls only count down and the 101st tries again; after TryLater
  // the very next poll tries.
  if (pollsToSkip_ > 0) {
    --pollsToSkip_;
    return;
  }
  Land();
}

void Preferences::Flush() {
  if (!storage_ || pendingChanges() == 0) return;
  if (Land()) return;
  Log::Error("Preferences: " + std::to_string(pendingChanges()) + " changes were not saved to " +
             storage_->Where() + " (" + failure_ + ")");
}

std::optional<StorageResult> Preferences::LandAll() {
  // The clear goes first, because the entries in pending_ are newer and would be deleted by it.
  if (clearPending_) {
    StorageResult result = storage_->Clear();
    if (!result.written()) return result;
    clearPending_ = false;
  }
  while (!pending_.empty()) {
    const auto first = pending_.begin();
    StorageResult result = storage_->Write(first->first, first->second);
    if (!result.written()) return result;
    // Erased only once written, so a refusal keeps this entry for the next attempt. Entries go in
    // key order, not in order of change, with the same result since a key has only one entry.
    pending_.erase(first);
  }
  return std::nullopt;
}

bool Preferences::Land() {
  const auto refusal = LandAll();
  if (!refusal) {
    if (failing_) Log::Info("Preferences: saving to " + storage_->Where() + " again");
    failing_ = false;
    pollsToSkip_ = 0;
    return true;
  }
  // Set again at every refusal, so a lock that turns into a full disk also changes the pace of the
  // retries.
  pollsToSkip_ = refusal->outcome == StorageOutcome::TryLater ? 0 : kPollsBetweenRetries;
  failure_ = refusal->reason;
  // Only the first refusal of a streak goes on to the warning; a success clears failing_ and arms
  // it again.
  if (failing_) return false;
  failing_ = true;
  Log::Warning("Preferences: cannot save to " + storage_->Where() + " now (" + failure_ +
               "); the game goes on with its values in memory and saves them when it can");
  return false;
}

}  // namespace engine
