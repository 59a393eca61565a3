#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogRecorder;
using testing::ScopedEnv;
using testing::ScratchDir;

class PreferencesTest : public ::testing::Test {
 protected:
  std::vector<fs::path> DamagedCopies() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  ScratchDir dir;
  LogRecorder log;
  fs::path file = dir / "prefs.sqlite";
};

TEST_F(PreferencesTest, ValuesSurviveAProcessKilledRightAfterTheWrite) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto prefs = Preferences::Open(file);
    prefs->SetInt("PlayerPrefs_SoundsEnable", 0);
    prefs->SetString("name", "Zoë");
    raise(SIGKILL);  // no close, no destructor, no checkpoint
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // The killed writer leaves its changes in the write-ahead log.
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite-wal"));

  auto prefs = Preferences::Open(file);
  EXPECT_FALSE(prefs->inMemory());
  EXPECT_EQ(prefs->GetInt("PlayerPrefs_SoundsEnable", 1), 0);
  EXPECT_EQ(prefs->GetString("name"), "Zoë");
  EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PreferencesTest, GarbageFileIsSetAsideAndAFreshStoreWorks) {
  const std::string garbage(5000, '\x5a');
  { std::ofstream(file, std::ios::binary) << garbage; }

  auto prefs = Preferences::Open(file);
  EXPECT_FALSE(prefs->inMemory());
  EXPECT_TRUE(log.Contains(LogKind::Error, file.string()));
  const auto damaged = DamagedCopies();
  ASSERT_EQ(damaged.size(), 1u);
  std::ifstream aside(damaged[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), garbage);

  EXPECT_FALSE(prefs->HasKey("coins"));
  prefs->SetInt("coins", 42);
  prefs.reset();
  EXPECT_EQ(Preferences::Open(file)->GetInt("coins"), 42);
}

TEST_F(PreferencesTest, StoreWithCorruptPagesIsSetAside) {
  {
    auto prefs = Preferences::Open(file);
    for (int i = 0; i < 300; ++i) prefs->SetString("key" + std::to_string(i), std::string(40, 'v'));
  }  // closing checkpoints the log into the file
  ASSERT_FALSE(fs::exists(dir / "prefs.sqlite-wal"));
  ASSERT_GT(fs::file_size(file), 3 * 4096u);
  {
    std::fstream patch(file, std::ios::binary | std::ios::in | std::ios::out);
    patch.seekp(4096 + 8);  // inside the second page, past its header
    const std::string noise(3000, '\x7f');
    patch.write(noise.data(), static_cast<std::streamsize>(noise.size()));
  }

  auto prefs = Preferences::Open(file);
  EXPECT_FALSE(prefs->inMemory());
  EXPECT_EQ(DamagedCopies().size(), 1u);
  EXPECT_TRUE(prefs->All().empty());
  prefs->SetInt("coins", 7);
  EXPECT_EQ(prefs->GetInt("coins"), 7);
}

TEST_F(PreferencesTest, StoreLockedByAnotherConnectionIsNotSetAside) {
  Preferences::Open(file)->SetInt("coins", 12);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);

  auto prefs = Preferences::Open(file);
  EXPECT_TRUE(prefs->inMemory());
  EXPECT_TRUE(DamagedCopies().empty());
  sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(Preferences::Open(file)->GetInt("coins"), 12);
}

TEST_F(PreferencesTest, UnusableLocationFallsBackToMemory) {
  { std::ofstream(dir / "blocker") << "a file where a directory should be"; }
  auto prefs = Preferences::Open(dir / "blocker" / "prefs.sqlite");
  EXPECT_TRUE(prefs->inMemory());
  EXPECT_TRUE(log.Contains(LogKind::Error, "in memory"));
  prefs->SetInt("coins", 5);
  EXPECT_EQ(prefs->GetInt("coins"), 5);
}

// The same behaviour is asked of a store on disk and of one in memory.
class PreferencesKindTest : public PreferencesTest, public ::testing::WithParamInterface<bool> {
 protected:
  std::unique_ptr<Preferences> Make() {
    return GetParam() ? Preferences::OpenInMemory() : Preferences::Open(file);
  }
};

TEST_P(PreferencesKindTest, MissingKeyOrOtherTypeReadsAsTheDefault) {
  auto prefs = Make();
  prefs->SetString("text", "12");
  prefs->SetInt("number", 12);

  EXPECT_TRUE(prefs->HasKey("text"));
  EXPECT_TRUE(prefs->HasKey("number"));
  EXPECT_FALSE(prefs->HasKey("missing"));
  EXPECT_EQ(prefs->GetInt("text", -1), -1);
  EXPECT_EQ(prefs->GetString("number", "def"), "def");
  EXPECT_EQ(prefs->GetInt("missing", 9), 9);
  EXPECT_EQ(prefs->GetString("missing", "def"), "def");
  EXPECT_EQ(prefs->GetInt("number", -1), 12);
  EXPECT_EQ(prefs->GetString("text"), "12");

  prefs->SetInt("text", 3);  // a key takes the type of its last value
  EXPECT_EQ(prefs->GetInt("text"), 3);
  EXPECT_EQ(prefs->GetString("text", "def"), "def");
}

TEST_P(PreferencesKindTest, AllListsEveryKeyInOrderWithItsValue) {
  auto prefs = Make();
  const std::string awkwardKey = "it's\"; DROP TABLE prefs; --";
  prefs->SetInt("b", -2147483647 - 1);
  prefs->SetString("a", "");
  prefs->SetString(awkwardKey, "x");
  prefs->SetInt("b", 2147483647);

  using Value = Preferences::Value;
  const std::vector<std::pair<std::string, Value>> expected = {
      {"a", Value(std::string())}, {"b", Value(2147483647)}, {awkwardKey, Value(std::string("x"))}};
  EXPECT_EQ(prefs->All(), expected);
}

TEST_P(PreferencesKindTest, DeleteKeyAndDeleteAll) {
  auto prefs = Make();
  prefs->SetInt("coins", 1);
  prefs->SetString("name", "n");
  prefs->SetInt("level", 2);

  prefs->DeleteKey("coins");
  prefs->DeleteKey("never-set");
  EXPECT_FALSE(prefs->HasKey("coins"));
  EXPECT_EQ(prefs->All().size(), 2u);

  prefs->DeleteAll();
  EXPECT_TRUE(prefs->All().empty());
  prefs->SetInt("level", 3);  // the store stays usable
  EXPECT_EQ(prefs->GetInt("level"), 3);
}

INSTANTIATE_TEST_SUITE_P(OnDiskAndInMemory, PreferencesKindTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InMemory" : "OnDisk"; });

TEST_F(PreferencesTest, DeletionsAreCommittedAtOnce) {
  {
    auto prefs = Preferences::Open(file);
    prefs->SetInt("coins", 1);
    prefs->SetInt("level", 2);
    prefs->DeleteKey("coins");
  }
  EXPECT_FALSE(Preferences::Open(file)->HasKey("coins"));
  Preferences::Open(file)->DeleteAll();
  EXPECT_TRUE(Preferences::Open(file)->All().empty());
}

TEST(DefaultDataDirTest, FollowsXdgDataHomeThenHome) {
  struct Case {
    std::optional<std::string> xdg, home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/ann", "/data/xdg/spinbolt"},
      {std::nullopt, "/home/ann", "/home/ann/.local/share/spinbolt"},
      {"", "/home/ann", "/home/ann/.local/share/spinbolt"},
      {"relative/dir", "/home/ann", "/home/ann/.local/share/spinbolt"},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), c.expected) << c.xdg.value_or("(unset)");
  }
}

}  // namespace
}  // namespace engine
