/*
 * Opens the preferences store for writing, for reading only or after a repair, and then runs each
 * change as one prepared statement. Open makes the choice and hands over to Writable, ReadOnly or
 * Repaired; a null result leaves the game with memory only. The shared state is connection_ and
 * readOnlyReason_: Attach fills the first and clears the second, Detach does the reverse. Write
 * and Clear both go through Run, which tries to reopen the store whenever there is no connection.
 */
#include "engine/desktop/SqliteStorage.h"

#include <system_error>

#include "engine/desktop/LastGoodCopy.h"
#include "engine/desktop/StoreFiles.h"
#include "engine/desktop/StoreRepair.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;
using Access = SqliteConnection::Access;
using Trouble = SqliteConnection::Trouble;

namespace {

std::unique_ptr<SqliteConnection> Connect(const fs::path& file, int busyWaitMs) {
  return std::make_unique<SqliteConnection>(file, Access::ReadWrite, busyWaitMs);
}

// Only logs; the caller still has to return null itself.
void InMemoryOnly(const fs::path& file, const std::string& why) {
  Log::Error("Preferences: cannot use " + file.string() + " (" + why +
             "); this run keeps its progress in memory only");
}

// Companions an earlier start left unwritable would refuse every write.
void LetCompanionsBeWritten(const fs::path& file) {
  for (const fs::path& companion : MakeCompanionsWritable(file)) {
    Log::Warning("Preferences: " + companion.string() +
                 " could not be written; it takes the permissions of its store");
  }
}

}  // namespace

// All three statements are prepared before ok() is asked, so one check covers them. On failure
// Detach drops the ones that were made while `connection` is still open, and keeps the error as
// the reason for refused writes.
bool SqliteStorage::Attach(std::unique_ptr<SqliteConnection> connection) {
  // Run binds by these positions: the key is ?1 and the value ?2.
  set_ = connection->Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  remove_ = connection->Prepare("DELETE FROM prefs WHERE key = ?1");
  removeAll_ = connection->Prepare("DELETE FROM prefs");
  if (!connection->ok()) {
    Detach(connection->error());
    return false;
  }
  // Opening may wait for a lock; a write during play never does.
  connection->SetBusyWait(0);
  connection_ = std::move(connection);
  readOnlyReason_.clear();
  return true;
}

void SqliteStorage::Detach(std::string whyNotWritten) {
  // The statements go before the connection, because sqlite3_close refuses to close a database
  // that still has unfinalized statements.
  set_.reset();
  remove_.reset();
  removeAll_.reset();
  connection_.reset();
  readOnlyReason_ = std::move(whyNotWritten);
}

// The values are read before the connection is attached, and wait in loaded_ for LoadAll. Both
// failures are logged here, so callers pass a null result on without another log line.
std::unique_ptr<SqliteStorage> SqliteStorage::Writable(
    const fs::path& file, std::unique_ptr<SqliteConnection> connection) {
  std::string error;
  auto values = ReadValues(*connection, error);
  if (!values) {
    InMemoryOnly(file, error);
    return nullptr;
  }
  std::unique_ptr<SqliteStorage> storage(new SqliteStorage(file));
  storage->loaded_ = std::move(*values);
  if (!storage->Attach(std::move(connection))) {
    InMemoryOnly(file, storage->readOnlyReason_);
    return nullptr;
  }
  return storage;
}

std::unique_ptr<SqliteStorage> SqliteStorage::ReadOnly(const fs::path& file,
                                                       const std::string& whyNotWritten) {
  UnwrittenRead read = ReadWithoutWriting(file);
  // A damaged file also comes back without values, so damage is tested first; otherwise it would
  // end in memory only instead of being repaired.
  if (read.trouble == Trouble::Damaged) return Repaired(file, "is damaged (" + read.error + ")");
  if (!read.values) {
    InMemoryOnly(file, read.error.empty() ? whyNotWritten : read.error);
    return nullptr;
  }
  Log::Warning("Preferences: " + file.string() + " can be read but not written (" + whyNotWritten +
               ")");
  std::unique_ptr<SqliteStorage> storage(new SqliteStorage(file));
  storage->loaded_ = std::move(*read.values);
  // connection_ stays empty, so the first change makes Run try WritableAgain, and this reason is
  // returned while that fails.
  storage->readOnlyReason_ = whyNotWritten;
  return storage;
}

std::unique_ptr<SqliteStorage> SqliteStorage::Repaired(const fs::path& file,
                                                       const std::string& problem) {
  const Repair repair = RepairStore(file, problem);
  if (!repair.done) {
    InMemoryOnly(file, repair.error);
    return nullptr;
  }
  // A connection that fails after the repair is not repaired again, so a bad copy cannot send
  // opening round in circles.
  auto connection = Connect(file, kOpenBusyWaitMs);
  if (!connection->ok()) {
    InMemoryOnly(file, connection->error());
    return nullptr;
  }
  auto storage = Writable(file, std::move(connection));
  if (storage && repair.restored) {
    Log::Warning("Preferences: restored " + std::to_string(storage->loaded_.size()) +
                 " values from the last good copy, taken " + repair.copyTaken + " (" +
                 LastGoodCopy(file).path().string() + "); what was won after that is lost");
  }
  return storage;
}

// Judges the store by loaded_, so it has to run before LoadAll moves the values out, and it needs
// an attached connection. With 0 values loaded and 12 in the copy, the copy stays; with 0 in both,
// or no count from the copy, a new one is taken.
void SqliteStorage::KeepLastGoodCopy() const {
  const LastGoodCopy copy(file_);
  if (loaded_.empty()) {
    // A store that lost everything must not take the place of one that kept it.
    const auto held = copy.Values();
    if (held && *held > 0) {
      Log::Warning("Preferences: " + file_.string() + " holds no values; the last good copy (" +
                   std::to_string(*held) + " values) is kept as it is");
      return;
    }
  }
  std::string error;
  if (!copy.Take(connection_->db(), error)) {
    Log::Warning("Preferences: cannot keep a last good copy at " + copy.path().string() + ": " +
                 error);
  }
}

std::unique_ptr<SqliteStorage> SqliteStorage::Open(const fs::path& file) {
  std::error_code ec;
  // An error here is not checked: a folder that could not be made shows up when the connection
  // fails.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  RemoveLeftovers(file);
  // This comes before connecting, since opening makes a new store and would hide that the old one
  // is missing.
  if (const auto problem = WhyToRepair(file)) return Repaired(file, *problem);
  // Noted before the connection can create the file. Only a store that was already there is copied
  // as last good, or falls back to reading when it cannot be written.
  const bool existed = fs::exists(file, ec);
  // SQLite would open a file it may not write for reading only, and make its
  // log and index beside it with the file's permissions.
  if (existed && !MayWrite(file)) return ReadOnly(file, "the file is read-only");
  LetCompanionsBeWritten(file);

  auto writable = Connect(file, kOpenBusyWaitMs);
  if (writable->ok()) {
    auto storage = Writable(file, std::move(writable));
    if (storage && existed) storage->KeepLastGoodCopy();
    return storage;
  }
  // A locked file is neither read nor repaired, because the program holding it may be changing it.
  if (writable->trouble() == Trouble::Locked) {
    InMemoryOnly(file, "held by another program: " + writable->error());
    return nullptr;
  }
  if (writable->trouble() == Trouble::Damaged) {
    // The error is copied out before the reset destroys its owner, and the connection is closed
    // before the repair moves files about.
    const std::string damage = writable->error();
    writable.reset();
    return Repaired(file, "is damaged (" + damage + ")");
  }
  const std::string whyNotWritten = writable->error();
  writable.reset();
  if (!existed) {
    InMemoryOnly(file, whyNotWritten);
    return nullptr;
  }
  return ReadOnly(file, whyNotWritten);
}

// Hands the values over once: they are moved out, so a second call returns an empty list.
std::optional<StoredValues> SqliteStorage::LoadAll() {
  return std::move(loaded_);
}

// Each failure leaves a reason in readOnlyReason_: the earlier one when the permissions still
// forbid writing, else the error of the new attempt.
bool SqliteStorage::WritableAgain() {
  if (!MayWriteStore(file_)) return false;
  LetCompanionsBeWritten(file_);
  // The wait is 0, not kOpenBusyWaitMs, because this runs inside a change made during play.
  auto connection = Connect(file_, 0);
  if (!connection->ok()) {
    readOnlyReason_ = connection->error();
    return false;
  }
  return Attach(std::move(connection));
}

// Runs after each change that succeeded, and normally returns at the first check.
void SqliteStorage::KeepALog() {
  std::error_code ec;
  if (fs::exists(WithSuffix(file_, kLogSuffix), ec)) return;
  Log::Warning("Preferences: the write-ahead log of " + file_.string() +
               " was deleted while the game ran; its changes go into the file, and a new log "
               "begins");
  // The connection still has the deleted log open, so the checkpoint must come before Detach
  // closes it. If reopening then fails, the next Run tries again.
  connection_->QueryText("PRAGMA wal_checkpoint(TRUNCATE)");
  Detach("the write-ahead log was deleted");
  WritableAgain();
}

// Takes a pointer to the member, not the statement itself, because WritableAgain may replace the
// statements before one is used.
StorageResult SqliteStorage::Run(Statement SqliteStorage::*statement, std::string_view key,
                                 const std::optional<PreferenceValue>& value) {
  if (!connection_ && !WritableAgain()) return {StorageOutcome::CannotWrite, readOnlyReason_};
  int rc = SQLITE_OK;
  std::string reason;
  {
    // The inner scope resets the statement before KeepALog or Detach can finalize it. The error
    // text is read inside it, before the reset.
    StatementRun run((this->*statement).get());
    // The statement that deletes everything has no parameters, and binding a key to it would be an
    // error.
    if (sqlite3_bind_parameter_count(run.get()) > 0) run.Bind(1, key);
    if (value) std::visit([&](const auto& v) { run.Bind(2, v); }, *value);
    rc = run.Step();
    if (rc != SQLITE_DONE) reason = sqlite3_errmsg(connection_->db());
  }
  if (rc == SQLITE_DONE) {
    KeepALog();
    return {};
  }
  // A lock keeps the connection, so the same change can be tried later. The read-only test below
  // looks at the low byte, where SQLite keeps the primary code: 1032 & 0xff is 8, SQLITE_READONLY.
  if (TroubleOf(rc) == Trouble::Locked) return {StorageOutcome::TryLater, reason};
  // A connection that found its file or index read-only stays so: the next
  // attempt opens the store again.
  if ((rc & 0xff) == SQLITE_READONLY) Detach(reason);
  return {StorageOutcome::CannotWrite, reason};
}

// No value means the key's row is deleted, so a later load finds the key missing.
StorageResult SqliteStorage::Write(std::string_view key,
                                   const std::optional<PreferenceValue>& value) {
  return Run(value ? &SqliteStorage::set_ : &SqliteStorage::remove_, key, value);
}

StorageResult SqliteStorage::Clear() {
  return Run(&SqliteStorage::removeAll_, {}, std::nullopt);
}

}  // namespace engine
