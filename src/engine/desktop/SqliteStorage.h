#pragma once
// The preferences on the desktop: one SQLite file in write-ahead-log mode
// with synchronous=NORMAL, so that every change is its own committed
// transaction and survives the process being killed right after it.
//
// Opening never stops the game:
// - a file that can be read but not written (read-only file or folder) is
//   read, and every write is refused with the reason;
// - a file held by another program is left alone, and so is every write to
//   it while the lock lasts: the preferences try again;
// - a damaged file is set aside as "<name>.damaged-<time>" and the last good
//   copy ("<name>.last-good", made after each start that found the file
//   intact) takes its place, or a fresh store when there is none.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/desktop/SqliteConnection.h"
#include "engine/platform/PreferenceStorage.h"

namespace engine {

inline constexpr std::string_view kPreferencesFileName = "prefs.sqlite";

class SqliteStorage : public PreferenceStorage {
 public:
  // Nothing when the file can be neither read nor made (the reason is logged):
  // the game then keeps its preferences in memory.
  static std::unique_ptr<SqliteStorage> Open(const std::filesystem::path& file);

  std::optional<std::vector<std::pair<std::string, PreferenceValue>>> LoadAll() override;
  StorageResult Write(std::string_view key, const std::optional<PreferenceValue>& value) override;
  StorageResult Clear() override;
  std::string Where() const override { return file_.string(); }

  // Why every write is refused (a read-only store); empty when it is written.
  const std::string& readOnlyReason() const { return readOnlyReason_; }

  // How long opening waits for another program's lock; later writes never wait.
  static constexpr int kOpenBusyWaitMs = 1000;

 private:
  SqliteStorage(std::filesystem::path file, std::unique_ptr<SqliteConnection> connection,
                std::string readOnlyReason);
  static std::unique_ptr<SqliteStorage> Adopt(const std::filesystem::path& file,
                                              std::unique_ptr<SqliteConnection> connection,
                                              std::string readOnlyReason);
  StorageResult Run(StatementRun& run);

  std::filesystem::path file_;
  std::unique_ptr<SqliteConnection> connection_;
  std::string readOnlyReason_;
  Statement all_, set_, remove_, removeAll_;
  std::vector<std::pair<std::string, PreferenceValue>> loaded_;
};

}  // namespace engine
