#include "engine/platform/Preferences.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// One run of a prepared statement; the statement is reset and its bindings
// cleared however the run ends, so the next use starts clean. A store whose
// statements could not be prepared has none, and every run of it fails.
class Run {
 public:
  explicit Run(sqlite3_stmt* statement) : statement_(statement) {}
  ~Run() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  Run& Bind(int index, std::string_view text) {
    if (statement_) {
      sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT);
    }
    return *this;
  }
  Run& Bind(int index, int value) {
    if (statement_) sqlite3_bind_int(statement_, index, value);
    return *this;
  }
  int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE; }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

std::optional<Preferences::Value> ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(statement, column);
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      return Preferences::Value(static_cast<int>(value));
    }
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return Preferences::Value(
          std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
    }
    default:
      return std::nullopt;
  }
}

std::string UtcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

// Moves a damaged store (with its write-ahead log, which belongs to it and
// must not be replayed into the new file) out of the way.
bool SetAside(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return false;
  const std::string stamp = ".damaged-" + UtcTimestamp();
  fs::path aside = WithSuffix(file, stamp);
  for (int n = 2; fs::exists(aside, ec); ++n) {
    aside = WithSuffix(file, stamp + "-" + std::to_string(n));
  }
  fs::rename(file, aside, ec);
  if (ec) {
    Log::Error("Preferences: cannot set " + file.string() + " aside: " + ec.message());
    return false;
  }
  for (std::string_view companion : {"-wal", "-shm"}) {
    const fs::path companionFile = WithSuffix(file, companion);
    if (!fs::exists(companionFile, ec)) continue;
    fs::rename(companionFile, WithSuffix(aside, companion), ec);
    if (ec) fs::remove(companionFile, ec);
  }
  Log::Error("Preferences: the damaged store was set aside as " + aside.string());
  return true;
}

}  // namespace

struct Preferences::Impl {
  fs::path file;
  // Declared before the statements so that it is closed after they are finalized.
  DbHandle db;
  Statement get, set, remove, removeAll, all;
  // Why the last connection attempt failed, as SQLite's primary result code.
  int failure = SQLITE_OK;

  std::string LastError() const { return sqlite3_errmsg(db.get()); }
  void Fail(std::string* error) {
    failure = sqlite3_errcode(db.get()) & 0xff;
    *error = LastError();
  }
  // Another process holding the file is no sign of damage.
  bool FailedOnLock() const { return failure == SQLITE_BUSY || failure == SQLITE_LOCKED; }

  bool Prepare(Statement& statement, const char* sql, std::string* error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr) != SQLITE_OK) {
      Fail(error);
      return false;
    }
    statement.reset(raw);
    return true;
  }

  // Runs a statement that answers one text cell (the pragmas do).
  std::optional<std::string> QueryText(const char* sql, std::string* error) {
    Statement statement;
    if (!Prepare(statement, sql, error)) return std::nullopt;
    Run run(statement.get());
    const int rc = run.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      Fail(error);
      return std::nullopt;
    }
    if (rc == SQLITE_DONE) return std::string();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(run.get(), 0));
    return std::string(text ? text : "");
  }

  bool Execute(const char* sql, std::string* error) { return QueryText(sql, error).has_value(); }

  void Disconnect() {
    for (Statement* statement : {&get, &set, &remove, &removeAll, &all}) statement->reset();
    db.reset();
  }

  bool Connect(const char* name, bool onDisk, std::string* error) {
    Disconnect();
    failure = SQLITE_OK;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) {
      failure = rc & 0xff;
      *error = raw ? LastError() : sqlite3_errstr(rc);
      return false;
    }
    // Waits out a checkpoint by another process rather than losing a write.
    sqlite3_busy_timeout(raw, 250);
    if (sqlite3_db_readonly(raw, "main") == 1) {
      *error = "the file is read-only";
      return false;
    }
    if (onDisk) {
      const auto check = QueryText("PRAGMA quick_check", error);
      if (!check) return false;
      if (*check != "ok") {
        *error = "integrity check failed: " + *check;
        return false;
      }
      const auto mode = QueryText("PRAGMA journal_mode=WAL", error);
      if (!mode) return false;
      if (*mode != "wal") {
        *error = "cannot switch to write-ahead logging (journal mode " + *mode + ")";
        return false;
      }
      if (!Execute("PRAGMA synchronous=NORMAL", error)) return false;
    }
    return Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)",
                   error) &&
           Prepare(get, "SELECT value FROM prefs WHERE key = ?1", error) &&
           Prepare(set, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", error) &&
           Prepare(remove, "DELETE FROM prefs WHERE key = ?1", error) &&
           Prepare(removeAll, "DELETE FROM prefs", error) &&
           Prepare(all, "SELECT key, value FROM prefs ORDER BY key", error);
  }

  std::optional<Value> Read(std::string_view key) const {
    Run run(get.get());
    run.Bind(1, key);
    if (run.Step() != SQLITE_ROW) return std::nullopt;
    return ColumnValue(run.get(), 0);
  }

  void Change(Run& run, std::string_view what, std::string_view key) {
    if (run.Step() != SQLITE_DONE) {
      Log::Error("Preferences: cannot " + std::string(what) + " '" + std::string(key) +
                 "': " + LastError());
    }
  }

  template <class T>
  void Write(std::string_view key, const T& value) {
    Run run(set.get());
    run.Bind(1, key).Bind(2, value);
    Change(run, "store", key);
  }
};

Preferences::Preferences(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Preferences::~Preferences() = default;

std::unique_ptr<Preferences> Preferences::Wrap(std::unique_ptr<Impl> impl) {
  return std::unique_ptr<Preferences>(new Preferences(std::move(impl)));
}

std::unique_ptr<Preferences> Preferences::OpenInMemory() {
  auto impl = std::make_unique<Impl>();
  std::string error;
  if (!impl->Connect(":memory:", false, &error)) {
    // Only a lack of memory gets here: the store then keeps nothing at all.
    Log::Error("Preferences: cannot create an in-memory store: " + error);
  }
  return Wrap(std::move(impl));
}

std::unique_ptr<Preferences> Preferences::Open(const fs::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

  auto impl = std::make_unique<Impl>();
  impl->file = file;
  std::string error;
  if (impl->Connect(file.c_str(), true, &error)) return Wrap(std::move(impl));
  Log::Error("Preferences: cannot use " + file.string() + ": " + error);
  impl->Disconnect();
  // A file held by another process is left alone; one that is damaged goes aside.
  if (!impl->FailedOnLock() && SetAside(file)) {
    if (impl->Connect(file.c_str(), true, &error)) {
      Log::Info("Preferences: started a new store at " + file.string());
      return Wrap(std::move(impl));
    }
    Log::Error("Preferences: cannot create " + file.string() + ": " + error);
  }
  Log::Error("Preferences: keeping preferences in memory; they will be lost at exit");
  return OpenInMemory();
}

bool Preferences::HasKey(std::string_view key) const {
  return impl_->Read(key).has_value();
}

int Preferences::GetInt(std::string_view key, int def) const {
  const auto value = impl_->Read(key);
  const int* number = value ? std::get_if<int>(&*value) : nullptr;
  return number ? *number : def;
}

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
  auto value = impl_->Read(key);
  std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? std::move(*text) : std::string(def);
}

void Preferences::SetInt(std::string_view key, int value) {
  impl_->Write(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
  impl_->Write(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
  Run run(impl_->remove.get());
  run.Bind(1, key);
  impl_->Change(run, "delete", key);
}

void Preferences::DeleteAll() {
  Run run(impl_->removeAll.get());
  impl_->Change(run, "delete", "every key");
}

std::vector<std::pair<std::string, Preferences::Value>> Preferences::All() const {
  std::vector<std::pair<std::string, Value>> entries;
  Run run(impl_->all.get());
  while (run.Step() == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(run.get(), 0));
    if (auto value = ColumnValue(run.get(), 1)) entries.emplace_back(key, std::move(*value));
  }
  return entries;
}

bool Preferences::inMemory() const {
  return impl_->file.empty();
}
const fs::path& Preferences::file() const {
  return impl_->file;
}

fs::path DefaultDataDir() {
  // Relative values of the XDG variables are to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "spinbolt";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "spinbolt";
  return fs::path("spinbolt-data");
}

}  // namespace engine
