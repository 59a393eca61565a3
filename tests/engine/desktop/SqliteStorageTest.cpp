/*
 * Checks that the player's preferences survive kills, damage, locks, read-only files and a full
 * disk. A start opens the store, copies it to a last good copy if it was found intact and holds
 * values, and falls back on that copy when the store is damaged or gone. Changes that cannot be
 * written stay pending in Preferences until a later Poll or Flush gets them through. Tests use a
 * scratch folder per test and mostly treat one Open and its destruction as one run of the game.
 * What needs a killed process, lower rights or a size limit runs in a forked child, which reports
 * back as text.
 */
#include "engine/desktop/SqliteStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>

#include "ChildProcess.h"
#include "engine/desktop/DataDir.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/Preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::InChild;
using testing::LogRecorder;
using testing::ScopedEnv;
using testing::ScratchDir;

// Another program's connection to the store.
class OtherConnection {
 public:
  // SQLite can hand out a connection even when opening fails, so the destructor closes it in
  // either case. Copying is ruled out because two owners would close it twice.
  explicit OtherConnection(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~OtherConnection() { sqlite3_close(db_); }
  OtherConnection(const OtherConnection&) = delete;
  OtherConnection& operator=(const OtherConnection&) = delete;
  bool Run(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStorageTest : public ::testing::Test {
 protected:
  // Used as a temporary, as in Open()->SetInt(...), the result is closed at the end of the
  // statement, which makes that line a whole run: open, write, close.
  std::unique_ptr<Preferences> Open() {
    return std::make_unique<Preferences>(SqliteStorage::Open(file));
  }
  // A store with 42 coins (and 300 more values, enough to span several
  // pages) when the game last started, and 50 coins now.
  void PlayTwoStarts() {
    {
      // The inner scope closes the first run. The second Open finds an intact store and copies it
      // before 50 is written, so the last good copy holds 42 and the store 50.
      auto prefs = Open();
      prefs->SetInt("CoinsPlayer", 42);
      for (int i = 0; i < 300; ++i)
        prefs->SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    Open()->SetInt("CoinsPlayer", 50);
  }
  std::vector<fs::path> DamagedCopies() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      // A store set aside may have its log and shared-memory files beside it; those are not
      // counted as damaged stores of their own.
      if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }
  std::string Bytes(const fs::path& path) const {
    // A folder has no bytes to read, so a fixed text stands in and the comparison before and after
    // still works.
    if (fs::is_directory(path)) return "a folder";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The coins a store file holds, read as another program would; -1 when it has none.
  static int CoinsIn(const fs::path& store) {
    sqlite3* db = nullptr;
    int coins = -1;
    // With immutable set, SQLite takes no locks and makes no files beside the store, so looking
    // does not change what a test counts. It also passes over the write-ahead log: only what is in
    // the file itself is seen.
    const std::string uri = "file:" + store.string() + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
      sqlite3_exec(
          db, "SELECT value FROM prefs WHERE key = 'CoinsPlayer'",
          [](void* into, int, char** cells, char**) {
            *static_cast<int*>(into) = cells[0] ? std::atoi(cells[0]) : -1;
            return 0;
          },
          &coins, nullptr);
    }
    // Needed after a failed open as well, since that can leave a connection behind.
    sqlite3_close(db);
    return coins;
  }
  // The names in the store's folder.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      names.insert(entry.path().filename().string());
    return names;
  }
  bool AnyTemporaryFile() const {
    for (const std::string& name : Names()) {
      if (name.find(".tmp") != std::string::npos) return true;
    }
    return false;
  }
  // Clears the folder but keeps it, so the paths below stay usable for the next case.
  void Empty() {
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
  }

  ScratchDir dir;
  LogRecorder log;
  // Built from `dir`, which therefore has to be declared first.
  fs::path file = dir / "prefs.sqlite";
  fs::path lastGood = dir / "prefs.sqlite.last-good";
};

TEST_F(SqliteStorageTest, ValuesSurviveAProcessKilledRightAfterTheWrite) {
  // The kill has to hit a process of its own; the parent stays to look at what was left on disk.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto prefs = Open();
    prefs->SetInt("PlayerPrefs_SoundsEnable", 0);
    prefs->SetString("name", "Zoë");
    raise(SIGKILL);  // no close, no destructor, no checkpoint
    _exit(0);
  }
  int status = 0;
  // Once the child has been waited for, its locks are gone and the next Open meets only its files.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // The killed writer leaves its changes in the write-ahead log.
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite-wal"));

  auto prefs = Open();
  EXPECT_FALSE(prefs->inMemory());
  EXPECT_EQ(prefs->GetInt("PlayerPrefs_SoundsEnable", 1), 0);
  EXPECT_EQ(prefs->GetString("name"), "Zoë");
  EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(SqliteStorageTest, KeysValuesAndDeletionsComeBackAsTheyWereLeft) {
  // The quotes and the SQL in this key would break a statement put together from text; it has to
  // come back as plain data.
  const std::string awkwardKey = "it's\"; DROP TABLE prefs; --";
  {
    auto prefs = Open();
    // Written as a difference because 2147483648 does not fit an int, so the lowest value has no
    // literal of its own. The later write to the same key replaces it.
    prefs->SetInt("b", -2147483647 - 1);
    prefs->SetString("a", "");
    prefs->SetString(awkwardKey, "x");
    prefs->SetInt("b", 2147483647);
    prefs->SetInt("gone", 1);
    prefs->DeleteKey("gone");
  }
  using Value = Preferences::Value;
  // All() is expected in key order, not in the order of writing. An empty text is a value and
  // stays, while the deleted key is gone.
  const std::vector<std::pair<std::string, Value>> expected = {
      {"a", Value(std::string())}, {"b", Value(2147483647)}, {awkwardKey, Value(std::string("x"))}};
  EXPECT_EQ(Open()->All(), expected);
  Open()->DeleteAll();
  EXPECT_TRUE(Open()->All().empty());
}

// Values written by another hand are read as the nearest value the game holds.
TEST_F(SqliteStorageTest, CellsTheGameNeverWritesAreReadAsTheNearestValue) {
  Open()->SetInt("CoinsPlayer", 1);
  struct Case {
    const char* cell;
    std::optional<Preferences::Value> read;
  };
  // Numbers beyond 32 bits stop at the nearest limit, and fractions are cut towards zero: 12.9
  // gives 12 and -0.5 gives 0. A blob is read as text with its zero byte kept, which is why the
  // expected string states its length of 3. Text that looks like a number stays text, and NULL
  // counts as no value.
  const Case cases[] = {
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
      {"12.9", 12},
      {"-0.5", 0},
      {"1e300", 2147483647},
      {"x'00ff41'", std::string("\0\xff"
                                "A",
                                3)},
      {"NULL", std::nullopt},
      {"'7'", std::string("7")},
  };
  for (const Case& c : cases) {
    OtherConnection other(file);
    ASSERT_TRUE(other.Run(std::string("INSERT OR REPLACE INTO prefs VALUES ('CoinsPlayer', ") +
                          c.cell + ")"));
    auto prefs = Open();
    const auto all = prefs->All();
    // Stays empty when the key is not listed, which is what the NULL case expects.
    std::optional<Preferences::Value> read;
    for (const auto& [key, value] : all) {
      if (key == "CoinsPlayer") read = value;
    }
    EXPECT_EQ(read, c.read) << c.cell;
  }
  EXPECT_TRUE(log.Contains(LogKind::Warning, "\"CoinsPlayer\" holds 99999999999"));
}

TEST_F(SqliteStorageTest, ADamagedStoreIsSetAsideAndItsLastGoodCopyRestored) {
  struct Case {
    const char* damage;
    bool copyKept;
    int coins;  // after the restart; 0: a fresh store
  };
  const Case cases[] = {
      {"garbage", true, 42},   {"garbage", false, 0},       {"torn pages", true, 42},
      {"truncated", true, 42}, {"foreign table", true, 42}, {"a folder", true, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.damage) + (c.copyKept ? " with a copy" : " without a copy"));
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
    PlayTwoStarts();
    if (!c.copyKept) fs::remove(lastGood);
    // A log left beside the store could supply good pages in place of the damaged ones, and the
    // case would then test nothing.
    ASSERT_FALSE(fs::exists(dir / "prefs.sqlite-wal"));  // checkpointed at close
    const std::string damage = c.damage;
    if (damage == "garbage") {
      std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(5000, '\x5a');
    } else if (damage == "torn pages") {
      std::fstream patch(file, std::ios::binary | std::ios::in | std::ios::out);
      // The first page, with the file's header and the table's definition, stays whole, so the
      // damage shows only to a start that checks further in.
      patch.seekp(4096 + 8);  // inside the second page, past its header
      patch << std::string(3000, '\x7f');
    } else if (damage == "truncated") {
      // The extra 100 bytes put the cut in the middle of a page.
      fs::resize_file(file, fs::file_size(file) / 2 + 100);
    } else if (damage == "a folder") {
      fs::remove(file);
      // The folder is given something inside, so removing it as if it were a file or an empty
      // folder would fail.
      fs::create_directories(file / "inside");
    } else {
      fs::remove(file);
      OtherConnection other(file);
      // This is a sound SQLite file whose table has other columns; being readable is not enough to
      // be the game's store.
      ASSERT_TRUE(other.Run("CREATE TABLE prefs (name TEXT, amount INTEGER)"));
    }
    // Taken before the start, to show that what is set aside is the damaged store itself, byte for
    // byte.
    const std::string damagedBytes = Bytes(file);

    auto prefs = Open();
    EXPECT_FALSE(prefs->inMemory());
    const auto aside = DamagedCopies();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(Bytes(aside[0]) == damagedBytes);
    // The copy dates from the beginning of the second run, so the coins come back as 42 and not
    // 50.
    EXPECT_EQ(prefs->GetInt("CoinsPlayer"), c.coins);
    // The 301 values are the coins and the 300 others. Without a copy this line must not appear.
    EXPECT_EQ(log.AnyContains("restored 301 values from the last good copy"), c.copyKept);
    EXPECT_FALSE(AnyTemporaryFile());
    prefs->SetInt("CoinsPlayer", 60);
    // Closing and opening again shows that the repaired store really takes writes, and not just
    // the values in memory.
    prefs.reset();
    EXPECT_EQ(Open()->GetInt("CoinsPlayer"), 60);
    // The next case asks whether a line is there or not, so lines of this one must not remain.
    log.lines.clear();
  }
}

TEST_F(SqliteStorageTest, ADamagedLastGoodCopyGivesAFreshStore) {
  PlayTwoStarts();
  std::ofstream(lastGood, std::ios::binary | std::ios::trunc) << std::string(3000, '\x01');
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(3000, '\x02');
  auto prefs = Open();
  EXPECT_FALSE(prefs->inMemory());
  EXPECT_TRUE(prefs->All().empty());
  EXPECT_TRUE(log.Contains(LogKind::Warning, "the last good copy is unusable too"));
}

TEST_F(SqliteStorageTest, TheCopyIsTakenOnlyFromAStoreFoundIntact) {
  Open()->SetInt("CoinsPlayer", 1);
  EXPECT_FALSE(fs::exists(lastGood));  // a store just made has nothing to keep
  // This start finds the store with 1 in it, copies that, and then writes 2. The restore below
  // therefore gives 1.
  Open()->SetInt("CoinsPlayer", 2);
  ASSERT_TRUE(fs::exists(lastGood));
  const std::string goodCopy = Bytes(lastGood);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a store";
  EXPECT_EQ(Open()->GetInt("CoinsPlayer"), 1);
  // The restored store is not copied over the copy it came from.
  EXPECT_EQ(Bytes(lastGood), goodCopy);
}

TEST_F(SqliteStorageTest, WritesToAStoreLockedByAnotherProgramLandWhenTheLockGoes) {
  Open()->SetInt("CoinsPlayer", 12);
  OtherConnection other(file);
  // Takes the write lock at once, without waiting for a first write. Readers can go on because the
  // store uses a write-ahead log.
  ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));

  auto prefs = Open();  // readers are not held up by a writer
  EXPECT_EQ(prefs->GetInt("CoinsPlayer"), 12);
  prefs->SetInt("CoinsPlayer", 13);
  prefs->SetInt("CoinsPlayer", 14);
  prefs->Poll();
  // Pending changes are held by key: the second write replaces the first, so one change waits,
  // with the value 14.
  EXPECT_EQ(prefs->pendingChanges(), 1u);
  EXPECT_TRUE(log.Contains(LogKind::Warning, "database is locked"));

  ASSERT_TRUE(other.Run("COMMIT"));
  prefs->Poll();
  EXPECT_EQ(prefs->pendingChanges(), 0u);
  prefs.reset();
  EXPECT_EQ(Open()->GetInt("CoinsPlayer"), 14);
  EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(SqliteStorageTest, AStoreThatCannotBeReadForALockIsLeftAlone) {
  Open()->SetInt("CoinsPlayer", 12);
  const std::string before = Bytes(file);
  {
    OtherConnection other(file);
    // Unlike the lock in the test above, this one shuts out readers too. The start can then not
    // tell what the store holds, and must not take that for damage.
    ASSERT_TRUE(other.Run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"));
    auto prefs = Open();
    EXPECT_TRUE(prefs->inMemory());
    // This goes to memory alone; the 12 read at the end shows that it did not reach the store.
    prefs->SetInt("CoinsPlayer", 0);
    EXPECT_TRUE(log.Contains(LogKind::Error, "held by another program"));
    ASSERT_TRUE(other.Run("COMMIT"));
  }
  EXPECT_TRUE(DamagedCopies().empty());
  EXPECT_EQ(Open()->GetInt("CoinsPlayer"), 12);
}

// Permissions hold only for a user without root's rights: the child drops them.
TEST_F(SqliteStorageTest, AStoreThatCannotBeWrittenIsReadAndLeftIntact) {
  struct Case {
    const char* what;
    fs::perms file, folder;
  };
  const auto rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
  const auto ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto x = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const Case cases[] = {
      {"read-only file", ro, rw | x},
      {"read-only folder", rw, ro | x},
      {"both read-only", ro, ro | x},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::permissions(dir.path(), rw | x);
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
    {
      auto prefs = Open();
      prefs->SetInt("CoinsPlayer", 500);
      prefs->SetInt("SaveLev", 2);
    }
    // Without the copy, the values seen below can only have come from the unwritable store itself.
    fs::remove(lastGood);
    const std::string before = Bytes(file);
    fs::permissions(file, c.file);
    fs::permissions(dir.path(), c.folder);
    // The child has its own copy of the test's memory, so lines it logs do not reach the parent's
    // recorder. They are looked up in the child and sent back as words in the answer.
    const std::string seen = InChild([&] {
      if (!testing::DropRoot()) return std::string("cannot drop root");
      auto prefs = Open();
      // The change counts for the running game though it cannot be saved: the answer has the new
      // 501 beside the stored 2.
      prefs->SetInt("CoinsPlayer", 501);
      prefs->Flush();
      return std::to_string(prefs->GetInt("CoinsPlayer")) + " " +
             std::to_string(prefs->GetInt("SaveLev")) + (prefs->inMemory() ? " in memory" : "") +
             (log.AnyContains("can be read but not written") ? " read-only" : "") +
             (log.AnyContains("not saved") ? " lost" : "");
    });
    EXPECT_EQ(seen, "501 2 read-only lost");
    fs::permissions(dir.path(), rw | x);
    fs::permissions(file, rw);
    // Comparing bytes is stricter than comparing values: not even a repair or a rewrite with the
    // same contents may have happened. The rights are restored first so that the parent can open
    // the store too.
    EXPECT_EQ(Bytes(file), before);
    EXPECT_TRUE(DamagedCopies().empty());
    EXPECT_EQ(Open()->GetInt("CoinsPlayer"), 500);
  }
}

TEST_F(SqliteStorageTest, AFullDiskRefusesWritesButDamagesNothing) {
  {
    auto prefs = Open();
    prefs->SetInt("CoinsPlayer", 500);
  }
  const std::string seen = InChild([&] {
    auto prefs = Open();
    // The limit applies to each file the child writes, so it stops the log as well as the store.
    // 50 values of 2000 bytes are far more than that leaves room for.
    if (!testing::LimitFileSize(fs::file_size(file) + 1)) return std::string("no limit");
    // Enough to outgrow any room the log had.
    for (int i = 0; i < 50; ++i)
      prefs->SetString("filler" + std::to_string(i), std::string(2000, 'f'));
    prefs->SetInt("CoinsPlayer", 501);
    // Noted before the limit is lifted, as the Flush below is expected to empty the pending
    // changes.
    const bool refused = prefs->pendingChanges() > 0;
    // LimitFileSize lowers the soft limit and leaves the hard one, which is what allows a process
    // to raise it again.
    testing::LimitFileSize(RLIM_INFINITY);
    prefs->Flush();
    return std::string(refused ? "refused " : "taken ") + std::to_string(prefs->pendingChanges());
  });
  EXPECT_EQ(seen, "refused 0");
  auto prefs = Open();
  EXPECT_TRUE(DamagedCopies().empty());
  EXPECT_EQ(prefs->GetInt("CoinsPlayer"), 501);
  EXPECT_EQ(prefs->GetString("filler49").size(), 2000u);
}

// A repair killed half-way, or a hand that removed the store, leaves no store
// beside what shows there was one: it comes back from the last good copy,
// and the copy is never replaced by a new, empty store.
TEST_F(SqliteStorageTest, AMissingStoreComesBackFromItsLastGoodCopy) {
  const char* const cases[] = {"removed", "set aside by a repair that was killed"};
  for (const std::string how : cases) {
    SCOPED_TRACE(how);
    Empty();
    PlayTwoStarts();
    // Checked first, since the rest proves nothing if the copy does not hold the older value.
    ASSERT_EQ(CoinsIn(lastGood), 42);
    if (how == "removed") {
      fs::remove(file);
    } else {
      fs::rename(file, dir / "prefs.sqlite.damaged-20270101-000000");
    }
    // The first start restores the store, and the second has to find it intact and keep it,
    // without repairing again or losing the coins.
    for (int start = 1; start <= 2; ++start) {
      auto prefs = Open();
      EXPECT_FALSE(prefs->inMemory());
      EXPECT_EQ(prefs->GetInt("CoinsPlayer"), 42) << "start " << start;
    }
    EXPECT_TRUE(log.Contains(LogKind::Error, "prefs.sqlite is missing"));
    EXPECT_TRUE(log.AnyContains("restored 301 values from the last good copy"));
    EXPECT_EQ(CoinsIn(lastGood), 42);
    EXPECT_FALSE(AnyTemporaryFile());
    log.lines.clear();
  }
}

TEST_F(SqliteStorageTest, AMissingStoreBesideADamagedOneWithoutACopyStartsAgainAndSaysSo) {
  PlayTwoStarts();
  fs::remove(lastGood);
  fs::rename(file, dir / "prefs.sqlite.damaged-20270101-000000");
  auto prefs = Open();
  EXPECT_FALSE(prefs->inMemory());
  EXPECT_TRUE(prefs->All().empty());
  // With nothing to restore from, the loss is real, so the player's log has to name the store that
  // was set aside.
  EXPECT_TRUE(log.Contains(LogKind::Error, "a damaged store was set aside as"));
  EXPECT_TRUE(log.Contains(LogKind::Warning, "there is no last good copy; starting a new store"));
}

TEST_F(SqliteStorageTest, AnEmptyStoreNeverReplacesALastGoodCopyThatHoldsMore) {
  PlayTwoStarts();
  Open()->DeleteAll();  // this start keeps the 50 coins it found
  // This start finds an intact store with no values. Copying it would wipe out the last copy of
  // the 50 coins, so it is passed over and the log says why.
  EXPECT_TRUE(Open()->All().empty());
  EXPECT_EQ(CoinsIn(lastGood), 50);
  EXPECT_TRUE(log.Contains(LogKind::Warning, "the last good copy (301 values) is kept"));
}

TEST_F(SqliteStorageTest, TemporaryFilesOfAKilledCopyAreCleared) {
  PlayTwoStarts();
  for (const char* left : {"prefs.sqlite.tmp", "prefs.sqlite.tmp-journal",
                           "prefs.sqlite.last-good.tmp", "prefs.sqlite.last-good.tmp-journal"})
    std::ofstream(dir / left) << "half a copy";
  // The store itself was sound, so its 50 coins are read and half-made copies are not taken for
  // anything worth restoring.
  EXPECT_EQ(Open()->GetInt("CoinsPlayer"), 50);
  EXPECT_FALSE(AnyTemporaryFile());
  EXPECT_TRUE(DamagedCopies().empty());
}

// A player's store that another program or an earlier run left read-only,
// as its owner (without root's rights) meets it: the start reads it and adds
// nothing beside it, and once it can be written again every change lands,
// in the same run or in a later one, whatever was left beside it.
TEST_F(SqliteStorageTest, AStoreThatCouldNotBeWrittenIsWrittenOnceItCanBe) {
  // The same user that DropRoot turns the child into, so the child owns the store and may change
  // its permissions itself.
  constexpr uid_t kNobody = 65534;
  struct Case {
    const char* what;
    bool logLeft;         // a run killed before its log was folded into the file
    bool companionsLeft;  // an earlier build's read-only start left them read-only
    bool sameRun;         // writable again while the game runs, or only at the next start
  };
  const Case cases[] = {
      {"read-only file", false, false, true},   {"read-only file", true, false, true},
      {"read-only folder", false, false, true}, {"read-only folder", false, false, false},
      {"full disk", false, false, true},        {"read-only file", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.logLeft ? ", log left" : "") +
                 (c.companionsLeft ? ", read-only companions left" : "") +
                 (c.sameRun ? ", in the same run" : ", at the next start"));
    fs::permissions(dir.path(), fs::perms::all);
    Empty();
    Open()->SetInt("CoinsPlayer", 500);
    fs::remove(lastGood);
    if (c.logLeft) {
      const std::string killed = InChild([&] {
        // Giving up the pointer means the destructor does not run, so 501 stays in the log and the
        // file still holds 500.
        Open().release()->SetInt("CoinsPlayer", 501);  // never closed, as in a kill
        return std::string("written");
      });
      ASSERT_EQ(killed, "written");
      ASSERT_TRUE(fs::exists(dir / "prefs.sqlite-wal"));
    }
    for (const auto& entry : fs::directory_iterator(dir.path()))
      ASSERT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
    // Giving files to another user takes root's rights, so the test has to be started as root.
    ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
    // With a log left behind, the value to be read is the one in the log, even though the file
    // beside it is read-only.
    const int stored = c.logLeft ? 501 : 500;
    const std::string what = c.what;
    const std::string seen = InChild([&] {
      if (!testing::DropRoot()) return std::string("cannot drop root");
      auto unwritable = [&] {
        if (what == "read-only file") fs::permissions(file, fs::perms::owner_read);
        if (what == "read-only folder")
          fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        // One byte of growth is left, too little for any page to be added.
        if (what == "full disk") testing::LimitFileSize(fs::file_size(file) + 1);
      };
      // Undoes all three kinds at once, so it need not know which was applied.
      auto writable = [&] {
        fs::permissions(dir.path(), fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        testing::LimitFileSize(RLIM_INFINITY);
      };
      unwritable();
      if (c.companionsLeft) {
        // What an earlier build's read-only start did.
        sqlite3* db = nullptr;
        // SQLite gives the files it makes beside a store that store's permissions. With the store
        // read-only at this point, they end up read-only as well.
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(db, "SELECT * FROM prefs", nullptr, nullptr, nullptr);
        sqlite3_close(db);
      }
      // Taken after any companion files were left, so that only what the game's own start adds is
      // counted.
      const auto before = Names();
      std::string answer;
      {
        auto prefs = Open();
        answer += std::to_string(prefs->GetInt("CoinsPlayer"));
        // A full disk is no read-only store: a start may make the log there.
        if (what != "full disk") answer += Names() == before ? " nothing added" : " files added";
        prefs->SetInt("CoinsPlayer", stored + 1);
        answer += prefs->pendingChanges() > 0 ? " refused" : " taken";
        // In these cases the store stays unwritable until the run is over, so the change to stored
        // + 1 is lost here.
        if (!c.sameRun) return answer;  // the run ends with its change unsaved
        writable();
        // Saving again need not happen at the very first Poll after the store becomes writable, so
        // up to 101 frames are allowed, and the loop stops as soon as nothing is pending.
        for (int frame = 0; frame < 101 && prefs->pendingChanges() > 0; ++frame) prefs->Poll();
        answer += prefs->pendingChanges() == 0 ? " saved" : " kept";
      }
      // Looked up after the scope above has closed the preferences, so a line logged while closing
      // is seen too.
      return answer + (log.AnyContains("not saved") ? " lost" : "");
    });
    // For a read-only file with a log left this gives "501 nothing added refused".
    const std::string opened =
        std::to_string(stored) + (what == "full disk" ? "" : " nothing added") + " refused";
    if (c.sameRun) {
      EXPECT_EQ(seen, opened + " saved");
    } else {
      EXPECT_EQ(seen, opened);
      // A second child plays the next start. It restores the rights of the folder and the store
      // but not of the companions, which the start has to cope with.
      const std::string later = InChild([&] {
        if (!testing::DropRoot()) return std::string("cannot drop root");
        fs::permissions(dir.path(), fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        auto prefs = Open();
        prefs->SetInt("CoinsPlayer", stored + 2);
        return std::string(prefs->pendingChanges() == 0 ? "saved" : "refused");
      });
      EXPECT_EQ(later, "saved");
    }
    fs::permissions(dir.path(), fs::perms::all);
    EXPECT_TRUE(DamagedCopies().empty());
    // In the same run the saved change was stored + 1; otherwise that one was lost and the later
    // run wrote stored + 2.
    EXPECT_EQ(Open()->GetInt("CoinsPlayer"), stored + (c.sameRun ? 1 : 2));
  }
}

// The log deleted under a running game holds every change since the last
// checkpoint, and they would go with the process: they are saved first.
TEST_F(SqliteStorageTest, ADeletedWriteAheadLogLosesNoChange) {
  Open()->SetInt("CoinsPlayer", 11);
  const std::string seen = InChild([&] {
    auto prefs = Open().release();  // never closed, as in a kill
    prefs->SetInt("CoinsPlayer", 12);
    // The running process keeps its open file although the name is gone, so its writes would go on
    // without an error and vanish when it ends. The next change has to notice this.
    fs::remove(dir / "prefs.sqlite-wal");
    prefs->SetInt("CoinsPlayer", 13);
    prefs->SetInt("CoinsPlayer", 14);
    return std::string(log.Contains(LogKind::Warning, "write-ahead log") ? "said" : "silent");
  });
  EXPECT_EQ(seen, "said");
  // The child did not close its store, so 14 can only be here because it was saved while the child
  // ran.
  EXPECT_EQ(Open()->GetInt("CoinsPlayer"), 14);
}

TEST_F(SqliteStorageTest, AnUnusableLocationKeepsThePreferencesInMemory) {
  { std::ofstream(dir / "blocker") << "a file where a directory should be"; }
  // A path that leads through a plain file cannot be created by any user, so this holds for root
  // too, where permissions would not stop it.
  auto prefs = std::make_unique<Preferences>(SqliteStorage::Open(dir / "blocker" / "prefs.sqlite"));
  EXPECT_TRUE(prefs->inMemory());
  EXPECT_TRUE(log.Contains(LogKind::Error, "in memory only"));
  prefs->SetInt("coins", 5);
  // The game goes on with its values for this run; they just have nowhere to be kept.
  EXPECT_EQ(prefs->GetInt("coins"), 5);
}

TEST(DefaultDataDirTest, FollowsXdgDataHomeThenHome) {
  struct Case {
    std::optional<std::string> xdg, home;
    fs::path expected;
  };
  // An empty or relative XDG_DATA_HOME is treated as if it were not set, and the folder under HOME
  // is used.
  const Case cases[] = {
      {"/data/xdg", "/home/ann", "/data/xdg/spinbolt"},
      {std::nullopt, "/home/ann", "/home/ann/.local/share/spinbolt"},
      {"", "/home/ann", "/home/ann/.local/share/spinbolt"},
      {"relative/dir", "/home/ann", "/home/ann/.local/share/spinbolt"},
  };
  for (const Case& c : cases) {
    // Both variables are set anew for each case and go out of scope with it, so one case does not
    // colour the next.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), c.expected) << c.xdg.value_or("(unset)");
  }
}

}  // namespace
}  // namespace engine
