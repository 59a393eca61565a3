/*
 * Turns the rows of the prefs table into StoredValues, from an open connection or from a store
 * that must not be written. ReadWithoutWriting chooses between the file alone and a private copy
 * of file and log, and both ways end in ReadValues. CellValue then converts each cell by the type
 * SQLite reports for it.
 */
#include "engine/desktop/StoreValues.h"

#include <stdlib.h>

#include <system_error>

#include "engine/core/NumberText.h"
#include "engine/desktop/StoreFiles.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredNumber.h"

namespace engine {

namespace fs = std::filesystem;
using Access = SqliteConnection::Access;

namespace {

// A cell as the preferences hold it. The game writes only integers that fit
// and text; anything else was written by another hand and is read as the
// nearest value the game can hold, with a log line.
std::optional<PreferenceValue> CellValue(sqlite3_stmt* statement, int column,
                                         const std::string& key) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(statement, column);
      // A double holds whole numbers exactly up to 2^53, so any value that fits an int arrives
      // unchanged; the text carries the exact digits of larger ones.
      return StoredInt(key, static_cast<double>(value), std::to_string(value));
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(statement, column);
      return StoredInt(key, value, "the fraction " + ShortestText(static_cast<float>(value)));
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
      if (sqlite3_column_type(statement, column) == SQLITE_BLOB) {
        Log::Warning("Preferences: \"" + key + "\" holds bytes; read as text");
      }
      // SQLite gives a null pointer for a blob of zero length, which is read as empty text. Using
      // the size keeps zero bytes inside the value.
      return PreferenceValue(bytes ? std::string(bytes, size) : std::string());
    }
    default:
      Log::Warning("Preferences: \"" + key + "\" holds no value; read as missing");
      return std::nullopt;
  }
}

// Changes still waiting in a log are not seen this way. Only a failed open reports a trouble; a
// failure while reading rows sets just the error.
UnwrittenRead ReadAlone(const fs::path& file) {
  SqliteConnection connection(file, Access::Immutable, 0);
  if (!connection.ok()) return {std::nullopt, connection.trouble(), connection.error()};
  UnwrittenRead read;
  read.values = ReadValues(connection, read.error);
  return read;
}

// A private folder under the system's temporary one, removed with it.
class PrivateFolder {
 public:
  PrivateFolder() {
    // mkdtemp writes the chosen name over the X's, so it needs a buffer it can change. On failure
    // path_ stays empty, which the user of the folder must check.
    std::string pattern = (fs::temp_directory_path(ec_) / "spinbolt-prefs-XXXXXX").string();
    if (!ec_ && ::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~PrivateFolder() {
    if (!path_.empty()) fs::remove_all(path_, ec_);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  std::error_code ec_;
  fs::path path_;
};

}  // namespace

std::optional<StoredValues> ReadValues(SqliteConnection& connection, std::string& error) {
  StoredValues values;
  // A store without the table is an empty one, not a failed read.
  if (!connection.hasTable()) return values;
  Statement all = connection.Prepare("SELECT key, value FROM prefs ORDER BY key");
  if (!all) {
    error = connection.error();
    return std::nullopt;
  }
  // Declared after the statement, so it is destroyed first and resets the statement before it is
  // finalized.
  StatementRun run(all.get());
  int rc = SQLITE_ROW;
  while ((rc = run.Step()) == SQLITE_ROW) {
    // SQLite's text lasts only until the next step, so the key is copied into the list. A NULL key
    // comes back as a null pointer and its row is skipped.
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(run.get(), 0));
    if (!key) continue;
    if (auto value = CellValue(run.get(), 1, key)) values.emplace_back(key, *value);
  }
  // The rows read so far are dropped on an error, since a partial list would pass for a store that
  // had lost values.
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(connection.db());
    return std::nullopt;
  }
  return values;
}

UnwrittenRead ReadWithoutWriting(const fs::path& file) {
  std::error_code ec;
  const fs::path log = WithSuffix(file, kLogSuffix);
  // An empty log (a start that could not write made it) holds nothing.
  if (!fs::exists(log, ec) || fs::file_size(log, ec) == 0) return ReadAlone(file);
  // Outlives the connection below, so the copies are deleted only after it has closed.
  const PrivateFolder folder;
  // The copied log must be named after the copied file, because SQLite finds a log by its
  // database's name.
  const fs::path copy = folder.path() / file.filename();
  // The copies keep the originals' permissions; this process must write them.
  auto copied = [&](const fs::path& from, const fs::path& to) {
    return fs::copy_file(from, to, ec) &&
           (fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, ec), !ec);
  };
  if (!folder.path().empty() && copied(file, copy) && copied(log, WithSuffix(copy, kLogSuffix))) {
    SqliteConnection connection(copy, Access::ReadWrite, 0);
    // Success and damage are both answers about the store itself. Other troubles may concern only
    // the copy, so the file is then read alone.
    if (connection.ok() || connection.trouble() == SqliteConnection::Trouble::Damaged) {
      UnwrittenRead read{std::nullopt, connection.trouble(), connection.error()};
      if (connection.ok()) read.values = ReadValues(connection, read.error);
      return read;
    }
  }
  Log::Warning("Preferences: the changes in " + log.string() +
               " cannot be read without writing beside it; the file is read without them");
  return ReadAlone(file);
}

}  // namespace engine
