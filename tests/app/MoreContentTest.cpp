// Content added as data: a fifth language is a row and a column of
// assets/Lang.json and plays as the others do; a seventh stage or a
// thirteenth arrow added to the data alone is refused at start, naming the
// art it still lacks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/HeadlessGame.h"
#include "common/Languages.h"
#include "common/SingletonObj.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "game/GameFixture.h"
#include "scene/GameData.h"
#include "scene/art/Arrows.h"
#include "scene/art/Targets.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A copy of the game's assets that a test changes.
class MoreContent : public ::testing::Test {
 protected:
  // Clears what an earlier run may have left under the same name, then copies. The copy has to
  // come before SetAssetsDir, since AssetsDir() is its source.
  MoreContent() {
    fs::remove_all(dir);
    fs::copy(engine::AssetsDir(), dir, fs::copy_options::recursive);
    engine::SetAssetsDir(dir);
  }
  // Lets go of the copy before deleting it. A game made in the test body is already destroyed by
  // then, because locals end before the fixture does.
  ~MoreContent() override {
    engine::SetAssetsDir({});
    fs::remove_all(dir);
  }
  // The file must exist in the copy; malformed JSON throws and so fails the test.
  json Read(const char* file) const { return json::parse(*engine::ReadTextFile(dir / file)); }
  void Write(const char* file, const json& content) const {
    engine::WriteTextFile(dir / file, content.dump(2));
  }

  // The process id and the test's name keep tests running side by side out of each other's copy.
  // As a member initializer this is ready before the constructor's body uses it.
  const fs::path dir =
      fs::temp_directory_path() / ("spinbolt-more-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// The mark makes a translated text differ from its English source, so "Play" becomes "[fr] Play"
// and a label that fell back to English is caught.
std::string InFrench(const std::string& english) {
  return "[fr] " + english;
}

TEST_F(MoreContent, AFifthLanguageIsARowAndAColumnAndALevelPlaysInIt) {
  json lang = Read("Lang.json");
  // The two keys serve different files: "fra" names the column in each record of Texts, while "fr"
  // names the entry in the catalogue's names and descriptions.
  lang["Languages"].push_back({{"code", "fr"},
                               {"column", "fra"},
                               {"name", "Français"},
                               {"hint", "Choisis la langue que tu lis le mieux"}});
  for (auto& record : lang["Texts"]) record["fra"] = InFrench(record["eng"]);
  Write("Lang.json", lang);
  json catalogue = Read("catalogue.json");
  for (const char* list : {"crossbows", "arrows"}) {
    for (auto& item : catalogue[list]) {
      item["name"]["fr"] = InFrench(item["name"]["en"]);
      item["description"]["fr"] = InFrench(item["description"]["en"]);
    }
  }
  catalogue["notEnoughCoins"]["fr"] = InFrench(catalogue["notEnoughCoins"]["en"]);
  Write("catalogue.json", catalogue);
  ASSERT_TRUE(scene::GameDataIsSound());
  // Languages are numbered by their row, so the one just appended has the last index: with five
  // rows it is 4.
  const int french = static_cast<int>(lang["Languages"].size()) - 1;

  HeadlessGame game("fr", 5, true);
  game.Run(1);
  EXPECT_EQ(LanguageCount(), french + 1);
  // No language was stored before this start, so the index comes from the device's language, "fr".
  EXPECT_EQ(engine::Platform::prefs().GetInt("CurrLanguage"), french);
  auto play = game.scene().Find("PlayButtonLabel", true);
  ASSERT_TRUE(play);
  EXPECT_EQ(play->GetComponent<engine::UIText>()->text, InFrench("Play"));
  ASSERT_EQ(game.Press("SettingsButton"), "");
  game.Run(1);
  auto hint = game.scene().Find("LanguageHint", true);
  ASSERT_TRUE(hint);
  // The hint is read from the language's own row, not from Texts, and so carries no "[fr]" mark.
  EXPECT_EQ(hint->GetComponent<engine::UIText>()->text, "Choisis la langue que tu lis le mieux");
  auto chooser = game.scene().Find("LanguageDropdown", true);
  ASSERT_TRUE(chooser);
  EXPECT_EQ(chooser->GetComponent<engine::Dropdown>()->options.back(), "Français");

  ASSERT_EQ(game.Press("SettingsBackButton"), "");
  game.Run(1);
  ASSERT_EQ(game.Press("PlayButton"), "");
  game.session().SetAutoplay(true);
  GameController& flow = *SingletonObj<GameController>::Instance();
  // Stops at the first level won, or gives up after 60 seconds of game time.
  for (int second = 0; second < 60 && flow.countLevel < 1; ++second) game.Run(1);
  EXPECT_GE(flow.countLevel, 1) << "the built-in player wins a level in the fifth language";
}

// One way of adding too much. `add` is a plain function pointer, so the lambdas given for it
// cannot capture; they get both files' content and change the one they need.
struct Beyond {
  const char* what;
  void (*add)(json& stages, json& catalogue);
  const char* fault;  // part of the line that names the file, the record and the art
};

TEST_F(MoreContent, ARecordAddedBeyondTheArtStopsTheStartNamingWhatIsNotDrawn) {
  const Beyond cases[] = {
      {"a seventh stage",
       [](json& stages, json&) {
         // Repeats the last stage until there is exactly one more than there are boss looks: a
         // count of 6 would end at 7 stages. Tied to the constant, the case still goes one too far
         // when art is added.
         while (stages["stages"].size() <= size_t(art::kBossLookCount)) {
           stages["stages"].push_back(stages["stages"].back());
         }
       },
       "stages.json: stage "},
      {"a thirteenth arrow",
       [](json&, json& catalogue) {
         while (catalogue["arrows"].size() <= size_t(art::kArrowTypeCount)) {
           json arrow = catalogue["arrows"].back();
           // The copy would otherwise share its source's id. The suffix is the size before the
           // push, so the one added to twelve arrows is "arrow_more_12".
           arrow["PlayerPrefId"] = "arrow_more_" + std::to_string(catalogue["arrows"].size());
           catalogue["arrows"].push_back(arrow);
         }
       },
       "catalogue.json: arrow "},
  };
  // Kept unchanged: each case starts from fresh copies and writes both files, which also undoes
  // what the case before it wrote.
  const json stages = Read("stages.json"), catalogue = Read("catalogue.json");
  for (const Beyond& c : cases) {
    json moreStages = stages, moreItems = catalogue;
    c.add(moreStages, moreItems);
    Write("stages.json", moreStages);
    Write("catalogue.json", moreItems);
    // Made anew for each case, so a line logged for the stage cannot satisfy the check for the
    // arrow.
    testing_world::LogCapture log;
    EXPECT_FALSE(scene::GameDataIsSound()) << c.what;
    // Both parts must stand in the same line; a complaint about that record for some other reason
    // does not count.
    const bool named = std::any_of(log.lines.begin(), log.lines.end(), [&](const std::string& l) {
      return l.find(c.fault) != std::string::npos && l.find("is not drawn") != std::string::npos;
    });
    EXPECT_TRUE(named) << c.what;
    EXPECT_FALSE(ChooseScene(AppOptions{})) << c.what << ": the game must not start";
  }
}

}  // namespace
}  // namespace app
