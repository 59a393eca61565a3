/*
 * Copies a SQLite database into a temporary file and renames it over the target only after the
 * copy is complete. Take and Restore are the same copy in opposite directions, with Restore first
 * opening the saved file to see that it is usable.
 */
#include "engine/desktop/LastGoodCopy.h"

#include <system_error>

#include "engine/desktop/SqliteConnection.h"
#include "engine/desktop/StoreFiles.h"

namespace engine {

namespace fs = std::filesystem;

bool CopyDatabase(sqlite3* from, const fs::path& to, std::string& error) {
  const fs::path temp = WithSuffix(to, ".tmp");
  RemoveWithCompanions(temp);
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a handle even when opening fails, and that one must be closed too.
  DbHandle target(raw);
  if (rc != SQLITE_OK) {
    error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return false;
  }
  sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", from, "main");
  if (!backup) {
    error = sqlite3_errmsg(target.get());
    return false;
  }
  const int step = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (step != SQLITE_DONE) {
    error = sqlite3_errstr(step);
    target.reset();
    RemoveWithCompanions(temp);
    return false;
  }
  // The file is closed before the rename so that SQLite has finished with it under its old name.
  target.reset();
  std::error_code ec;
  fs::rename(temp, to, ec);
  if (ec) {
    error = ec.message();
    RemoveWithCompanions(temp);
    return false;
  }
  return true;
}

LastGoodCopy::LastGoodCopy(const fs::path& store)
    : store_(store), copy_(WithSuffix(store, ".last-good")) {}

bool LastGoodCopy::Take(sqlite3* store, std::string& error) const {
  return CopyDatabase(store, copy_, error);
}

bool LastGoodCopy::Restore(std::string& error) const {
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
  // The rename replaces the main file alone, which is why the old store's companion files must
  // already be gone.
  return CopyDatabase(copy.db(), store_, error);
}

}  // namespace engine
