#pragma once
// The last good copy of the preferences file, "<file>.last-good", taken with
// SQLite's backup API after a start that found the file intact. Both taking
// and restoring go through a temporary file and a rename, so a copy killed
// half-way never replaces a good file.
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace engine {

class LastGoodCopy {
 public:
  explicit LastGoodCopy(const std::filesystem::path& store);

  const std::filesystem::path& path() const { return copy_; }
  // Copies the open store; false, with the reason in `error`, when it cannot.
  bool Take(sqlite3* store, std::string& error) const;
  // Puts an intact copy where the store was (the store must be gone); false,
  // with the reason, when there is none or it cannot be put there.
  bool Restore(std::string& error) const;

 private:
  std::filesystem::path store_, copy_;
};

// Copies every page of `from` into a fresh database file at `to`, through a
// temporary file beside it; false with the reason when it cannot.
bool CopyDatabase(sqlite3* from, const std::filesystem::path& to, std::string& error);

}  // namespace engine
