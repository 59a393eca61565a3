/*
 * Checks `Preferences`, which answers reads from memory and hands changes on to a storage. A
 * scripted storage stands behind it: a test chooses its answer with `Refuse` or `Accept`, changes
 * some keys, calls `Poll` or `Flush`, and then compares `attempts`, what the storage was asked,
 * with `stored`, what it took. Changes that are refused wait, merged by key, for a later attempt.
 * A test that needs earlier contents fills `load` before it calls `Make`.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

using testing::LogRecorder;
using Value = Preferences::Value;

// A storage that answers as told and remembers what it took.
class ScriptedStorage : public PreferenceStorage {
 public:
  // Lives in the fixture and not in the storage, because `Preferences` owns the storage and a test
  // still looks at the results after both are gone.
  struct Shared {
    std::map<std::string, Value> stored;
    std::vector<std::string> attempts;  // "key", "-key" for a deletion, "*" for a clear
    StorageResult answer;               // what every attempt gets while set
    // An empty list is a readable storage with nothing in it; nullopt is one that cannot be read.
    std::optional<std::vector<std::pair<std::string, Value>>> load =
        std::vector<std::pair<std::string, Value>>{};
  };
  explicit ScriptedStorage(Shared& shared) : s_(shared) {}

  std::optional<std::vector<std::pair<std::string, Value>>> LoadAll() override { return s_.load; }
  StorageResult Write(std::string_view key, const std::optional<Value>& value) override {
    // Noted before the answer is looked at, so refused attempts are counted too.
    s_.attempts.push_back((value ? "" : "-") + std::string(key));
    if (!s_.answer.written()) return s_.answer;
    if (value) {
      s_.stored[std::string(key)] = *value;
    } else {
      s_.stored.erase(std::string(key));
    }
    return {};
  }
  StorageResult Clear() override {
    s_.attempts.push_back("*");
    if (!s_.answer.written()) return s_.answer;
    s_.stored.clear();
    return {};
  }
  std::string Where() const override { return "the test's storage"; }

 private:
  Shared& s_;
};

class PreferencesTest : public ::testing::Test {
 protected:
  std::unique_ptr<Preferences> Make() {
    return std::make_unique<Preferences>(std::make_unique<ScriptedStorage>(storage));
  }
  void Refuse(StorageOutcome outcome, std::string reason) { storage.answer = {outcome, reason}; }
  void Accept() { storage.answer = {}; }
  // Counts the lines instead of just finding one, so that a test can prove a warning was not
  // repeated.
  size_t WarningsWith(const std::string& part) const {
    size_t n = 0;
    for (const auto& line : log.lines) {
      if (line.kind == LogKind::Warning && line.text.find(part) != std::string::npos) ++n;
    }
    return n;
  }

  ScriptedStorage::Shared storage;
  LogRecorder log;
};

TEST_F(PreferencesTest, ReadsWhatTheStorageHoldsAndHandsOnEveryChangeAtOnce) {
  storage.load = std::vector<std::pair<std::string, Value>>{{"CoinsPlayer", 40},
                                                            {"config", std::string("{}")}};
  auto prefs = Make();
  EXPECT_EQ(prefs->GetInt("CoinsPlayer"), 40);
  EXPECT_EQ(prefs->GetString("config"), "{}");

  prefs->SetInt("CoinsPlayer", 41);
  prefs->SetString("name", "Zoë");
  prefs->DeleteKey("config");
  EXPECT_EQ(storage.attempts, (std::vector<std::string>{"CoinsPlayer", "name", "-config"}));
  EXPECT_EQ(storage.stored.at("CoinsPlayer"), Value(41));
  EXPECT_EQ(storage.stored.at("name"), Value(std::string("Zoë")));
  EXPECT_EQ(prefs->pendingChanges(), 0u);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(PreferencesTest, ALockedStorageGetsTheNewestValuesWhenItIsFreeAgain) {
  auto prefs = Make();
  Refuse(StorageOutcome::TryLater, "database is locked");
  // Only the first change reaches the storage. After its refusal the others wait, and a later
  // value replaces an earlier one: seven for the coins and three steps for `SaveLev` leave two
  // pending changes.
  for (int coins = 1; coins <= 7; ++coins) prefs->SetInt("CoinsPlayer", coins);
  prefs->SetInt("SaveLev", 2);
  prefs->DeleteKey("SaveLev");
  prefs->SetInt("SaveLev", 3);
  // Read from memory at once; one refused attempt, the rest waits for a poll.
  EXPECT_EQ(prefs->GetInt("CoinsPlayer"), 7);
  EXPECT_EQ(storage.attempts.size(), 1u);
  EXPECT_EQ(prefs->pendingChanges(), 2u);

  // Two changes are waiting, yet the poll makes one attempt: it stops at the first refusal.
  prefs->Poll();  // still locked: one more attempt
  EXPECT_EQ(storage.attempts.size(), 2u);
  Accept();
  prefs->Poll();
  EXPECT_EQ(storage.stored, (std::map<std::string, Value>{{"CoinsPlayer", 7}, {"SaveLev", 3}}));
  EXPECT_EQ(prefs->pendingChanges(), 0u);
  EXPECT_EQ(WarningsWith("database is locked"), 1u);
  EXPECT_TRUE(log.Contains(LogKind::Log, "saving to the test's storage again"));
}

TEST_F(PreferencesTest, ARefusingStorageIsAskedAgainOnlyNowAndThenAndSaidOnce) {
  auto prefs = Make();
  Refuse(StorageOutcome::CannotWrite, "database or disk is full");
  prefs->SetInt("CoinsPlayer", 5);
  for (int frame = 0; frame < 250; ++frame) {
    prefs->Poll();
    // Each round changes the value, so this also shows that a new change does not bring an attempt
    // of its own while the storage refuses.
    prefs->SetInt("CoinsPlayer", 6 + frame);
  }
  // About one attempt every hundred frames, and one warning in all.
  EXPECT_GE(storage.attempts.size(), 2u);
  EXPECT_LE(storage.attempts.size(), 4u);
  EXPECT_EQ(WarningsWith("database or disk is full"), 1u);
  Accept();
  prefs->Flush();
  // The last round has frame 249 and sets 6 + 249 = 255. `Flush` writes it without waiting for the
  // next attempt to fall due.
  EXPECT_EQ(storage.stored.at("CoinsPlayer"), Value(255));
}

TEST_F(PreferencesTest, FlushSaysWhatIsLostWhenTheStorageStillRefuses) {
  auto prefs = Make();
  Refuse(StorageOutcome::CannotWrite, "attempt to write a readonly database");
  prefs->SetInt("CoinsPlayer", 5);
  prefs->SetInt("SaveLev", 1);
  prefs->Flush();
  EXPECT_TRUE(log.Contains(LogKind::Error, "2 changes were not saved"));
  EXPECT_TRUE(storage.stored.empty());
}

TEST_F(PreferencesTest, AClearWaitingForTheStorageComesBeforeTheChangesAfterIt) {
  storage.load = std::vector<std::pair<std::string, Value>>{{"a", 1}, {"b", 2}};
  // `load` is what the preferences read at the start, `stored` is what the clear has to empty, so
  // both begin with the same keys.
  storage.stored = {{"a", 1}, {"b", 2}};
  auto prefs = Make();
  Refuse(StorageOutcome::TryLater, "database is locked");
  prefs->SetInt("a", 5);
  // The clear makes the waiting change to `a` pointless, but it must reach the storage before `c`,
  // or it would erase that too.
  prefs->DeleteAll();
  prefs->SetInt("c", 3);
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_EQ(prefs->All(), (std::vector<std::pair<std::string, Value>>{{"c", 3}}));
  Accept();
  prefs->Poll();
  EXPECT_EQ(storage.stored, (std::map<std::string, Value>{{"c", 3}}));
}

TEST_F(PreferencesTest, TheLastWordIsSpokenWhenThePreferencesGo) {
  auto prefs = Make();
  Refuse(StorageOutcome::TryLater, "database is locked");
  prefs->SetInt("CoinsPlayer", 9);
  Accept();
  // Nothing polls after the storage accepts again, so only the destructor can have written the 9.
  prefs.reset();
  EXPECT_EQ(storage.stored.at("CoinsPlayer"), Value(9));
}

TEST_F(PreferencesTest, AStorageThatCannotBeReadIsNeverWritten) {
  // Writing here could replace data that exists but could not be read, so the preferences live in
  // memory only and say so once as an error.
  storage.load = std::nullopt;
  auto prefs = Make();
  EXPECT_TRUE(prefs->inMemory());
  EXPECT_TRUE(log.Contains(LogKind::Error, "saves nothing"));
  prefs->SetInt("CoinsPlayer", 0);
  prefs->Flush();
  EXPECT_EQ(prefs->GetInt("CoinsPlayer", -1), 0);
  EXPECT_TRUE(storage.attempts.empty());
}

TEST_F(PreferencesTest, AValueOutsideItsRangeIsMendedAndWrittenBack) {
  struct Case {
    std::optional<Value> stored;
    int read;
    bool writtenBack;
  };
  // Both ends of the range 0 to 11 are valid. 12 and -1 lie outside and the text "3" is not
  // converted, so these become 6 and are written back. A missing key also reads as 6, but nothing
  // is written and the key stays absent.
  const Case cases[] = {
      {Value(0), 0, false},     {Value(11), 11, false},       {Value(12), 6, true},
      {Value(-1), 6, true},     {Value(2147483647), 6, true}, {Value(std::string("3")), 6, true},
      {std::nullopt, 6, false},
  };
  for (const Case& c : cases) {
    storage.load = std::vector<std::pair<std::string, Value>>{};
    if (c.stored) storage.load->push_back({"CurrentArrow", *c.stored});
    storage.attempts.clear();
    auto prefs = Make();
    EXPECT_EQ(prefs->GetIntWithin("CurrentArrow", 0, 11, 6), c.read);
    EXPECT_EQ(storage.attempts.size(), c.writtenBack ? 1u : 0u);
    EXPECT_EQ(prefs->HasKey("CurrentArrow"), c.stored.has_value());
    if (c.writtenBack) {
      EXPECT_EQ(storage.stored.at("CurrentArrow"), Value(6));
    }
  }
  EXPECT_TRUE(log.Contains(LogKind::Warning,
                           "\"CurrentArrow\" holds 12, not a number from 0 to 11; it becomes 6"));
  EXPECT_TRUE(log.Contains(LogKind::Warning, "holds the text \"3\""));
}

TEST(LogQuotedTest, ShowsAShortPrintableExcerpt) {
  EXPECT_EQ(Log::Quoted("soon"), "\"soon\"");
  // Each byte that is not printable ASCII becomes one question mark: two for the ë and one for the
  // line break.
  EXPECT_EQ(Log::Quoted("Zo\xc3\xab\n"), "\"Zo???\"");
  EXPECT_EQ(Log::Quoted(std::string(100, 'x')), "\"" + std::string(40, 'x') + "\"... (100 bytes)");
}

TEST_F(PreferencesTest, MissingKeyOrOtherTypeReadsAsTheDefault) {
  auto prefs = Preferences::OpenInMemory();
  prefs->SetString("text", "12");
  prefs->SetInt("number", 12);

  EXPECT_TRUE(prefs->HasKey("text"));
  EXPECT_FALSE(prefs->HasKey("missing"));
  // The text "12" is not turned into a number; a value of the other type counts as missing.
  EXPECT_EQ(prefs->GetInt("text", -1), -1);
  EXPECT_EQ(prefs->GetString("number", "def"), "def");
  EXPECT_EQ(prefs->GetInt("missing", 9), 9);
  EXPECT_EQ(prefs->GetString("missing", "def"), "def");
  EXPECT_EQ(prefs->GetInt("number", -1), 12);
  EXPECT_EQ(prefs->GetString("text"), "12");

  prefs->SetInt("text", 3);  // a key takes the type of its last value
  EXPECT_EQ(prefs->GetInt("text"), 3);
  EXPECT_EQ(prefs->GetString("text", "def"), "def");
  prefs->DeleteKey("text");
  // Deleting a key that was never set does no harm.
  prefs->DeleteKey("never-set");
  EXPECT_EQ(prefs->All(), (std::vector<std::pair<std::string, Value>>{{"number", 12}}));
  prefs->DeleteAll();
  EXPECT_TRUE(prefs->All().empty());
}

}  // namespace
}  // namespace engine
