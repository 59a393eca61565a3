#pragma once
// A session on a PostgreSQL database through libpq. Connecting gives up
// after a few seconds, a statement after `statementTimeoutMs`, and a
// database that vanishes mid-statement is noticed within seconds (TCP
// keep-alives), so a request never hangs on it. Statements are prepared once
// per connection.
#include <map>
#include <memory>
#include <string>

#include "server/SqlSession.h"

struct pg_conn;
struct pg_result;

namespace server {

class PostgresSession final : public SqlSession {
 public:
  // `url` is a postgresql:// address. Throws StoreUnavailable when the
  // database cannot be reached.
  PostgresSession(const std::string& url, int statementTimeoutMs);
  ~PostgresSession() override;
  PostgresSession(const PostgresSession&) = delete;
  PostgresSession& operator=(const PostgresSession&) = delete;

  Dialect dialect() const override { return Dialect::Postgres; }
  bool broken() const override;
  // False once the database has closed this connection (it went down or
  // restarted): looked at without waiting.
  bool StillConnected();

  std::vector<SqlRow> Query(const char* sql, std::initializer_list<SqlValue> params) override;
  int64_t Execute(const char* sql, std::initializer_list<SqlValue> params) override;
  void ExecuteScript(const char* sql) override;
  void Begin() override;
  void Commit() override;
  void Rollback() override;

 private:
  const std::string& Prepared(const char* sql);
  std::unique_ptr<pg_result, void (*)(pg_result*)> Run(const char* sql,
                                                       std::initializer_list<SqlValue> params);

  pg_conn* connection_ = nullptr;
  std::map<const char*, std::string> prepared_;  // statement -> its name on this connection
};

}  // namespace server
