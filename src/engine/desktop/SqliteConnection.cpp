/*
 * Opens an SQLite file in one of three access modes and checks it before a caller reads or writes
 * preferences. The constructor opens the file, sets the busy wait and runs Check, which sends its
 * statements through QueryText and Prepare. A failure is kept in trouble_ and error_, and trouble_
 * is not cleared again, so ok() stays false from then on. TroubleOf reduces SQLite's result codes
 * to the few kinds a caller acts on.
 */
#include "engine/desktop/SqliteConnection.h"

namespace engine {

namespace {

// An address SQLite reads as the file itself, whatever its name holds.
std::string UriOf(const std::filesystem::path& file, const char* parameters) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    // These three have a meaning of their own in a URI: '#' is 0x23 and becomes "%23", and '%'
    // must be escaped or a name holding "%41" would be read as "A".
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      uri += {'%', kHex[byte >> 4], kHex[byte & 0xf]};
    } else {
      uri += c;
    }
  }
  return uri + "?" + parameters;
}

}  // namespace

SqliteConnection::Trouble TroubleOf(int rc) {
  // The low byte is the primary code, so an extended one such as SQLITE_BUSY_SNAPSHOT (517) still
  // counts as SQLITE_BUSY (5).
  switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return SqliteConnection::Trouble::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return SqliteConnection::Trouble::Locked;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // our statements do not fit the file's tables
      return SqliteConnection::Trouble::Damaged;
    default:
      return SqliteConnection::Trouble::Unwritable;
  }
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access,
                                   int busyWaitMs) {
  sqlite3* raw = nullptr;
  int rc = SQLITE_OK;
  switch (access) {
    case Access::ReadWrite:
      rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      break;
    case Access::ReadOnly:
      rc = sqlite3_open_v2(UriOf(file, "mode=ro").c_str(), &raw,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      break;
    case Access::Immutable:
      rc = sqlite3_open_v2(UriOf(file, "immutable=1").c_str(), &raw,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      break;
  }
  // Owned before rc is looked at: a failed open can still give a handle that has to be closed.
  db_.reset(raw);
  if (rc != SQLITE_OK) {
    Fail(rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    return;
  }
  sqlite3_extended_result_codes(raw, 0);
  SetBusyWait(busyWaitMs);
  Check(access);
}

bool SqliteConnection::Check(Access access) {
  // SQLite may open a write-protected file read-only even when asked for read-write, so a
  // successful open proves nothing yet.
  if (access == Access::ReadWrite && sqlite3_db_readonly(db(), "main") == 1) {
    return Fail(SQLITE_READONLY, "the file is read-only");
  }
  const auto check = QueryText("PRAGMA quick_check");
  if (!check) return false;
  if (*check != "ok") {
    trouble_ = Trouble::Damaged;
    error_ = "integrity check failed: " + *check;
    return false;
  }
  const auto tables = QueryText("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'");
  if (!tables) return false;
  hasTable_ = *tables != "0";
  // A table of that name that is not ours is damage as well; it is found
  // before anything is written to the file.
  if (hasTable_ && !QueryText("SELECT key, value FROM prefs LIMIT 0")) return false;
  if (access != Access::ReadWrite) return true;
  const auto mode = QueryText("PRAGMA journal_mode=WAL");
  if (!mode) return false;
  if (*mode != "wal") {
    return Fail(SQLITE_CANTOPEN,
                "cannot switch to write-ahead logging (journal mode " + *mode + ")");
  }
  hasTable_ = true;
  return QueryText("PRAGMA synchronous=NORMAL") &&
         QueryText("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
}

Statement SqliteConnection::Prepare(const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db(), sql, -1, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) {
    Fail(rc, sqlite3_errmsg(db()));
    statement.reset();
  }
  return statement;
}

std::optional<std::string> SqliteConnection::QueryText(const char* sql) {
  Statement statement = Prepare(sql);
  if (!statement) return std::nullopt;
  StatementRun run(statement.get());
  const int rc = run.Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Fail(rc, sqlite3_errmsg(db()));
    return std::nullopt;
  }
  // An empty string means success without a row, as for CREATE TABLE or LIMIT 0; only nullopt
  // means failure.
  if (rc == SQLITE_DONE) return std::string();
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(run.get(), 0));
  return std::string(text ? text : "");
}

bool SqliteConnection::Fail(int rc, std::string message) {
  trouble_ = TroubleOf(rc);
  // Whatever the code, a recorded failure must leave ok() false.
  if (trouble_ == Trouble::None) trouble_ = Trouble::Unwritable;
  error_ = std::move(message);
  return false;
}

}  // namespace engine
