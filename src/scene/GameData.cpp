/*
 * Turns the texts of stages.json and catalogue.json into stages and shop items, checking them on
 * the way. ReadStages and ReadCatalogue collect faults in a DataFileReader and add them to the
 * caller's list, and still return what they read, so a result may be used only when that list is
 * empty. GameDataIsSound runs the checks for their faults alone; LoadStages and LoadCatalogue read
 * the files again and hand out data only when there is no fault.
 */
#include "scene/GameData.h"

#include <optional>
#include <set>

#include "common/Languages.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "progress/PlayerStats.h"
#include "progress/ShopController.h"
#include "scene/DataFileReader.h"
#include "scene/GameSettings.h"
#include "scene/StageLooks.h"
#include "scene/TurningPatterns.h"
#include "scene/art/Arrows.h"
#include "scene/art/Crossbows.h"
#include "scene/art/Stages.h"
#include "scene/art/Targets.h"
#include "scene/ui/MarketCatalogue.h"
#include "services/RunRecording.h"

namespace scene {

namespace {

// What the game can use. The flow takes 3 from every ordinary level's arrow
// and coin counts (GameController::minusArrowsinEachLevel).
constexpr int kTaken = 3;
constexpr int kMostArrows = 50;  // in one quiver
constexpr int kMostCoins = 10;   // on one target
constexpr int kMostOrdinaryLevels = 20;
// Turning patterns are the states "1" to "9"; a level draws below its bound.
constexpr int kHighestPatternBound = 10;
// From the seventh level on the lowest pattern drawn is "3".
constexpr int kLowestLaterPatternBound = 4;
constexpr int kHighestObstacleChoice = 3;
constexpr int kHighestSpeed = 100;

// A missing file becomes a fault here and an empty optional for the caller, which then skips the
// reading.
std::optional<std::string> Resource(const char* name, std::vector<std::string>& faults) {
  auto text = engine::LoadTextResource(name);
  if (!text) faults.push_back(std::string(name) + ".json is missing");
  return text;
}

void Report(const std::vector<std::string>& faults) {
  for (const auto& fault : faults) engine::Log::Error("game data: " + fault);
}

// What the game draws for each stage and item: a record beyond a table is a
// fault naming the table, never a look borrowed from another record.
struct ArtTable {
  const char* field;
  int count;
  const char* what;
};

void CheckArt(DataFileReader& reader, size_t index, std::initializer_list<ArtTable> tables) {
  for (const ArtTable& table : tables) {
    // Records are matched to art by position. With a count of 6, index 5 passes and index 6 is a
    // fault whose message gives the range 0 to 5.
    if (index < static_cast<size_t>(table.count)) continue;
    reader.Fault(table.field, "is not drawn: the game has " + std::to_string(table.count) + " " +
                                  table.what + " (" + table.field + " 0 to " +
                                  std::to_string(table.count - 1) + ")");
  }
}

void CheckStageArt(DataFileReader& reader, size_t stage) {
  CheckArt(reader, stage,
           {{"stage looks", StageLookSetCount(), "stages' sets of looks"},
            {"boss look", art::kBossLookCount, "bosses"},
            {"boss turning", BossTurningCount(), "boss turnings"},
            {"backdrop", art::kStageLookCount, "stage backdrops"}});
}

// Returns a stage even when the record is faulty, so the list keeps its positions; the faults in
// the reader tell that it is unusable.
LevelPreference ReadStage(DataFileReader& reader, const nlohmann::json& record, size_t index) {
  LevelPreference stage;
  reader.Record("stage " + std::to_string(index));
  if (!record.is_object()) {
    reader.Fault("the record", "is not an object");
    return stage;
  }
  reader.Int(record, "SimpleLevelCount", 0, kMostOrdinaryLevels, stage.SimpleLevelCount);
  reader.Int(record, "ArrowInBossleLevel", 1, kMostArrows, stage.ArrowInBossleLevel);
  // Later stages need a bound of at least 4: a draw that starts at 3 and stays below the bound
  // would have nothing to pick with a bound of 3.
  const int lowestBound = index == 0 ? 1 : kLowestLaterPatternBound;
  reader.Ints(record, "TargetAnim", lowestBound, kHighestPatternBound, stage.TargetAnim);
  // The file holds the counts before the flow takes its 3: 4 to 53 here leave 1 to 50 arrows in
  // play, so a level cannot begin with an empty quiver.
  reader.Ints(record, "ArrowInSimpleLevel", kTaken + 1, kTaken + kMostArrows,
              stage.ArrowInSimpleLevel);
  // In the same way 3 to 13 leave 0 to 10 coins; a level without coins is allowed.
  reader.Ints(record, "CoinInSimpleLevel", kTaken, kTaken + kMostCoins, stage.CoinInSimpleLevel);
  reader.Ints(record, "ObstaclessInSimpleLevel", 0, kHighestObstacleChoice,
              stage.ObstaclessInSimpleLevel);
  reader.Ints(record, "TargetTypes", 0, 1, stage.TargetTypes);
  // SimpleLevelCount is the upper limit of this field and the next, so it has to be read before
  // them.
  reader.Int(record, "SpecialLevelCount", 0, stage.SimpleLevelCount, stage.SpecialLevelCount);
  reader.Int(record, "SpLevelShowdCount", 0, stage.SimpleLevelCount, stage.SpLevelShowdCount);
  // The range allowed above begins at 1, so a count of 0 means that no usable number was given.
  if (stage.ArrowInBossleLevel == 0) reader.Fault("ArrowInBossleLevel", "is missing");
  const std::pair<const char*, const std::vector<int>*> lists[] = {
      {"TargetAnim", &stage.TargetAnim},
      {"ArrowInSimpleLevel", &stage.ArrowInSimpleLevel},
      {"CoinInSimpleLevel", &stage.CoinInSimpleLevel},
      {"ObstaclessInSimpleLevel", &stage.ObstaclessInSimpleLevel},
      {"TargetTypes", &stage.TargetTypes},
  };
  // Each list needs an entry for each ordinary level. For 6 levels, a list of 5 is a fault, while
  // one of 7 passes and its last entry is spare.
  for (const auto& [field, values] : lists) {
    if (values->size() < static_cast<size_t>(stage.SimpleLevelCount)) {
      reader.Fault(field, "has " + std::to_string(values->size()) +
                              " entries; it needs one for each of the " +
                              std::to_string(stage.SimpleLevelCount) + " ordinary levels");
    }
  }
  return stage;
}

// `speed` and `speedInShop` are written for crossbows only. The caller passes them in as 0, which
// is how a missing speed is noticed.
PurchaseElement ReadItem(DataFileReader& reader, const nlohmann::json& record, bool crossbow,
                         int& speed, int& speedInShop) {
  PurchaseElement item;
  item.kind = crossbow ? PurchaseType::Crossbow : PurchaseType::Arrow;
  if (!record.is_object()) {
    reader.Fault("the record", "is not an object");
    return item;
  }
  reader.Text(record, "PlayerPrefId", item.PlayerPrefId);
  if (item.PlayerPrefId.empty()) reader.Fault("PlayerPrefId", "is missing");
  reader.Int(record, "StatePurchase", 0, 1, item.StatePurchase);
  reader.Number(record, "CoinPrica", 0, PlayerStats::kMaxCoins, item.CoinPrica);
  // Starts as the plain kind of the list being read, which passes the tests below unless the
  // record puts another word in its place.
  std::string kind = crossbow ? "Crossbow" : "Arrow";
  reader.Text(record, "kind", kind);
  if (crossbow && kind != "Crossbow") {
    reader.Fault("kind", "is " + engine::Log::Quoted(kind) + "; a crossbow's kind is \"Crossbow\"");
  } else if (!crossbow && kind != "Arrow" && kind != "PaydArrow") {
    reader.Fault("kind", "is " + engine::Log::Quoted(kind) +
                             "; an arrow's kind is \"Arrow\" or \"PaydArrow\"");
  }
  if (kind == "PaydArrow") item.kind = PurchaseType::PaydArrow;
  // Read by the market's detail panel (MarketCatalogue.h).
  reader.Texts(record, "name", LanguageCodes());
  reader.Texts(record, "description", LanguageCodes());
  if (crossbow) {
    reader.Int(record, "speed", 1, kHighestSpeed, speed);
    // Only `speed` is tested for 0: its range begins at 1, while 0 is an allowed value of
    // speedInShop.
    if (speed == 0) reader.Fault("speed", "is missing");
    reader.Int(record, "speedInShop", 0, kHighestSpeed, speedInShop);
  }
  return item;
}

}  // namespace

std::vector<LevelPreference> ReadStages(std::string_view text, std::vector<std::string>& faults) {
  DataFileReader reader("stages.json");
  std::vector<LevelPreference> stages;
  if (const auto json = reader.Parse(text)) {
    const auto records = reader.Records(*json, "stages");
    for (size_t i = 0; i < records.size(); ++i) {
      stages.push_back(ReadStage(reader, records[i], i));
      // Comes after ReadStage, which names the record that these faults are reported under.
      CheckStageArt(reader, i);
    }
    if (records.empty()) {
      reader.Record("the run");
      reader.Fault("stages", "are none; a run needs at least one");
    }
  }
  // Outside the parse test, so that what the reader noted about a text it could not parse is
  // passed on too.
  faults.insert(faults.end(), reader.faults().begin(), reader.faults().end());
  return stages;
}

Catalogue ReadCatalogue(std::string_view text, std::vector<std::string>& faults) {
  DataFileReader reader("catalogue.json");
  Catalogue catalogue;
  if (const auto json = reader.Parse(text)) {
    const auto crossbows = reader.Records(*json, "crossbows");
    for (size_t i = 0; i < crossbows.size(); ++i) {
      reader.Record("crossbow " + std::to_string(i));
      int speed = 0, speedInShop = 0;
      catalogue.crossbows.push_back(ReadItem(reader, crossbows[i], true, speed, speedInShop));
      CheckArt(reader, i, {{"art", art::kCrossbowCount, "crossbows"}});
      // Both speeds are added even for a faulty crossbow, so that entry i of each table belongs to
      // crossbow i.
      catalogue.speeds.push_back(speed);
      catalogue.speedsInShop.push_back(speedInShop);
    }
    const auto arrows = reader.Records(*json, "arrows");
    for (size_t i = 0; i < arrows.size(); ++i) {
      reader.Record("arrow " + std::to_string(i));
      // ReadItem leaves the speeds of an arrow alone, so one variable can stand in for both.
      int unused = 0;
      catalogue.arrows.push_back(ReadItem(reader, arrows[i], false, unused, unused));
      CheckArt(reader, i, {{"art", art::kArrowTypeCount, "arrows"}});
    }
    reader.Record("the shop");
    reader.Texts(*json, "notEnoughCoins", LanguageCodes());
    auto starting = [&](const std::vector<PurchaseElement>& items, int index,
                        const std::string& what) {
      // The size is tested first, so the element is read only when it exists. An index equal to
      // the size is already missing.
      if (static_cast<size_t>(index) >= items.size()) {
        reader.Fault(what, "is missing: the player starts with it");
      } else if (items[static_cast<size_t>(index)].StatePurchase != 1) {
        reader.Fault(what, "is locked; the player starts with it");
      }
    };
    starting(catalogue.crossbows, PlayerStats::kStartingCrossbow,
             "crossbow " + std::to_string(PlayerStats::kStartingCrossbow));
    starting(catalogue.arrows, PlayerStats::kStartingArrow,
             "arrow " + std::to_string(PlayerStats::kStartingArrow));
    // One set serves both lists, so a crossbow and an arrow may not share a key either. Empty keys
    // are passed over, since ReadItem has already reported them; the second item with a key is the
    // one that raises the fault, as insert then adds nothing.
    std::set<std::string> keys;
    for (const auto* items : {&catalogue.crossbows, &catalogue.arrows}) {
      for (const auto& item : *items) {
        if (!item.PlayerPrefId.empty() && !keys.insert(item.PlayerPrefId).second) {
          reader.Fault("PlayerPrefId", engine::Log::Quoted(item.PlayerPrefId) +
                                           " names two items; each needs its own stored key");
        }
      }
    }
  }
  faults.insert(faults.end(), reader.faults().begin(), reader.faults().end());
  return catalogue;
}

// Goes on to the next file after a fault, so that a single start logs the faults of all three.
bool GameDataIsSound() {
  std::vector<std::string> faults;
  if (const auto text = Resource("stages", faults)) ReadStages(*text, faults);
  if (const auto text = Resource("catalogue", faults)) ReadCatalogue(*text, faults);
  if (const auto text = Resource("settings", faults)) CheckSettings(*text, faults);
  Report(faults);
  if (!faults.empty()) engine::Log::Error("game data: the game cannot start with these files");
  return faults.empty();
}

std::string PlayDataHash() {
  const auto stages = engine::LoadTextResource("stages");
  const auto catalogue = engine::LoadTextResource("catalogue");
  // A missing file counts as empty text. The settings are not part of the hash, so changing them
  // leaves it the same.
  return run_recording::HashOf({stages.value_or(""), catalogue.value_or("")});
}

std::vector<LevelPreference> LoadStages() {
  std::vector<std::string> faults;
  const auto text = Resource("stages", faults);
  auto stages = text ? ReadStages(*text, faults) : std::vector<LevelPreference>{};
  Report(faults);
  // One fault anywhere empties the whole list, so a caller never gets a run with only some stages
  // usable.
  return faults.empty() ? stages : std::vector<LevelPreference>{};
}

void LoadCatalogue(ShopController& shop) {
  std::vector<std::string> faults;
  const auto text = Resource("catalogue", faults);
  Catalogue catalogue = text ? ReadCatalogue(*text, faults) : Catalogue{};
  Report(faults);
  // Leaves before the shop is touched, so it is filled completely or not at all.
  if (!faults.empty()) return;
  // Adds to what the shop already holds: a second call would list each item twice. The speed
  // tables match the crossbows by position, so the lists must be filled together.
  auto append = [](auto& to, auto& from) { to.insert(to.end(), from.begin(), from.end()); };
  append(shop.CrossBows, catalogue.crossbows);
  append(shop.Arrows, catalogue.arrows);
  append(shop.CrossbowsSpeed, catalogue.speeds);
  append(shop.CrossbowsSpeedInShop, catalogue.speedsInShop);
}

}  // namespace scene
