#pragma once
// The last good copy of the preferences file, "<file>.last-good", taken with
// SQLite's backup API after a start that found the file intact. Both taking
// and restoring write a temporary file, sync it and rename it over, so that
// a copy killed half-way never replaces a good file.
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class LastGoodCopy {
 public:
  explicit LastGoodCopy(const std::filesystem::path& store);

  const std::filesystem::path& path() const { return copy_; }
  // How many values the copy holds; nothing when there is no usable copy.
  std::optional<long long> Values() const;
  // Copies the open store; false, with the reason in `error`, when it cannot.
  bool Take(sqlite3* store, std::string& error) const;
  // Writes an intact copy, synced, to `to` (a temporary file that the caller
  // renames into place); false, with the reason, when there is none.
  bool WriteTo(const std::filesystem::path& to, std::string& error) const;

 private:
  std::filesystem::path copy_;
};

// Copies every page of `from` into a fresh database file at `to`, synced to
// the disk; false with the reason when it cannot (and nothing is left at `to`).
bool CopyDatabase(sqlite3* from, const std::filesystem::path& to, std::string& error);

}  // namespace engine
