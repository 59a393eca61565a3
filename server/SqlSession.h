#pragma once
// One connection to a store's database, as the store's statements see it:
// constant SQL with numbered parameters ($1, $2, ...) and rows of text cells.
// Values only ever travel as parameters; no statement is built from them.
//
// Errors: StoreUnavailable when the database cannot answer now (gone,
// locked, full, timed out: the session is then `broken()` if it cannot be
// used again), std::runtime_error for a statement the database refuses.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace server {

enum class Dialect { Sqlite, Postgres };

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;
using SqlCell = std::optional<std::string>;  // nothing for NULL

struct SqlRow {
  std::vector<SqlCell> cells;

  bool IsNull(size_t column) const { return !cells.at(column); }
  std::string Text(size_t column) const { return cells.at(column).value_or(""); }
  // A whole number cell; 0 for NULL.
  int64_t Int(size_t column) const;
};

class SqlSession {
 public:
  virtual ~SqlSession() = default;

  virtual Dialect dialect() const = 0;
  virtual bool broken() const = 0;

  // Runs one statement; its rows (none for a statement that returns none).
  virtual std::vector<SqlRow> Query(const char* sql, std::initializer_list<SqlValue> params) = 0;
  // Runs one statement; how many rows it changed.
  virtual int64_t Execute(const char* sql, std::initializer_list<SqlValue> params) = 0;
  // Runs constant statements without parameters, one after another (a migration).
  virtual void ExecuteScript(const char* sql) = 0;

  // A transaction that writes: SQLite takes the write lock at once, so two
  // writers never deadlock halfway.
  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
};

// Rolls back unless committed, however the scope is left.
class Transaction {
 public:
  explicit Transaction(SqlSession& session) : session_(session) { session_.Begin(); }
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit() {
    session_.Commit();
    open_ = false;
  }

 private:
  SqlSession& session_;
  bool open_ = true;
};

}  // namespace server
