// The market screen over the real catalogue: its texts in four languages,
// and every button of the page pressed like a finger.
#include <gtest/gtest.h>

#include "common/Languages.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "progress/DetailPanelController.h"
#include "progress/NotEnoughtCoinBanner.h"
#include "progress/PlayerStats.h"
#include "progress/ShopController.h"
#include "scene/GameData.h"
#include "scene/ui/Interface.h"
#include "scene/ui/MarketCatalogue.h"
#include "scene/ui/RendererMeasure.h"
#include "ui/SoundController.h"
#include "ui/UIController.h"
#include "ui/UIControllerHelper.h"
#include "ui/UIManagerLang.h"

namespace {

TEST(ShopCatalogue, EveryItemHasANameAndAStoryInEveryLanguage) {
  const market::CatalogueTexts texts = market::LoadCatalogueTexts();
  std::vector<std::string> faults;
  const scene::Catalogue items =
      scene::ReadCatalogue(engine::LoadTextResource("catalogue").value_or(""), faults);
  // Stops on a faulty catalogue, since the counts below are compared with its items. The
  // comparison prints the faults when it fails.
  ASSERT_EQ(faults, std::vector<std::string>{});
  ASSERT_EQ(texts.crossbows.size(), items.crossbows.size());
  ASSERT_EQ(texts.arrows.size(), items.arrows.size());
  const size_t languages = Languages().size();
  for (const auto* list : {&texts.crossbows, &texts.arrows}) {
    for (const Detail& item : *list) {
      // The loops below index both lists by language, so a wrong length has to end the test here.
      ASSERT_EQ(item.Name.size(), languages);
      ASSERT_EQ(item.Description.size(), languages);
      for (size_t g = 0; g < languages; ++g) {
        EXPECT_FALSE(item.Name[g].empty()) << item.Name[0] << " " << g;
        EXPECT_FALSE(item.Description[g].empty()) << item.Name[0] << " " << g;
      }
      // A missing translation is filled with the English text, so equality with entry 0 gives it
      // away. Only the stories are compared, since a name may rightly be the same in two
      // languages.
      for (size_t g = 1; g < languages; ++g) {
        EXPECT_NE(item.Description[g], item.Description[0])
            << item.Name[0] << " is untranslated into " << Languages()[g].name;
      }
    }
  }
  ASSERT_EQ(texts.notEnoughCoins.size(), languages);
  for (const auto& banner : texts.notEnoughCoins) {
    // The banner puts the number of missing coins in place of {0}; a translation without it could
    // not tell the amount.
    EXPECT_NE(banner.text.find("{0}"), std::string::npos) << banner.lang;
  }
}

TEST(ShopCatalogue, AMissingTranslationFallsBackToEnglishAndBadTextGivesNothing) {
  const auto texts = market::ParseCatalogueTexts(
      R"({"arrows": [{"name": {"en": "Classic", "de": "Klassiker"}}], "notEnoughCoins": {"en": "{0}!"}})");
  ASSERT_EQ(texts.arrows.size(), 1u);
  // Entries follow the language order, English first and German second. The other two have no name
  // of their own and take the English one.
  EXPECT_EQ(texts.arrows[0].Name,
            (std::vector<std::string>{"Classic", "Klassiker", "Classic", "Classic"}));
  EXPECT_EQ(texts.notEnoughCoins.at(3).text, "{0}!");
  // A number where a list belongs gives an empty list rather than an exception.
  EXPECT_TRUE(market::ParseCatalogueTexts("{\"arrows\": 3}").arrows.empty());
}

// The whole interface over the real catalogue, in one scene with its services. Tests act through
// button names and read back which objects are active and what their labels say, so they depend on
// the names BuildInterface gives. The language is a constructor argument because it has to be
// known before the interface is built.
class MarketWorld : public ::testing::Test {
 protected:
  explicit MarketWorld(const std::string& language = "en") {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Platform::prefs().SetInt("plPref_AcceptPrivacy", 1);  // consent given earlier
    auto device = std::make_unique<engine::HeadlessDevice>([](const std::string&) { return true; });
    // Set while the device is still held here; the next line hands over its ownership.
    device->SetLanguageOverride(language);
    engine::Platform::SetDevice(std::move(device));
    engine::Scene::BuildScope scope(scene);
    auto services = scene.CreateObject("Services");
    stats = services->AddComponent<PlayerStats>().ref<PlayerStats>();
    auto& s = services->AddComponent<ShopController>();
    // The catalogue goes in before BuildInterface, which makes the panels and buttons the tests
    // look for.
    scene::LoadCatalogue(s);
    shop = s.ref<ShopController>();
    auto sound = services->AddComponent<SoundController>().ref<SoundController>();
    auto lang = services->AddComponent<UIManagerLang>().ref<UIManagerLang>();
    auto game = scene.CreateObject("Game")->AddComponent<GameController>().ref<GameController>();
    parts = BuildInterface(scene, InterfaceLinks{game, stats, sound, lang, {5, 6, 7, 7, 8, 8}, {}});
  }
  ~MarketWorld() override { engine::Platform::SetDevice(nullptr); }

  void Run(double seconds) {
    // Steps of 0.01 s, so Run(0.3) is 30 frames. Anything below a hundredth of a second is
    // dropped.
    for (int i = 0; i < static_cast<int>(seconds * 100); ++i) scene.Frame(0.01);
  }
  void Press(const std::string& name) {
    // PressButton returns an empty string on success; otherwise the text it returns shows up in
    // the failure. The callback lets frames pass during the press. A failed ASSERT leaves only
    // this helper, so the test body carries on after it.
    ASSERT_EQ(engine::PressButton(scene, name, [this] { scene.Frame(0.01); }), "") << name;
    Run(0.3);
  }
  // Brings a panel of a row to the middle of its view, as a snap would.
  void ScrollTo(const std::string& row, const std::string& panel) {
    auto* scroll = scene.Find(row)->GetComponent<engine::ScrollRect>();
    // Stopped first, so that speed left from an earlier move cannot carry the row off the position
    // set next.
    scroll->StopMovement();
    // The content moves opposite to the panel's place in it: a panel at x = 600 needs the content
    // at -600 to come to the middle.
    scroll->content->SetAnchoredPosition({-scene.Find(panel)->transform().localPosition.x, 0});
    Run(0.1);
  }
  bool Active(const std::string& name) const {
    auto object = scene.Find(name, true);
    // An unknown name counts as not active, so a check for false passes for a misspelt name too.
    return object && object->activeInHierarchy();
  }
  std::string TextOf(const std::string& name) const {
    // The object must exist and carry a UIText, as neither is checked here.
    return scene.Find(name, true)->GetComponent<engine::UIText>()->text;
  }
  void OpenMarket() {
    // Some frames go by first so the freshly built interface has run before the market is shown,
    // and more follow for the market to open.
    Run(0.1);
    parts.helper->ShowMarket();
    Run(0.3);
  }

  engine::Scene scene{5};
  engine::Ref<PlayerStats> stats;
  engine::Ref<ShopController> shop;
  InterfaceParts parts;
};

TEST_F(MarketWorld, TheTabsShowOneCatalogueAtATime) {
  OpenMarket();
  EXPECT_TRUE(Active("CrossbowPage"));
  EXPECT_FALSE(Active("ArrowPage"));
  Press("ArrowsTabButton");
  EXPECT_TRUE(Active("ArrowPage"));
  EXPECT_FALSE(Active("CrossbowPage"));
  // Positions are counted from one, so the row starts on arrow 0 as \"1/12\".
  EXPECT_EQ(TextOf("ArrowPosition"), "1/" + std::to_string(shop->Arrows.size()));
  Press("CrossbowsTabButton");
  EXPECT_TRUE(Active("CrossbowPage"));
}

TEST_F(MarketWorld, ACrossbowIsChosenLookedAtTakenAndPutBack) {
  OpenMarket();
  // The panel is brought to the middle before its button is pressed, as a player would scroll to
  // it.
  ScrollTo("CrossbowRow", "CrossbowPanel1");
  Press("CrossbowItem1");
  EXPECT_EQ(shop->selectedCrossbow, 1);
  EXPECT_EQ(TextOf("CrossbowPosition"), "2/12");
  EXPECT_EQ(TextOf("SpeedLbl"), std::to_string(shop->CrossbowsSpeedInShop[1]));
  Press("ShowDetailCrossbowButton");
  EXPECT_TRUE(Active("DetailPanel"));
  EXPECT_EQ(TextOf("DetailName"), "Ironbound");
  EXPECT_TRUE(Active("DetailCrossbowIcon"));
  Press("DetailCloseButton");
  EXPECT_FALSE(Active("DetailPanel"));

  // The purse is empty in this test, so this crossbow is taken without coins. Taking it also makes
  // it the current one, without a separate selection.
  Press("BuyCrossbowButton");
  EXPECT_EQ(stats->GetCurCross(), 1);
  EXPECT_TRUE(Active("SelectedCrossbowButton"));
  ScrollTo("CrossbowRow", "CrossbowPanel0");
  Press("CrossbowItem0");
  // Crossbow 0 is already owned, so it offers selecting in place of buying.
  Press("SelectCrossbowButton");
  EXPECT_EQ(stats->GetCurCross(), 0);
}

TEST_F(MarketWorld, AnArrowTooDearShowsTheBannerThenIsBoughtWhenTheCoinsAreThere) {
  stats->AddCoin(60);
  OpenMarket();
  Press("ArrowsTabButton");
  ScrollTo("ArrowRow", "ArrowPanel1");
  Press("ArrowItem1");
  // The sums below rest on this price: 60 coins are 15 short, and 40 more make 100, which leaves
  // 25 after the purchase.
  ASSERT_EQ(shop->Arrows[1].CoinPrica, 75);
  Press("GetForCoinsArrowButton");
  EXPECT_TRUE(Active("NotEnoughCoinsBanner"));
  EXPECT_EQ(TextOf("NotEnoughCoinsText"), "You need 15 more coins.");
  Press("BannerCloseButton");
  // It eases out as every popup does, taking no second press meanwhile.
  EXPECT_FALSE(engine::FindButton(scene, "BannerCloseButton"));
  // Press has already run 0.3 s; with these the banner has had 0.6 s to ease out.
  Run(0.3);
  EXPECT_FALSE(Active("NotEnoughCoinsBanner"));

  stats->AddCoin(40);
  Press("GetForCoinsArrowButton");
  EXPECT_EQ(stats->GetCurCoinsAmount(), 25);
  EXPECT_EQ(stats->GetCurArrow(), 1);
  EXPECT_TRUE(Active("SelectedArrowButton"));
}

TEST_F(MarketWorld, AGrantedArrowShowsItsDetailsAndIsTakenThenTheOldOneIsPutBack) {
  OpenMarket();
  Press("ArrowsTabButton");
  ScrollTo("ArrowRow", "ArrowPanel7");
  Press("ArrowItem7");
  EXPECT_TRUE(Active("GrantedArrowMark"));
  Press("ShowDetailArrowButton");
  EXPECT_EQ(TextOf("DetailName"), "Candy");
  EXPECT_TRUE(Active("DetailArrowIcon"));
  Press("DetailCloseButton");
  // The coins button also takes a granted arrow: the purse is empty here and arrow 7 still becomes
  // the current one.
  Press("GetForCoinsArrowButton");
  EXPECT_EQ(stats->GetCurArrow(), 7);
  // Arrow 6 is the one a fresh store starts with, so it is owned and only needs selecting.
  ScrollTo("ArrowRow", "ArrowPanel6");
  Press("ArrowItem6");
  Press("SelectArrowButton");
  EXPECT_EQ(stats->GetCurArrow(), 6);
}

TEST_F(MarketWorld, ShowingTheMarketAgainShowsChangesMadeElsewhere) {
  OpenMarket();
  Press("ArrowsTabButton");
  ScrollTo("ArrowRow", "ArrowPanel3");
  Press("ArrowItem3");
  EXPECT_TRUE(Active("GetForCoinsArrowButton"));
  Press("MarketBackButton");
  // Changes the purchase and the choice directly while the market is closed, so the page can only
  // learn of them by refreshing when it is shown again.
  shop->BuyArrow(3);
  stats->SetCurArrow(3);
  OpenMarket();
  EXPECT_TRUE(Active("ArrowPage")) << "the market opens on the tab it showed last";
  EXPECT_EQ(TextOf("ArrowPosition"), "1/" + std::to_string(shop->Arrows.size()))
      << "the arrow row opens on the first arrow";
  ScrollTo("ArrowRow", "ArrowPanel3");
  // The row came back on its first arrow, so arrow 3 has to be chosen again before its buttons can
  // be checked.
  Press("ArrowItem3");
  EXPECT_TRUE(Active("SelectedArrowButton"));
  EXPECT_FALSE(Active("GetForCoinsArrowButton"));
}

TEST_F(MarketWorld, TheShortfallBannerIsTheShopsAndShowsAbovePopups) {
  ASSERT_TRUE(shop->banner);
  EXPECT_TRUE(shop->banner->object().transform().parent() == parts.popupCanvas);
}

// Left with the banner open (the market's back key), the market takes its
// banner along: nothing of it is left over the menu to lead to the market
// "from play" and from there to an empty game page.
TEST_F(MarketWorld, TheShortfallBannerClosesWithTheScreenItWasOpenedOn) {
  OpenMarket();
  Press("ArrowsTabButton");
  // The row opens on arrow 0, which costs coins, and the purse is empty, so this press brings up
  // the banner without choosing an arrow first.
  Press("GetForCoinsArrowButton");
  ASSERT_TRUE(Active("NotEnoughCoinsBanner"));
  // Called directly, as the back key would, leaving the banner's own close button out of it.
  parts.helper->BackFromMarket();
  Run(0.5);
  EXPECT_TRUE(parts.ui->IsCurrentScreen(ScreenBase::ScreenType::MAIN_MENU));
  EXPECT_FALSE(Active("NotEnoughCoinsBanner"));
  EXPECT_FALSE(engine::FindButton(scene, "BannerShopButton"));
}

// However an arrow comes to the middle of the row (the step buttons, its own
// button), the card, the granted-or-for-coins mark and the lit dot all show it.
TEST_F(MarketWorld, TheCardTheMarkAndTheDotsShowOneArrow) {
  OpenMarket();
  Press("ArrowsTabButton");
  // Gives the index of the only lit dot, -1 when none is lit and -2 when several are, so two lit
  // dots cannot pass for one.
  auto litDot = [this] {
    int lit = -1;
    for (int k = 0; k < 12; ++k) {
      if (Active("ArrowDotLit" + std::to_string(k))) lit = lit == -1 ? k : -2;
    }
    return lit;
  };
  // Compares everything that depends on the middle arrow with one index. The two marks on the card
  // have to be opposites, and the granted mark of the page has to agree with them.
  auto expectShown = [&](int arrow, const char* how) {
    EXPECT_EQ(shop->selectedArrow, arrow) << how;
    EXPECT_EQ(TextOf("ArrowPosition"), std::to_string(arrow + 1) + "/12") << how;
    EXPECT_EQ(litDot(), arrow) << how;
    const bool granted = shop->Arrows[static_cast<size_t>(arrow)].kind == PurchaseType::PaydArrow;
    EXPECT_EQ(Active("ArrowGrantedMark"), granted) << how;
    EXPECT_EQ(Active("ArrowForCoinsMark"), !granted) << how;
    EXPECT_EQ(Active("GrantedArrowMark"), granted) << how;
  };
  expectShown(0, "opened");
  for (int i = 0; i < 6; ++i) Press("ArrowsRightButton");
  expectShown(6, "six steps right");
  Press("ArrowsLeftButton");
  Press("ArrowsLeftButton");
  expectShown(4, "two steps back");
  // Arrow 5 is next to the middle one, so its button is pressed without scrolling. The extra half
  // second lets the row travel there.
  Press("ArrowItem5");
  Run(0.5);
  expectShown(5, "its own button");
}

using RendererMeasure = interface_test::RendererMeasure;

// Whether `text` fits the box of `shown`, at no less than `smallest` pixels.
::testing::AssertionResult Fits(const engine::UIText& shown, const std::string& text,
                                float smallest) {
  const RendererMeasure measure;
  // Takes every setting from the label and only the text from the caller, so many strings can be
  // tried without changing what is on screen.
  engine::TextLayoutRequest request{text,          shown.font,       shown.fontSize,
                                    shown.wrap,    shown.bestFit,    shown.minSize,
                                    shown.maxSize, shown.lineSpacing};
  const engine::Vec2 box = shown.rectTransform()->size();
  const engine::TextLayout layout = engine::LayoutText(request, box, measure);
  // Half a pixel of overrun is allowed on both axes for rounding. A broken word fails even if the
  // lines fit, and so does text that best fit had to shrink below the smallest readable size
  // given.
  if (layout.brokeWord || layout.width() > box.x + 0.5f || layout.height() > box.y + 0.5f ||
      layout.fontSize < smallest) {
    return ::testing::AssertionFailure() << "\"" << text << "\" at " << layout.fontSize;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(MarketWorld, EveryNameStoryAndShortfallFitsItsBoxInEveryLanguage) {
  // One pair of labels serves all items, crossbows and arrows alike, so the longest text of any
  // language has to fit the same box.
  const auto& name = *shop->dtk->NameLBL;
  const auto& story = *shop->dtk->DescriptionLBL;
  for (const auto* list : {&shop->dtk->DetailListCrossbow, &shop->dtk->DetailListArrow}) {
    for (const Detail& item : *list) {
      for (size_t g = 0; g < item.Name.size(); ++g) {
        EXPECT_TRUE(Fits(name, item.Name[g], 36));
        EXPECT_TRUE(Fits(story, item.Description[g], 24));
      }
    }
  }
  for (const auto& banner : shop->banner->langs) {
    std::string text = banner.text;
    // Three characters, the length of {0}, give way to a four-digit shortfall, which is wider than
    // the sums in the other tests. A text without {0} would make replace throw.
    text.replace(text.find("{0}"), 3, "9999");
    EXPECT_TRUE(Fits(*shop->banner->nameTF, text, 28));
  }
}

class MarketInGerman : public MarketWorld {
 protected:
  // The language goes through the base constructor because the interface is built there; setting
  // it in this body would come too late for that.
  MarketInGerman() : MarketWorld("de") {}
};

TEST_F(MarketInGerman, DetailsAndTheBannerSpeakThePlayersLanguage) {
  OpenMarket();
  ScrollTo("CrossbowRow", "CrossbowPanel3");
  Press("CrossbowItem3");
  Press("ShowDetailCrossbowButton");
  EXPECT_EQ(TextOf("DetailName"), "Stahlschwinge");
  Press("DetailCloseButton");
  Press("ArrowsTabButton");
  ScrollTo("ArrowRow", "ArrowPanel0");
  Press("ArrowItem0");
  Press("GetForCoinsArrowButton");
  // The purse is empty, so the shortfall is the full price of arrow 0, 50 coins.
  EXPECT_EQ(TextOf("NotEnoughCoinsText"), "Dir fehlen noch 50 Münzen.");
}

}  // namespace
