#pragma once
// A session on the SQLite file: write-ahead log, every commit synced to the
// disk before it returns (a score answered "accepted" survives the machine
// losing power, not only the server being killed), statements prepared once
// per connection. Writers of this process take turns on `writers` (SQLite's
// own wait polls with sleeps, which leaves a queue of writers seconds
// behind); another program's lock is waited for up to `busyWaitMs`, then the
// store is unavailable.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "engine/desktop/SqliteHandles.h"
#include "server/SqlSession.h"

namespace server {

class SqliteSession final : public SqlSession {
 public:
  // Throws StoreUnavailable when the file cannot be opened for writing.
  SqliteSession(const std::filesystem::path& file, int busyWaitMs,
                std::shared_ptr<std::mutex> writers);

  Dialect dialect() const override { return Dialect::Sqlite; }
  bool broken() const override { return false; }

  std::vector<SqlRow> Query(const char* sql, std::initializer_list<SqlValue> params) override;
  int64_t Execute(const char* sql, std::initializer_list<SqlValue> params) override;
  void ExecuteScript(const char* sql) override;
  void Begin() override;
  void Commit() override;
  void Rollback() override;

 private:
  sqlite3_stmt* Prepared(const char* sql);
  [[noreturn]] void Fail(int rc, const std::string& what);

  std::shared_ptr<std::mutex> writers_;
  std::unique_lock<std::mutex> writing_;  // held from Begin to Commit or Rollback
  engine::DbHandle db_;
  std::map<const char*, engine::Statement> prepared_;
};

}  // namespace server
