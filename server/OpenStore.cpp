/*
 * Chooses the store by the address: a databaseUrl leads to PostgreSQL, an empty one to a SQLite
 * file. In both cases a SessionPool gets a function that opens sessions and one that checks them,
 * and SqlStore takes over the pool.
 */
#include "server/OpenStore.h"

#include "server/PostgresSession.h"
#include "server/SqlStore.h"
#include "server/SqliteSession.h"

namespace server {

std::unique_ptr<Store> OpenStore(const StoreAddress& address, int64_t now) {
  SessionPool::Settings settings;
  settings.maxSessions = address.maxSessions;
  if (!address.databaseUrl.empty()) {
    const int timeout = address.statementTimeoutMs;
    // The session maker copies url and timeout, so it can run after OpenStore has returned. With a
    // board replica each pool gets maxSessions for itself, not a share of it.
    const auto poolOf = [timeout, settings](const std::string& url) {
      return std::make_unique<SessionPool>(
          [url, timeout] { return std::make_unique<PostgresSession>(url, timeout); },
          [](SqlSession& session) {
            return static_cast<PostgresSession&>(session).StillConnected();
          },
          settings);
    };
    return std::make_unique<SqlStore>(
        poolOf(address.databaseUrl), Dialect::Postgres, now,
        address.boardReadUrl.empty() ? nullptr : poolOf(address.boardReadUrl));
  }
  std::error_code error;
  // A folder made here is the server's alone; one the operator made keeps its rights.
  if (std::filesystem::create_directories(address.dataDir, error)) {
    std::filesystem::permissions(address.dataDir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
  }
  // Catches a failure of either call: create_directories returns false when it fails, so
  // permissions cannot overwrite its error.
  if (error) {
    throw StoreUnavailable("cannot make the data folder " + address.dataDir.string() + ": " +
                           error.message());
  }
  const std::filesystem::path file = address.dataDir / kSqliteFileName;
  const int busyWaitMs = address.statementTimeoutMs;
  // One mutex for the whole pool; each session is handed a share in its ownership.
  auto writers = std::make_shared<std::mutex>();
  auto pool = std::make_unique<SessionPool>(
      [file, busyWaitMs, writers] {
        return std::make_unique<SqliteSession>(file, busyWaitMs, writers);
      },
      [](SqlSession&) { return true; }, settings);
  return std::make_unique<SqlStore>(std::move(pool), Dialect::Sqlite, now);
}

}  // namespace server
