#pragma once
// One checked connection to the preferences file: opened, its integrity
// checked, in write-ahead-log mode when it is written, with the preferences
// table in place. When anything fails, the connection says which kind of
// trouble stopped it, because each calls for another remedy.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/desktop/SqliteHandles.h"

namespace engine {

class SqliteConnection {
 public:
  enum class Access {
    ReadWrite,
    ReadOnly,   // reads the file and its write-ahead log, writes nothing
    Immutable,  // reads the file alone: for a read-only folder without the log's index
  };
  enum class Trouble {
    None,
    Locked,      // another program holds the file
    Unwritable,  // cannot be opened for writing (permissions, a full or read-only disk)
    Damaged,     // not a store, or a store that fails its integrity check
  };

  // Waits up to `busyWaitMs` for another program's lock while opening.
  SqliteConnection(const std::filesystem::path& file, Access access, int busyWaitMs);

  bool ok() const { return trouble_ == Trouble::None; }
  Trouble trouble() const { return trouble_; }
  const std::string& error() const { return error_; }
  sqlite3* db() const { return db_.get(); }
  // A read-only file may lack the table: it then holds no values.
  bool hasTable() const { return hasTable_; }

  // A failure records its trouble and gives nothing.
  Statement Prepare(const char* sql);
  // Runs a statement that answers at most one text cell (the pragmas do).
  std::optional<std::string> QueryText(const char* sql);
  void SetBusyWait(int ms) { sqlite3_busy_timeout(db_.get(), ms); }

 private:
  bool Check(Access access);
  bool Fail(int rc, std::string message);

  DbHandle db_;
  Trouble trouble_ = Trouble::None;
  std::string error_;
  bool hasTable_ = true;
};

// SQLite's primary result code to the trouble it means.
SqliteConnection::Trouble TroubleOf(int rc);

}  // namespace engine
