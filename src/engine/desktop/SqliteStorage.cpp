/*
 * Keeps preferences in one SQLite file and decides at start-up how that file can be used. Open
 * tries a read-write connection, then a read-only one, and finally sets a damaged file aside and
 * starts from the last good copy or an empty store. Whichever connection succeeds goes to Adopt,
 * which prepares the statements and reads the rows into loaded_ for LoadAll to hand over. Later
 * changes go through Write and Clear, and both end in Run, which turns SQLite's result into a
 * StorageResult. A non-empty readOnlyReason_ marks a store that refuses writes.
 */
#include "engine/desktop/SqliteStorage.h"

#include <sys/stat.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/desktop/LastGoodCopy.h"
#include "engine/desktop/StoreFiles.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;
using Access = SqliteConnection::Access;
using Trouble = SqliteConnection::Trouble;

namespace {

// 3e9 gives 2147483647 and -2.7 gives -2. The limits are tested first because casting an
// out-of-range double to int is undefined.
int Saturated(double value) {
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);  // cut toward zero
}

// A cell as the preferences hold it. The game writes only integers that fit
// and text; anything else was written by another hand and is read as the
// nearest value the game can hold, with a log line.
std::optional<PreferenceValue> CellValue(sqlite3_stmt* statement, int column,
                                         const std::string& key) {
  auto told = [&](const std::string& found, const std::string& read) {
    Log::Warning("Preferences: \"" + key + "\" holds " + found + "; read as " + read);
  };
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(statement, column);
      // An int survives the trip through double exactly, and a value too large for that is clamped
      // anyway, so the comparison below reports just the values that changed.
      const int read = Saturated(static_cast<double>(value));
      if (read != value) told(std::to_string(value), std::to_string(read));
      return PreferenceValue(read);
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(statement, column);
      const int read = Saturated(value);
      told("the fraction " + std::to_string(value), std::to_string(read));
      return PreferenceValue(read);
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      // Pointer and length are used instead of a C string, so text with embedded zero bytes stays
      // whole. A zero-length blob gives a null pointer and becomes an empty string.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
      if (sqlite3_column_type(statement, column) == SQLITE_BLOB) told("bytes", "text");
      return PreferenceValue(bytes ? std::string(bytes, size) : std::string());
    }
    default:
      told("no value", "missing");
      return std::nullopt;
  }
}

std::unique_ptr<SqliteConnection> Connect(const fs::path& file, Access access) {
  return std::make_unique<SqliteConnection>(file, access, SqliteStorage::kOpenBusyWaitMs);
}

// When a file was last written, in UTC.
std::string TakenAt(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return "at an unknown time";
  std::tm utc{};
  gmtime_r(&info.st_mtime, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

// Only logs; the caller still has to return nullptr itself.
void InMemoryOnly(const fs::path& file, const std::string& why) {
  Log::Error("Preferences: cannot use " + file.string() + " (" + why +
             "); this run keeps its progress in memory only");
}

}  // namespace

SqliteStorage::SqliteStorage(fs::path file, std::unique_ptr<SqliteConnection> connection,
                             std::string readOnlyReason)
    : file_(std::move(file)),
      connection_(std::move(connection)),
      readOnlyReason_(std::move(readOnlyReason)) {}

// Takes over a connection that passed its checks. Write statements are prepared only when the
// reason is empty, and the read statement only when the table exists, so a read-only file without
// it loads no values. The statements are declared after connection_ in the class and so are
// finalized before it closes.
std::unique_ptr<SqliteStorage> SqliteStorage::Adopt(const fs::path& file,
                                                    std::unique_ptr<SqliteConnection> connection,
                                                    std::string readOnlyReason) {
  std::unique_ptr<SqliteStorage> storage(
      new SqliteStorage(file, std::move(connection), std::move(readOnlyReason)));
  SqliteConnection& c = *storage->connection_;
  if (c.hasTable()) storage->all_ = c.Prepare("SELECT key, value FROM prefs ORDER BY key");
  if (storage->readOnlyReason_.empty()) {
    storage->set_ = c.Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    storage->remove_ = c.Prepare("DELETE FROM prefs WHERE key = ?1");
    storage->removeAll_ = c.Prepare("DELETE FROM prefs");
  }
  if (!c.ok()) return nullptr;
  if (storage->all_) {
    StatementRun run(storage->all_.get());
    int rc = SQLITE_ROW;
    while ((rc = run.Step()) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(run.get(), 0));
      if (!key) continue;
      if (auto value = CellValue(run.get(), 1, key)) storage->loaded_.emplace_back(key, *value);
    }
    if (rc != SQLITE_DONE) {
      InMemoryOnly(file, sqlite3_errmsg(c.db()));
      return nullptr;
    }
  }
  // Opening may wait for a lock; a write during play never does.
  c.SetBusyWait(0);
  return storage;
}

// The order of attempts matters: a lock ends the search at once, a readable file is used as it is,
// and only a file whose read-only check reports damage is moved. A null result means that this run
// has no store on disk.
std::unique_ptr<SqliteStorage> SqliteStorage::Open(const fs::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  // Asked before connecting, because a read-write connection creates the file.
  const bool existed = fs::exists(file, ec);

  auto writable = Connect(file, Access::ReadWrite);
  if (writable->ok()) {
    auto storage = Adopt(file, std::move(writable), {});
    // A store created just now holds no progress worth copying. Failing to make the copy only
    // warns, as the store itself works.
    if (storage && existed) {
      std::string error;
      const LastGoodCopy copy(file);
      if (!copy.Take(storage->connection_->db(), error)) {
        Log::Warning("Preferences: cannot keep a last good copy at " + copy.path().string() + ": " +
                     error);
      }
    }
    return storage;
  }
  // A lock says nothing about damage, so the file is neither set aside nor opened again.
  if (writable->trouble() == Trouble::Locked) {
    InMemoryOnly(file, "held by another program: " + writable->error());
    return nullptr;
  }
  const std::string whyNotWritten = writable->error();
  writable.reset();

  // Only a file that cannot even be read is damaged; one that cannot be
  // written is read.
  auto readable = Connect(file, Access::ReadOnly);
  // Immutable access skips the log and all locking, so changes that are still only in the "-wal"
  // file are not seen.
  if (!readable->ok() && readable->trouble() == Trouble::Unwritable && existed) {
    readable = Connect(file, Access::Immutable);
  }
  if (readable->ok()) {
    Log::Warning("Preferences: " + file.string() + " can be read but not written (" +
                 whyNotWritten + ")");
    return Adopt(file, std::move(readable), whyNotWritten);
  }
  // For a file that did not exist, the read error would only say that it is absent, so the write
  // error is logged instead.
  if (readable->trouble() != Trouble::Damaged) {
    InMemoryOnly(file, existed ? readable->error() : whyNotWritten);
    return nullptr;
  }
  const std::string damage = readable->error();
  readable.reset();

  std::string error;
  const fs::path aside = SetAside(file, error);
  if (aside.empty()) {
    InMemoryOnly(file, "it is damaged (" + damage + ") and cannot be set aside: " + error);
    return nullptr;
  }
  Log::Error("Preferences: " + file.string() + " is damaged (" + damage + "); set aside as " +
             aside.string());
  const LastGoodCopy copy(file);
  // Read before Restore, so the time is that of the copy as it was found.
  const std::string taken = TakenAt(copy.path());
  const bool restored = copy.Restore(error);
  if (!restored) Log::Warning("Preferences: " + error + "; starting a new store");
  // Without a restored copy this creates an empty store; a restored one passes through the same
  // checks as any other file.
  auto fresh = Connect(file, Access::ReadWrite);
  if (!fresh->ok()) {
    InMemoryOnly(file, fresh->error());
    return nullptr;
  }
  auto storage = Adopt(file, std::move(fresh), {});
  if (storage && restored) {
    Log::Warning("Preferences: restored " + std::to_string(storage->loaded_.size()) +
                 " values from the last good copy, taken " + taken + " (" + copy.path().string() +
                 "); what was won after that is lost");
  }
  return storage;
}

// Moves the values out, so they can be fetched once. Later writes do not update loaded_.
std::optional<std::vector<std::pair<std::string, PreferenceValue>>> SqliteStorage::LoadAll() {
  return std::move(loaded_);
}

StorageResult SqliteStorage::Run(StatementRun& run) {
  // Comes before the step because a read-only store has no write statements: stepping would give
  // SQLITE_MISUSE and hide the real reason.
  if (!readOnlyReason_.empty()) return {StorageOutcome::CannotWrite, readOnlyReason_};
  const int rc = run.Step();
  if (rc == SQLITE_DONE) return {};
  // The busy wait is 0 by now, so another program's lock is reported at once and the caller is
  // told to try later.
  const StorageOutcome outcome =
      TroubleOf(rc) == Trouble::Locked ? StorageOutcome::TryLater : StorageOutcome::CannotWrite;
  return {outcome, sqlite3_errmsg(connection_->db())};
}

// No value means that the key is deleted. Deleting a key that is absent also ends in SQLITE_DONE
// and so counts as success.
StorageResult SqliteStorage::Write(std::string_view key,
                                   const std::optional<PreferenceValue>& value) {
  if (!value) {
    StatementRun run(remove_.get());
    run.Bind(1, key);
    return Run(run);
  }
  StatementRun run(set_.get());
  run.Bind(1, key);
  // The held type picks the Bind overload, so an int is stored as an integer and a string as text.
  std::visit([&](const auto& v) { run.Bind(2, v); }, *value);
  return Run(run);
}

// Deletes the rows but keeps the table, so the prepared statements stay usable.
StorageResult SqliteStorage::Clear() {
  StatementRun run(removeAll_.get());
  return Run(run);
}

}  // namespace engine
