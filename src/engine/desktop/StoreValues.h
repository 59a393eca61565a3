#pragma once
// Reading every value of a preferences file: from an open connection, and
// from a file this process cannot write, without adding anything beside it.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/desktop/SqliteConnection.h"
#include "engine/platform/PreferenceStorage.h"

namespace engine {

using StoredValues = std::vector<std::pair<std::string, PreferenceValue>>;

// Every value of the store, each cell read as the nearest value the
// preferences hold; nothing, with SQLite's reason, when they cannot be read.
std::optional<StoredValues> ReadValues(SqliteConnection& connection, std::string& error);

struct UnwrittenRead {
  std::optional<StoredValues> values;
  SqliteConnection::Trouble trouble = SqliteConnection::Trouble::None;
  std::string error;
};
// Reads a store that cannot be written. SQLite would make a write-ahead log
// and its index beside a file in write-ahead-log mode, with the file's own
// permissions, and a later start that may write could not use them: so a
// file without a log is read alone, and a file with one (a run killed before
// the log was folded in) is read from a private copy of both.
UnwrittenRead ReadWithoutWriting(const std::filesystem::path& file);

}  // namespace engine
