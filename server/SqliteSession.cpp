/*
 * Runs constant statements on one SQLite connection and hands back their rows as text cells.
 * Prepared keeps a compiled statement per SQL constant, BindAll fills in its parameters and Query
 * steps it to the end. A writer takes the shared mutex in Begin and gives it back in Commit or
 * Rollback. Errors from SQLite go through Fail, which separates passing trouble from a refused
 * statement.
 */
#include "server/SqliteSession.h"

#include <charconv>
#include <cstring>

#include "server/Store.h"

namespace server {

namespace {

// Trouble that passes: a lock held too long, a full or failing disk.
bool Passing(int rc) {
  // Extended codes carry the general one in their low byte: 517, a kind of busy, gives 5,
  // SQLITE_BUSY.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PROTOCOL:
      return true;
    default:
      return false;
  }
}

// Parameters are named $1, $2, ... in the statement, in any order.
void BindAll(sqlite3_stmt* statement, std::initializer_list<SqlValue> params) {
  // SQLite numbers named parameters by first appearance, so in "SET name = $2 ... WHERE id = $1"
  // index 1 is $2. The digits in the name, not the index, pick the value.
  const int count = sqlite3_bind_parameter_count(statement);
  for (int i = 1; i <= count; ++i) {
    const char* name = sqlite3_bind_parameter_name(statement, i);
    size_t number = 0;
    const char* end = name ? name + std::strlen(name) : nullptr;
    if (!name || name[0] != '$' || std::from_chars(name + 1, end, number).ptr != end ||
        number < 1 || number > params.size()) {
      throw std::runtime_error(std::string("a statement's parameter has no value: ") +
                               (name ? name : "?"));
    }
    const SqlValue& value = params.begin()[number - 1];
    if (const auto* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text(statement, i, text->data(), static_cast<int>(text->size()),
                        SQLITE_TRANSIENT);
    } else if (const auto* whole = std::get_if<int64_t>(&value)) {
      sqlite3_bind_int64(statement, i, *whole);
    } else {
      sqlite3_bind_null(statement, i);
    }
  }
}

SqlRow RowOf(sqlite3_stmt* statement) {
  SqlRow row;
  const int columns = sqlite3_column_count(statement);
  row.cells.reserve(static_cast<size_t>(columns));
  for (int c = 0; c < columns; ++c) {
    if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
      row.cells.emplace_back();
      continue;
    }
    // The text is asked for before its length, since the conversion to text can change the number
    // of bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
    row.cells.emplace_back(
        std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, c))));
  }
  return row;
}

}  // namespace

SqliteSession::SqliteSession(const std::filesystem::path& file, int busyWaitMs,
                             std::shared_ptr<std::mutex> writers)
    : writers_(std::move(writers)), writing_(*writers_, std::defer_lock) {
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the check: a failed open can still leave a handle, which must be closed and holds
  // the message for Fail.
  db_.reset(raw);
  if (rc != SQLITE_OK) Fail(rc, "cannot open " + file.string());
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, busyWaitMs);
  ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
}

void SqliteSession::Fail(int rc, const std::string& what) {
  const std::string message = what + ": " + (db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc));
  if (Passing(rc)) throw StoreUnavailable(message);
  throw std::runtime_error(message);
}

// Keyed by the pointer, not the text: sql must be a constant that outlives the session, or a
// reused address would run the older statement.
sqlite3_stmt* SqliteSession::Prepared(const char* sql) {
  auto& kept = prepared_[sql];
  if (!kept) {
    sqlite3_stmt* statement = nullptr;
    const int rc =
        sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    kept.reset(statement);
    if (rc != SQLITE_OK) {
      prepared_.erase(sql);
      Fail(rc, "a statement cannot be prepared");
    }
  }
  return kept.get();
}

std::vector<SqlRow> SqliteSession::Query(const char* sql, std::initializer_list<SqlValue> params) {
  sqlite3_stmt* statement = Prepared(sql);
  engine::StatementRun run(statement);  // reset however this ends
  BindAll(statement, params);
  std::vector<SqlRow> rows;
  for (;;) {
    const int rc = run.Step();
    if (rc == SQLITE_DONE) return rows;
    if (rc != SQLITE_ROW) Fail(rc, "a statement failed");
    rows.push_back(RowOf(statement));
  }
}

// The count is that of the connection's last INSERT, UPDATE or DELETE, so it has a meaning only
// for those.
int64_t SqliteSession::Execute(const char* sql, std::initializer_list<SqlValue> params) {
  Query(sql, params);
  return sqlite3_changes64(db_.get());
}

void SqliteSession::ExecuteScript(const char* sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  if (rc != SQLITE_OK) Fail(rc, "a script failed (" + message + ")");
}

// When BEGIN fails, Transaction's constructor throws and its destructor never runs, so the mutex
// has to be released here.
void SqliteSession::Begin() {
  writing_.lock();
  try {
    ExecuteScript("BEGIN IMMEDIATE");
  } catch (...) {
    writing_.unlock();
    throw;
  }
}

// If COMMIT throws, the mutex stays held and Transaction, still open, calls Rollback, which
// releases it.
void SqliteSession::Commit() {
  ExecuteScript("COMMIT");
  writing_.unlock();
}

void SqliteSession::Rollback() {
  // The next writer's turn comes once this one's changes are gone, however that ends.
  struct Release {
    std::unique_lock<std::mutex>& turn;
    ~Release() {
      if (turn.owns_lock()) turn.unlock();
    }
  } release{writing_};
  // SQLite may have rolled back by itself after an error such as a full disk; another ROLLBACK
  // would then fail.
  if (!sqlite3_get_autocommit(db_.get())) ExecuteScript("ROLLBACK");
}

}  // namespace server
