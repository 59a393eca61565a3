/*
 * Checks the readers of the game's JSON data against the shipped files and against spoiled copies
 * of them. Most tests run a table: each row edits a freshly parsed file in one place, the result
 * goes back to text and into a reader, and the faults the reader appends to a vector are searched
 * for the row's expected wording. Expected messages quote record indexes and ranges, so retuning
 * the data or its limits can mean changing rows here. The last two tests work through process-wide
 * state, namely the platform settings, the assets directory and the log echo, and set it again
 * before they end.
 */
#include "scene/GameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "progress/PlayerStats.h"
#include "scene/GameSettings.h"
#include "scene/StageLooks.h"
#include "scene/TurningPatterns.h"
#include "scene/art/Arrows.h"
#include "scene/art/Crossbows.h"
#include "scene/art/Stages.h"
#include "scene/art/Targets.h"

namespace {

using nlohmann::json;

// Reads from the source tree's assets by path, not through the directory that SetAssetsDir
// selects, so the intact originals stay within reach while a test points the game at a temporary
// directory.
json AssetFile(const char* name) {
  return json::parse(*engine::ReadTextFile(std::filesystem::path(SPINBOLT_SOURCE_ASSETS) / name));
}

// An empty list gives an empty string, so comparing the result with "" demands that there be no
// fault and prints every one when there is.
std::string Joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const auto& fault : faults) all += fault + "\n";
  return all;
}

// The game's own files, with one thing spoiled.
struct Spoil {
  // Only labels the row in failure messages; nothing is looked up by it.
  const char* what;
  // Edits the parsed file in place, and may replace or erase whole parts of it.
  std::function<void(json&)> spoil;
  const char* fault;  // a part of the one line that names it
};

using Reader = std::function<void(std::string_view, std::vector<std::string>&)>;

// The faults `read` finds in the game's `file` with one thing spoiled.
std::vector<std::string> FaultsOfSpoiled(const char* file, const Spoil& s, const Reader& read) {
  // Parsed anew on each call, so one row's damage never carries over to the next.
  json spoiled = AssetFile(file);
  s.spoil(spoiled);
  std::vector<std::string> faults;
  // The readers take text, so the edited tree is written out again. That is why expected messages
  // show numbers as JSON prints them: 1e12 comes back as 1000000000000.0.
  read(spoiled.dump(), faults);
  return faults;
}

// Expected values come from the same files rather than from constants, so adding or retuning
// records does not break this test, while a record dropped or a field read from the wrong place
// does.
TEST(GameDataTest, TheGamesOwnFilesHaveNoFault) {
  std::vector<std::string> faults;
  const json stageFile = AssetFile("stages.json"), catalogueFile = AssetFile("catalogue.json");
  const auto stages = scene::ReadStages(stageFile.dump(), faults);
  const auto catalogue = scene::ReadCatalogue(catalogueFile.dump(), faults);
  EXPECT_EQ(Joined(faults), "");
  ASSERT_EQ(stages.size(), stageFile["stages"].size());
  // The sizes were just found equal, so one index serves both the read stages and the raw list.
  // Looking at both ends catches records that were shifted or reordered.
  const size_t last = stages.size() - 1;
  EXPECT_EQ(stages[0].ArrowInSimpleLevel, stageFile["stages"][0]["ArrowInSimpleLevel"]);
  EXPECT_EQ(stages[last].ArrowInBossleLevel, stageFile["stages"][last]["ArrowInBossleLevel"]);
  ASSERT_EQ(catalogue.crossbows.size(), catalogueFile["crossbows"].size());
  ASSERT_EQ(catalogue.arrows.size(), catalogueFile["arrows"].size());
  const size_t lastBow = catalogue.crossbows.size() - 1;
  // Speeds are kept in a list of their own, matched to the crossbows by index; the last entry
  // shows that the two have not drifted apart.
  EXPECT_EQ(catalogue.speeds[lastBow], catalogueFile["crossbows"][lastBow]["speed"]);
  // The starting arrow has to be unlocked in the catalogue already. The catalogue test further
  // down spells this index out as arrow 6, so a change of the constant must be carried over there.
  const auto granted = static_cast<size_t>(PlayerStats::kStartingArrow);
  EXPECT_EQ(catalogue.arrows[granted].kind, PurchaseType::PaydArrow);
  EXPECT_EQ(catalogue.arrows[granted].StatePurchase, 1);
}

TEST(GameDataTest, AStageTheGameCannotPlayIsAFaultNamingTheRecordAndTheField) {
  // The rows rely on the shipped file having the records they touch. An index past the end would
  // not fail by itself: the non-const operator[] of nlohmann::json pads the array with nulls, and
  // the row would then test something else.
  const Spoil spoils[] = {
      {"a huge quiver", [](json& j) { j["stages"][3]["ArrowInSimpleLevel"][2] = 100000; },
       "stages.json: stage 3: ArrowInSimpleLevel[2] is 100000; it must be a whole number "
       "from 4 to 53"},
      {"a negative quiver", [](json& j) { j["stages"][0]["ArrowInSimpleLevel"][0] = -5; },
       "stage 0: ArrowInSimpleLevel[0] is -5"},
      {"a fractional count", [](json& j) { j["stages"][1]["SimpleLevelCount"] = 6.5; },
       "stage 1: SimpleLevelCount is 6.5"},
      {"a count beyond int", [](json& j) { j["stages"][1]["ArrowInBossleLevel"] = 1e300; },
       "stage 1: ArrowInBossleLevel is 1e+300"},
      {"a text for a number", [](json& j) { j["stages"][2]["CoinInSimpleLevel"][1] = "5"; },
       "stage 2: CoinInSimpleLevel[1] is \"5\""},
      {"no boss quiver", [](json& j) { j["stages"][4].erase("ArrowInBossleLevel"); },
       "stage 4: ArrowInBossleLevel is missing"},
      {"too few ordinary quivers",
       [](json& j) {
         // Both quivers lie within the allowed 4 to 53, so the length of the list is the only
         // thing wrong: 2 entries where stage 5 of the shipped file calls for 8.
         j["stages"][5]["ArrowInSimpleLevel"] = json::array({16, 17});
       },
       "stage 5: ArrowInSimpleLevel has 2 entries; it needs one for each of the 8"},
      {"a pattern that does not exist", [](json& j) { j["stages"][2]["TargetAnim"][0] = 11; },
       "stage 2: TargetAnim[0]"},
      {"a slow pattern after six levels", [](json& j) { j["stages"][1]["TargetAnim"][0] = 3; },
       "stage 1: TargetAnim[0] is 3; it must be a whole number from 4 to 10"},
      {"an unknown obstacle choice",
       [](json& j) { j["stages"][3]["ObstaclessInSimpleLevel"][0] = 4; },
       "stage 3: ObstaclessInSimpleLevel[0]"},
      {"more special levels than slots", [](json& j) { j["stages"][0]["SpecialLevelCount"] = 9; },
       "stage 0: SpecialLevelCount"},
      {"a record that is no record", [](json& j) { j["stages"][2] = 7; },
       "stage 2: the record is not an object"},
      {"no stages", [](json& j) { j["stages"] = json::array(); }, "stages are none"},
      {"stages that are no list", [](json& j) { j["stages"] = "all"; },
       "\"stages\" must be a list of records"},
  };
  for (const Spoil& s : spoils) {
    const auto faults = FaultsOfSpoiled(
        "stages.json", s, [](auto text, auto& found) { scene::ReadStages(text, found); });
    // The first fault is the cause; others may follow from it.
    ASSERT_FALSE(faults.empty()) << s.what;
    // Only the first fault is searched, so a reader that reported a consequence ahead of its cause
    // would fail here.
    EXPECT_NE(faults[0].find(s.fault), std::string::npos) << s.what << ":\n" << Joined(faults);
  }
  // Text that is cut short, has the wrong top-level type or goes on after the closing brace must
  // end up as a fault. An exception leaving ReadStages would fail the test, and the wording is
  // left open.
  for (const char* text : {"", "{", "[]", "null", "{\"stages\": [{}]} trailing"}) {
    std::vector<std::string> faults;
    scene::ReadStages(text, faults);
    EXPECT_FALSE(faults.empty()) << text;
  }
}

// One record more than the art draws: the fault names the file, the record
// and what it lacks, wherever the tables end.
TEST(GameDataTest, ARecordBeyondTheArtIsAFaultNamingTheRecordAndWhatIsNotDrawn) {
  struct Beyond {
    const char* file;
    const char* list;
    int drawn;  // the art's table
    const char* record;
    const char* field;
  };
  // A stage needs an entry in each of these four tables, so the shortest one sets the limit. With
  // 6, 7, 6 and 8 entries, stage 6 would be the first that cannot be drawn.
  const int stageArt = std::min({scene::StageLookSetCount(), art::kBossLookCount,
                                 art::kStageLookCount, scene::BossTurningCount()});
  for (const Beyond& c :
       {Beyond{"stages.json", "stages", stageArt, "stage ", ""},
        Beyond{"catalogue.json", "arrows", art::kArrowTypeCount, "arrow ", "art"},
        Beyond{"catalogue.json", "crossbows", art::kCrossbowCount, "crossbow ", "art"}}) {
    json file = AssetFile(c.file);
    auto& list = file[c.list];
    // Repeats the last record until index c.drawn exists. With 12 entries drawn and 10 records in
    // the file, three copies are added and the last of them is number 12, the first without art.
    while (list.size() <= static_cast<size_t>(c.drawn)) {
      json copy = list.back();
      // A copied key would bring up the fault for one key naming two items, which could come ahead
      // of the one expected here. The list's size grows with each copy, so it makes every new key
      // different.
      if (copy.contains("PlayerPrefId"))
        copy["PlayerPrefId"] = "beyond_" + std::to_string(list.size());
      list.push_back(copy);
    }
    std::vector<std::string> faults;
    if (std::string(c.list) == "stages") {
      scene::ReadStages(file.dump(), faults);
    } else {
      scene::ReadCatalogue(file.dump(), faults);
    }
    // For an arrow table of 12 entries this gives "catalogue.json: arrow 12: art". Indexes count
    // from 0, so the table's size is itself the first index beyond it.
    const std::string record =
        std::string(c.file) + ": " + c.record + std::to_string(c.drawn) + ": " + c.field;
    ASSERT_FALSE(faults.empty()) << c.list;
    EXPECT_NE(faults[0].find(record), std::string::npos) << Joined(faults);
    EXPECT_NE(faults[0].find("is not drawn"), std::string::npos) << Joined(faults);
  }
}

TEST(GameDataTest, ACatalogueTheShopCannotUseIsAFaultNamingTheItemAndTheField) {
  const Spoil spoils[] = {
      {"a crossbow without speed", [](json& j) { j["crossbows"][3].erase("speed"); },
       "catalogue.json: crossbow 3: speed is missing"},
      {"a crossbow of speed 0", [](json& j) { j["crossbows"][3]["speed"] = 0; },
       "crossbow 3: speed is 0; it must be a whole number from 1 to 100"},
      {"a price beyond the purse", [](json& j) { j["arrows"][2]["CoinPrica"] = 1e12; },
       "arrow 2: CoinPrica is 1000000000000.0; it must be a number from 0.0 to 99999999.0"},
      {"a negative price", [](json& j) { j["arrows"][1]["CoinPrica"] = -1; }, "arrow 1: CoinPrica"},
      {"an unlock state of 2", [](json& j) { j["crossbows"][5]["StatePurchase"] = 2; },
       "crossbow 5: StatePurchase"},
      {"an unknown kind", [](json& j) { j["arrows"][4]["kind"] = "Sword"; },
       "arrow 4: kind is \"Sword\""},
      {"a crossbow sold as an arrow", [](json& j) { j["crossbows"][1]["kind"] = "Arrow"; },
       "crossbow 1: kind is \"Arrow\""},
      {"no stored key", [](json& j) { j["arrows"][9].erase("PlayerPrefId"); },
       "arrow 9: PlayerPrefId is missing"},
      {"one key for two items", [](json& j) { j["arrows"][9]["PlayerPrefId"] = "crossbow_2"; },
       "\"crossbow_2\" names two items"},
      {"a locked starting arrow", [](json& j) { j["arrows"][6]["StatePurchase"] = 0; },
       "arrow 6 is locked"},
      {"no starting arrow", [](json& j) { j["arrows"] = json::array(); }, "arrow 6 is missing"},
      {"no crossbows", [](json& j) { j.erase("crossbows"); },
       "\"crossbows\" must be a list of records"},
      // The texts the market shows are read from the same file.
      {"a name that is a number", [](json& j) { j["crossbows"][0]["name"] = 5; },
       "catalogue.json: crossbow 0: name is 5; it must be a record of texts by language (en, de, "
       "es, ru)"},
      {"a translation that is no text", [](json& j) { j["arrows"][3]["description"]["de"] = 5; },
       "arrow 3: description.de is 5; it must be a text"},
      {"no English name", [](json& j) { j["arrows"][0]["name"].erase("en"); },
       "arrow 0: name.en is missing"},
      {"no description", [](json& j) { j["crossbows"][2].erase("description"); },
       "crossbow 2: description is missing"},
      {"a banner text that is a list", [](json& j) { j["notEnoughCoins"] = json::array(); },
       "the shop: notEnoughCoins is a list"},
  };
  for (const Spoil& s : spoils) {
    const auto faults = FaultsOfSpoiled(
        "catalogue.json", s, [](auto text, auto& found) { scene::ReadCatalogue(text, found); });
    ASSERT_GE(faults.size(), 1u) << s.what;
    // Searches all the faults, unlike the stage test, so a row may raise several and the expected
    // one need not come first.
    EXPECT_NE(Joined(faults).find(s.fault), std::string::npos) << s.what << ":\n" << Joined(faults);
  }
}

// The rows store values both as text and as JSON numbers, and both forms are held to the same
// ranges.
TEST(GameDataTest, ASettingOutsideWhatTheGameCanUseIsAFaultNamingTheKeyAndTheRange) {
  const Spoil spoils[] = {
      {"days beyond a number", [](json& j) { j["rate_prompt_days"] = "1e300"; },
       "settings.json: rate_prompt_days must be a whole number from 1 to 365"},
      {"a fraction of a day", [](json& j) { j["rate_prompt_days"] = 2.5; },
       "rate_prompt_days must be a whole number"},
      {"no wait at all", [](json& j) { j["gift_wait_hours"] = "0"; },
       "settings.json: gift_wait_hours must be a number from 0.01 to 168"},
      {"a wait in words", [](json& j) { j["gift_wait_hours"] = "four"; }, "gift_wait_hours"},
      {"an application id out of form", [](json& j) { j["ads_app_id"] = "pub-1~2"; },
       "settings.json: ads_app_id must be an application id of the advertising network"},
      {"a unit id with the application's tilde",
       [](json& j) { j["ads_rewarded_id"] = "ca-app-pub-7402183651920374~3057719264"; },
       "ads_rewarded_id must be a unit id"},
      {"a server that is no address", [](json& j) { j["server_url"] = "spinbolt.example"; },
       "settings.json: server_url must be an http or https address, or empty"},
      {"an address of another scheme", [](json& j) { j["privacy_policy_url"] = "file:///etc"; },
       "privacy_policy_url must be an http or https address"},
      {"a package id of one word", [](json& j) { j["package_id"] = "spinbolt"; }, "package_id"},
      {"an empty leaderboard id", [](json& j) { j["leaderboard_id"] = ""; }, "leaderboard_id"},
      {"an identifier that is a list", [](json& j) { j["ads_banner_id"] = json::array(); },
       "ads_banner_id"},
  };
  for (const Spoil& s : spoils) {
    const auto faults = FaultsOfSpoiled("settings.json", s, scene::CheckSettings);
    // Exactly one fault is allowed: settings are judged one by one, so spoiling one must not bring
    // up complaints about another.
    ASSERT_EQ(faults.size(), 1u) << s.what << ":\n" << Joined(faults);
    EXPECT_NE(faults[0].find(s.fault), std::string::npos) << s.what << ":\n" << faults[0];
    // Stage and catalogue faults quote the offending value, but a settings fault must leave it
    // out. The row that stores 1e300 is the one this bears on.
    EXPECT_EQ(faults[0].find("1e300"), std::string::npos) << "values are never shown";
  }
  std::vector<std::string> faults;
  scene::CheckSettings(AssetFile("settings.json").dump(), faults);
  EXPECT_EQ(Joined(faults), "");
  // The vector is reused without clearing, which works because the line before expects it to be
  // empty. An array is valid JSON, so the fault concerns its type and not its syntax.
  scene::CheckSettings("[]", faults);
  EXPECT_EQ(Joined(faults), "settings.json: not a JSON object\n");
}

// What the game reads is held to the same ranges, even where nothing checked the file.
TEST(GameDataTest, ANumberSettingOutsideItsRangeReadsAsItsFirstValue) {
  engine::Log::SetEchoToStderr(false);
  struct Case {
    const char* stored;
    double read;
  };
  // The upper end, 365, is still accepted. Anything refused reads as 3 and is not moved to the
  // nearest allowed value: 0 does not become 1, and 2.5 is not rounded.
  for (const Case& c : {Case{"7", 7}, Case{"365", 365}, Case{"1e300", 3}, Case{"0", 3},
                        Case{"2.5", 3}, Case{"-4", 3}, Case{"soon", 3}}) {
    // Starts from empty settings each time, so the overridden key is the only one set.
    engine::Settings settings;
    settings.Override(scene::kRatePromptDays.key, c.stored);
    engine::Platform::SetSettings(settings);
    EXPECT_DOUBLE_EQ(scene::ReadSetting(scene::kRatePromptDays), c.read) << c.stored;
  }
  engine::Platform::SetSettings(engine::Settings{});
  EXPECT_DOUBLE_EQ(scene::ReadSetting(scene::kGiftWaitHours), 4) << "missing";
  // Loads the real settings again, since the empty ones set above would otherwise stay in place
  // for whatever runs next in this process.
  engine::Platform::SetSettings(engine::Settings::LoadResource());
  engine::Log::SetEchoToStderr(true);
}

// The check the game makes before it starts, on the files where it reads them.
TEST(GameDataTest, AMissingOrDamagedFileStopsTheStart) {
  // The process id keeps test processes running side by side out of each other's files; clearing
  // the directory first removes what an earlier run with the same id may have left.
  const auto dir =
      std::filesystem::temp_directory_path() / ("spinbolt-gamedata-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The stage file is left out on purpose, so the first check below meets a directory where only
  // that file is missing.
  for (const char* file : {"catalogue.json", "settings.json"})
    std::filesystem::copy(std::filesystem::path(SPINBOLT_SOURCE_ASSETS) / file, dir);
  engine::Log::SetEchoToStderr(false);
  engine::SetAssetsDir(dir);
  EXPECT_FALSE(scene::GameDataIsSound()) << "no stages.json";
  EXPECT_TRUE(scene::LoadStages().empty());
  engine::WriteTextFile(dir / "stages.json", AssetFile("stages.json").dump());
  // The sound state has to be seen once, or the refusals that follow could come from something
  // else in the directory.
  EXPECT_TRUE(scene::GameDataIsSound());
  engine::WriteTextFile(dir / "stages.json", "");
  EXPECT_FALSE(scene::GameDataIsSound()) << "an empty stages.json";
  // Mended before the settings are spoiled; otherwise the empty stage file would go on failing the
  // check and hide whether the settings are looked at.
  engine::WriteTextFile(dir / "stages.json", AssetFile("stages.json").dump());
  json settings = AssetFile("settings.json");
  settings["rate_prompt_days"] = "1e300";
  engine::WriteTextFile(dir / "settings.json", settings.dump());
  EXPECT_FALSE(scene::GameDataIsSound()) << "a setting out of its range";
  std::filesystem::remove(dir / "settings.json");
  EXPECT_FALSE(scene::GameDataIsSound()) << "no settings.json";
  // The override is dropped before the directory is deleted, so the asset path never points at a
  // directory that is gone.
  engine::SetAssetsDir({});
  engine::Log::SetEchoToStderr(true);
  std::filesystem::remove_all(dir);
}

}  // namespace
