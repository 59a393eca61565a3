// Every key of the store holding a value the game never writes, read back
// through the store's file as another hand would leave it, then a few levels
// played by the built-in player: no sanitizer report, and nothing absurd in
// what the game shows or stores afterwards.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>

#include "app/GameScene.h"
#include "app/ScriptDriver.h"
#include "app/SessionHost.h"
#include "engine/desktop/SqliteStorage.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/Preferences.h"
#include "progress/PlayerStats.h"
#include "services/ServerSocialService.h"
#include "services/StandInSocialService.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// One kind of bad value. The cell is pasted into the SQL as it stands, so a text must bring its
// own quotes.
struct BadValue {
  const char* name;
  std::string cell;  // an SQL literal
};

// All digits, so a reader that takes the text for a number meets one far beyond any integer type.
std::string LongText() {
  return "'" + std::string(100000, '7') + "'";
}

// 99999999999 is too large for 32 bits but fits SQLite's 64-bit integers, while the digits in
// HugeText fit neither.
const BadValue kBadValues[] = {
    {"Empty", "''"},          {"Text", "'soon'"},
    {"Huge", "99999999999"},  {"HugeText", "'99999999999999999999999'"},
    {"Negative", "-5"},       {"HugeNegative", "-99999999999"},
    {"Fractional", "12.5"},   {"InvalidUtf8", "CAST(X'c328ff41' AS TEXT)"},
    {"VeryLong", LongText()},
};

// Every key the game stores: those of a first start, and those written later.
std::vector<std::string> StoredKeys() {
  engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
  {
    // The inner block ends the session before the keys are collected, so anything written while
    // closing is counted too.
    AppOptions options;
    options.seed = 1;
    GameSession first(options, std::make_unique<GameScene>());
  }
  // List here only keys that a first start does not write: a key that came up twice would violate
  // the primary key in Spoil and fail its insert.
  std::vector<std::string> keys = {"PlPref_lastGet",
                                   "config",
                                   "first",
                                   "cur_record",
                                   "plPref_AcceptPrivacy",
                                   StandInSocialService::kScoresKey,
                                   ServerSocialService::kPlayerKey,
                                   ServerSocialService::kTokenKey,
                                   ServerSocialService::kBoardKey};
  for (const auto& entry : engine::Platform::prefs().All()) keys.push_back(entry.first);
  return keys;
}

class BadStoredValuesTest : public ::testing::TestWithParam<BadValue> {
 protected:
  // Builds the store's file directly through SQLite, giving all keys the one value under test.
  void Spoil(const std::vector<std::string>& keys) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The value column has no declared type, so each cell keeps its own: -5 stays an integer, 12.5
    // a real and 'soon' a text.
    std::string sql = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value);";
    for (const auto& key : keys) {
      sql += "INSERT INTO prefs VALUES ('" + key + "', " + GetParam().cell + ");";
    }
    // An EXPECT and not an ASSERT, so that the database is closed after a failure as well.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  engine::testing::ScratchDir dir;
  engine::testing::LogRecorder log;
  // Must stay below dir, which its initializer uses: members are initialized in the order of their
  // declaration.
  fs::path file = dir / "prefs.sqlite";
};

TEST_P(BadStoredValuesTest, AFewLevelsPlayAndEveryValueComesBackUsable) {
  Spoil(StoredKeys());
  // Opened only after Spoil has written the file; this also replaces the in-memory store that
  // StoredKeys left behind.
  engine::Platform::SetPrefs(
      std::make_unique<engine::Preferences>(engine::SqliteStorage::Open(file)));
  // A store in memory would hold none of the spoiled cells, and the checks below would prove
  // nothing.
  ASSERT_FALSE(engine::Platform::prefs().inMemory());

  AppOptions options;
  options.seed = 3;
  std::ostringstream out;
  {
    GameSession session(options, std::make_unique<GameScene>());
    SessionHost host(session, {});
    ScriptDriver driver(host, out);
    // Two taps: the first may meet the consent, which the player answers.
    std::istringstream script(
        "autoplay on\nwait 2\ntap 360 830\nwait 1\ntap 360 830\nwait 45\nstate\ntexts\nprefs\n");
    ASSERT_EQ(driver.Run(script), 0);
  }
  std::vector<nlohmann::json> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // The commands state, texts and prefs print one JSON line each, in that order, and the others
  // print none.
  ASSERT_EQ(lines.size(), 3u);
  const auto& state = lines[0];
  const auto& texts = lines[1];
  const auto& prefs = lines[2];

  EXPECT_EQ(state["screen"], "GAME_PLAY");
  EXPECT_GE(state["countLevel"].get<int>(), 2) << "a few levels were won";
  // Either count may be 0 at the moment of the snapshot, so only their sum is checked.
  EXPECT_GE(state["stuck"].get<int>() + state["quiver"].get<int>(), 1);
  EXPECT_GE(state["stage"].get<int>(), 0);
  EXPECT_LE(state["stage"].get<int>(), 5);
  EXPECT_GE(state["coins"].get<int>(), 0);
  EXPECT_LE(state["coins"].get<int>(), PlayerStats::kMaxCoins);
  // UIManagerLang writes this text for a language index or table row it does not know, so a bad
  // CurrLanguage that got through would show up here.
  EXPECT_EQ(texts.dump().find("Translator Error"), std::string::npos);

  const struct {
    const char* key;
    int lowest, highest;
  } ranges[] = {
      {"CoinsPlayer", 0, PlayerStats::kMaxCoins},
      {"CurrentArrow", 0, 11},
      {"CurrentCrossbow", 0, 11},
      {"SaveLev", 0, PlayerStats::kLastSavedStage},
      {"CurrLanguage", 0, 3},
  };
  for (const auto& r : ranges) {
    // The type is checked first because get<int>() would cut a leftover 12.5 to 12, which could
    // then pass the range.
    ASSERT_TRUE(prefs[r.key].is_number_integer()) << r.key << ": " << prefs[r.key];
    EXPECT_GE(prefs[r.key].get<int>(), r.lowest) << r.key;
    EXPECT_LE(prefs[r.key].get<int>(), r.highest) << r.key;
  }
}

// The value's name ends the test's name, so it may hold only letters, digits and underscores and
// must be unique.
INSTANTIATE_TEST_SUITE_P(EveryKey, BadStoredValuesTest, ::testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
