/*
 * Moves whole databases between the store and its copy. Take and WriteTo both go through
 * CopyDatabase, which leaves either a complete, synced file or none; Take then renames its result
 * into place, while WriteTo leaves that to its caller.
 */
#include "engine/desktop/LastGoodCopy.h"

#include <system_error>

#include "engine/desktop/SqliteConnection.h"
#include "engine/desktop/StoreFiles.h"

namespace engine {

namespace fs = std::filesystem;

bool CopyDatabase(sqlite3* from, const fs::path& to, std::string& error) {
  RemoveWithCompanions(to);
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(to.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite can return a handle even when opening fails, so it is owned before `rc` is looked at.
  DbHandle target(raw);
  if (rc != SQLITE_OK) {
    error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    target.reset();
    RemoveWithCompanions(to);
    return false;
  }
  sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", from, "main");
  // -1 copies all the pages in one step; success is SQLITE_DONE, not SQLITE_OK.
  const int step = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(target.get());
  if (backup) sqlite3_backup_finish(backup);
  if (step != SQLITE_DONE) error = backup ? sqlite3_errstr(step) : sqlite3_errmsg(target.get());
  // Closed before syncing, so that SQLite has finished with the file.
  target.reset();
  if (step != SQLITE_DONE || !SyncFile(to, error)) {
    RemoveWithCompanions(to);
    return false;
  }
  return true;
}

LastGoodCopy::LastGoodCopy(const fs::path& store) : copy_(WithSuffix(store, ".last-good")) {}

std::optional<long long> LastGoodCopy::Values() const {
  std::error_code ec;
  if (!fs::exists(copy_, ec)) return std::nullopt;
  SqliteConnection copy(copy_, SqliteConnection::Access::Immutable, 0);
  if (!copy.ok()) return std::nullopt;
  // An intact copy without the table counts as 0 values, unlike an unusable one.
  if (!copy.hasTable()) return 0;
  const auto count = copy.QueryText("SELECT count(*) FROM prefs");
  return count ? std::stoll(*count) : 0;
}

bool LastGoodCopy::Take(sqlite3* store, std::string& error) const {
  // Written under another name, so the previous copy survives a failure.
  const fs::path temporary = WithSuffix(copy_, kTemporarySuffix);
  if (!CopyDatabase(store, temporary, error)) return false;
  if (ReplaceWith(temporary, copy_, error)) return true;
  RemoveWithCompanions(temporary);
  return false;
}

bool LastGoodCopy::WriteTo(const fs::path& to, std::string& error) const {
  std::error_code ec;
  if (!fs::exists(copy_, ec)) {
    error = "there is no last good copy";
    return false;
  }
  SqliteConnection copy(copy_, SqliteConnection::Access::Immutable, 0);
  if (!copy.ok()) {
    error = "the last good copy is unusable too (" + copy.error() + ")";
    return false;
  }
  return CopyDatabase(copy.db(), to, error);
}

}  // namespace engine
