#pragma once
// The preferences on the desktop: one SQLite file in write-ahead-log mode
// with synchronous=NORMAL, so that every change is its own committed
// transaction and survives the process being killed right after it.
//
// Opening never stops the game:
// - a file that can be read but not written (read-only file or folder, a
//   full disk) is read without adding anything beside it, and every write is
//   refused with the reason until the file can be written again;
// - a file held by another program is left alone, and so is every write to
//   it while the lock lasts: the preferences try again;
// - a damaged file is set aside as "<name>.damaged-<time>" and the last good
//   copy ("<name>.last-good", made after each start that found the file
//   intact) takes its place, or a fresh store when there is none; a store
//   missing beside such a copy, or beside a damaged one set aside, is
//   restored the same way.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/desktop/SqliteConnection.h"
#include "engine/desktop/StoreValues.h"
#include "engine/platform/PreferenceStorage.h"

namespace engine {

inline constexpr std::string_view kPreferencesFileName = "prefs.sqlite";

class SqliteStorage : public PreferenceStorage {
 public:
  // Nothing when the file can be neither read nor made (the reason is logged):
  // the game then keeps its preferences in memory.
  static std::unique_ptr<SqliteStorage> Open(const std::filesystem::path& file);

  std::optional<StoredValues> LoadAll() override;
  StorageResult Write(std::string_view key, const std::optional<PreferenceValue>& value) override;
  StorageResult Clear() override;
  std::string Where() const override { return file_.string(); }

  // How long opening waits for another program's lock; later writes never wait.
  static constexpr int kOpenBusyWaitMs = 1000;

 private:
  explicit SqliteStorage(std::filesystem::path file) : file_(std::move(file)) {}
  static std::unique_ptr<SqliteStorage> Writable(const std::filesystem::path& file,
                                                 std::unique_ptr<SqliteConnection> connection);
  static std::unique_ptr<SqliteStorage> ReadOnly(const std::filesystem::path& file,
                                                 const std::string& whyNotWritten);
  static std::unique_ptr<SqliteStorage> Repaired(const std::filesystem::path& file,
                                                 const std::string& problem);
  // Takes the connection for writing; false (and none kept) when its
  // statements cannot be made.
  bool Attach(std::unique_ptr<SqliteConnection> connection);
  void Detach(std::string whyNotWritten);
  // While the store cannot be written: whether it can be now.
  bool WritableAgain();
  // The write-ahead log deleted under the running game: its changes would be
  // lost with the process, so they go into the file and a new log begins.
  void KeepALog();
  // Runs one change: a statement with the key and value it takes, if any.
  StorageResult Run(Statement SqliteStorage::*statement, std::string_view key,
                    const std::optional<PreferenceValue>& value);
  void KeepLastGoodCopy() const;

  std::filesystem::path file_;
  std::unique_ptr<SqliteConnection> connection_;  // none while the store cannot be written
  std::string readOnlyReason_;
  Statement set_, remove_, removeAll_;
  StoredValues loaded_;
};

}  // namespace engine
