// The views made after the interface (the advertisements, the leaderboard)
// and the tap hint say what the language table says, in the player's
// language, and follow a change of language while they show.
#include "InterfaceFixture.h"
#include "engine/platform/JsonMapping.h"
#include "engine/platform/Resources.h"
#include "scene/ServiceScene.h"
#include "services/LeaderboardView.h"
#include "services/StandInAdNetwork.h"
#include "services/StandInSocialService.h"
#include "ui/AnimText.h"

namespace interface_test {
namespace {

// Both the dropdown value for Choose and the index into Record's list, which runs eng, geu, esp,
// ru, so ru is at 3.
constexpr int kRussian = 3;

class TranslatedViews : public InterfaceWorld {
 protected:
  TranslatedViews() {
    Build();
    {
      engine::Scene::BuildScope scope(scene);
      BuildServices(scene, game);
    }
    Frame();
    auto text = engine::LoadTextResource("Lang");
    // When loading or parsing yields nothing the table stays empty, and the first Record call then
    // fails the test by naming the key it wanted.
    table = engine::FromJson<DataLang>(text.value_or("")).value_or(DataLang{});
  }
  // The text of record `key` in language `g`, from assets/Lang.json.
  std::string Record(const std::string& key, int g) const {
    for (const DataObject& r : table.Texts) {
      // The list must keep the dropdown's order; at() throws for a g outside 0 to 3.
      if (r.Name == key) return std::vector<std::string>{r.eng, r.geu, r.esp, r.ru}.at(g);
    }
    // ADD_FAILURE does not stop the test, so an empty text is returned for the comparison to go on
    // with.
    ADD_FAILURE() << "no record " << key;
    return {};
  }
  void Choose(int language) {
    parts.languageDropdown->SetValue(language);
    Frame();
  }
  DataLang table;
};

TEST_F(TranslatedViews, TheBannerSpeaksTheNewLanguageWhileItShows) {
  Run(1);  // the banner loads
  ASSERT_TRUE(scene.Find("AdBanner"));
  EXPECT_EQ(TextOf("AdBannerHeadline"), Record("AdHeadline", 0));
  // The banner is already up here, so a view that read the table only when it was made would fail
  // below.
  Choose(kRussian);
  for (const auto& [shown, key] :
       {std::pair{"AdBannerHeadline", "AdHeadline"}, std::pair{"AdBannerByline", "AdByline"},
        std::pair{"AdBannerActionLabel", "AdAction"}, std::pair{"AdBadgeText", "AdBadge"}}) {
    EXPECT_EQ(TextOf(shown), Record(key, kRussian)) << shown;
  }
}

TEST_F(TranslatedViews, TheRewardedAdvertisementCountsDownInThePlayersLanguage) {
  Choose(1);
  Run(1);
  Press("CoinsForAdButton");
  Run(0.5);
  EXPECT_EQ(TextOf("AdHeadline"), Record("AdRewardedHeadline", 1));
  EXPECT_EQ(TextOf("AdEarlyCloseHint"), Record("AdEarlyCloseHint", 1));
  const std::string format = Record("AdCountdown", 1);
  // Without the placeholder find gives npos, and npos + 3 wraps round to 2, so the expected text
  // below would be nonsense. With it, a format "a {0} b" becomes "a 5 b": half a second into the 5
  // s advertisement the countdown still reads 5.
  ASSERT_NE(format.find("{0}"), std::string::npos);
  EXPECT_EQ(TextOf("AdCountdown"),
            format.substr(0, format.find("{0}")) + "5" + format.substr(format.find("{0}") + 3));
}

TEST_F(TranslatedViews, TheLeaderboardShowsThePlayersLanguage) {
  Choose(kRussian);
  Press("LeaderboardButton");
  Run(0.5);
  auto social = scene.FindObjectOfType<StandInSocialService>();
  ASSERT_TRUE(social && social->view && social->view->isOpen());
  LeaderboardView& view = *social->view;
  EXPECT_EQ(TextOf("LeaderboardTitle"), Record("LeaderboardTitle", kRussian));
  EXPECT_EQ(view.note->text, Record("LeaderboardNoScore", kRussian));
  EXPECT_EQ(TextOf("LeaderboardCloseButtonLabel"), Record("LeaderboardClose", kRussian));
  EXPECT_EQ(view.lines.you->text, Record("LeaderboardYou", kRussian));
}

TEST_F(TranslatedViews, TheTapHintPulsesBetweenItsLinesAndFollowsTheLanguage) {
  Press("PlayButton");
  Run(0.3);
  auto* cycle = scene.Find("TapHintText")->GetComponent<AnimText>();
  ASSERT_TRUE(cycle);
  EXPECT_EQ(cycle->TextStates,
            (std::vector<std::string>{Record("TapHint", 0), Record("TapHintCall", 0)}));
  // The component was fetched before the change, so its own TextStates must be rewritten, in the
  // same order.
  Choose(2);
  EXPECT_EQ(cycle->TextStates,
            (std::vector<std::string>{Record("TapHint", 2), Record("TapHintCall", 2)}));
}

}  // namespace
}  // namespace interface_test
