#pragma once
// Putting a usable store where a damaged or missing one is: the last good
// copy when there is one, else nothing, so that opening makes a new store.
// The damaged file is kept aside, and the store's place is never empty on
// the way: the copy is written to a temporary file, synced and renamed over
// the damaged one, so a kill at any instant leaves either store.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What needs repairing before the store can be opened, if anything ("is
// missing", "is no file"): a store missing where a last good copy or a
// damaged store set aside shows there was one, or a folder in its place.
std::optional<std::string> WhyToRepair(const std::filesystem::path& file);

struct Repair {
  bool done = false;      // false: the store could not be put in place (`error` says why)
  bool restored = false;  // the last good copy took the store's place
  std::string copyTaken;  // when that copy was taken, for the log
  std::string error;
};
// Repairs the store that `problem` describes ("is damaged (...)"), with log lines.
Repair RepairStore(const std::filesystem::path& file, const std::string& problem);

}  // namespace engine
