// The back key as phone players expect it: it closes what is open over the
// page first, the way that thing's own button would, and quits only from the
// bare menu.
#include <functional>

#include "InterfaceFixture.h"
#include "engine/platform/WallClock.h"
#include "scene/ServiceScene.h"
#include "services/StandInAdNetwork.h"
#include "services/StandInSocialService.h"

namespace interface_test {
namespace {

using engine::WallClock;

// Adds the services to the interface world, along with a press of the back key and questions about
// what is open. The world is built in Start() and not in a constructor, so that a scenario can
// first change the preferences or the clock. The using lines let the scenario functions, which
// stand outside the class, reach the inherited members.
class BackKeyWorld : public InterfaceWorld {
 public:
  // The clock's offset is shared by the whole process, so the three days some tests add would
  // otherwise carry over into the next test.
  ~BackKeyWorld() override { WallClock::SetOffsetSeconds(0); }
  using InterfaceWorld::Press;
  using InterfaceWorld::Run;
  using InterfaceWorld::scene;

  void Start() {
    withCatalogue = true;
    Build();
    {
      engine::Scene::BuildScope scope(scene);
      BuildServices(scene, game);
    }
    Frame();
  }
  void Back() {
    scene.input().backPressed = true;
    Frame();
    // Half a second gives a closing panel time to go before the test looks.
    Run(0.5);
  }
  // A missing object and a hidden one, or one under a hidden parent, all count as not shown.
  bool Shown(const std::string& name) const {
    auto object = scene.Find(name, true);
    return object && object->activeInHierarchy();
  }
  bool Quit() const { return engine::Platform::device().QuitRequested(); }
  // An empty Ref also covers a scene without an advertisement network, so the result can be used
  // as a plain yes or no.
  engine::Ref<StandInAdView> FullScreenAd() const {
    auto network = scene.FindObjectOfType<StandInAdNetwork>();
    return network ? network->fullScreenView() : engine::Ref<StandInAdView>();
  }
};

// One thing that can lie open over the main menu, with the way to bring it up and the way to see
// whether it is there. The open function must call Start() itself, after any changes to the
// preferences or the clock.
struct OverMenu {
  // Also becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* scenario;
  std::function<void(BackKeyWorld&)> open;
  std::function<bool(BackKeyWorld&)> stillOpen;
  bool answeredByItsButtons;  // the back key leaves it to the player's choice
  bool bareAfter = true;      // nothing else is open under it
};

// GoogleTest finds this overload by its argument and prints the scenario's name; without it,
// failures would show the parameter as raw bytes.
void PrintTo(const OverMenu& c, std::ostream* os) {
  *os << c.scenario;
}

class BackOverTheMenu : public BackKeyWorld, public ::testing::WithParamInterface<OverMenu> {};

TEST_P(BackOverTheMenu, ClosesTheTopmostThingAndQuitsOnlyFromTheBareMenu) {
  const OverMenu& c = GetParam();
  c.open(*this);
  ASSERT_TRUE(parts.ui->IsCurrentScreen(ScreenBase::ScreenType::MAIN_MENU));
  ASSERT_TRUE(c.stillOpen(*this)) << "open before the back key";
  Back();
  EXPECT_FALSE(Quit());
  // A thing that waits for an answer has to outlast two presses, and neither may quit. The test
  // stops here because the menu under it is never bare.
  if (c.answeredByItsButtons) {
    EXPECT_TRUE(c.stillOpen(*this));
    Back();
    EXPECT_FALSE(Quit());
    return;
  }
  EXPECT_FALSE(c.stillOpen(*this));
  Back();
  // With the leaderboard, the first press closes it and the second quits. With the parental gate,
  // the second press meets the consent that is still open, so bareAfter is false and quitting
  // would be wrong.
  EXPECT_EQ(Quit(), c.bareAfter) << "quits once the menu is bare";
}

INSTANTIATE_TEST_SUITE_P(
    EveryOverlay, BackOverTheMenu,
    ::testing::Values(OverMenu{"Leaderboard",
                               [](BackKeyWorld& w) {
                                 w.Start();
                                 w.Press("LeaderboardButton");
                                 w.Run(0.9);  // signed in, the board eases in
                               },
                               [](BackKeyWorld& w) {
                                 auto social = w.scene.FindObjectOfType<StandInSocialService>();
                                 return social && social->view && social->view->isOpen();
                               },
                               false},
                      OverMenu{"CoinsAdvertisementClosedEarly",
                               [](BackKeyWorld& w) {
                                 w.Start();
                                 w.Run(1);  // an advertisement loads
                                 w.Press("CoinsForAdButton");
                                 w.Run(1.5);  // its close button has come
                               },
                               [](BackKeyWorld& w) { return static_cast<bool>(w.FullScreenAd()); },
                               false},
                      OverMenu{"CoinsAdvertisementBeforeItsCloseButton",
                               [](BackKeyWorld& w) {
                                 w.Start();
                                 w.Run(1);
                                 // Nothing runs after this press, so the first back key comes at
                                 // once and the second about half a second later, both before the
                                 // close button.
                                 w.Press("CoinsForAdButton");
                               },
                               [](BackKeyWorld& w) { return static_cast<bool>(w.FullScreenAd()); },
                               true},
                      OverMenu{"RatePrompt",
                               [](BackKeyWorld& w) {
                                 // The first start is written before the clock moves on, so
                                 // Start() finds it three days in the past. In the other order the
                                 // gap would be zero.
                                 engine::Platform::prefs().SetString(
                                     "plPref_FStart", std::to_string(WallClock::NowTicks()));
                                 WallClock::SetOffsetSeconds(3 * 24 * 3600);
                                 w.Start();
                                 w.Run(0.6);
                               },
                               [](BackKeyWorld& w) { return w.Shown("RatePrompt"); }, false},
                      OverMenu{"ParentalGate",
                               [](BackKeyWorld& w) {
                                 // Without the stored acceptance the consent opens at the start,
                                 // and the policy button then brings up the gate over it.
                                 engine::Platform::prefs().DeleteKey("plPref_AcceptPrivacy");
                                 w.Start();
                                 w.Press("PrivacyPolicyButton");
                                 w.Run(0.5);
                               },
                               [](BackKeyWorld& w) { return w.Shown("ParentalGatePanel"); }, false,
                               false},  // the consent under it waits for its answer
                      OverMenu{"PrivacyConsent",
                               [](BackKeyWorld& w) {
                                 engine::Platform::prefs().DeleteKey("plPref_AcceptPrivacy");
                                 w.Start();
                               },
                               [](BackKeyWorld& w) { return w.Shown("PrivacyPanel"); }, true}),
    [](const auto& info) { return std::string(info.param.scenario); });

// The scenarios that need no scene of their own start one.
class BackKeyFlow : public BackKeyWorld {};

TEST_F(BackKeyFlow, TheRatePromptPutOffByTheBackKeyCountsAsLater) {
  const int64_t firstStart = WallClock::NowTicks();
  engine::Platform::prefs().SetString("plPref_FStart", std::to_string(firstStart));
  WallClock::SetOffsetSeconds(3 * 24 * 3600);
  Start();
  Run(0.6);
  Back();
  // firstStart was taken before the clock moved three days on. An untouched preference would still
  // equal it and fail, while one set anew to the present is greater.
  EXPECT_GT(std::stoll(engine::Platform::prefs().GetString("plPref_FStart")), firstStart)
      << "the wait starts over";
  EXPECT_EQ(engine::Platform::prefs().GetInt("plPref_BannerEnable"), 0) << "not rated";
}

TEST_F(BackKeyFlow, AnAdvertisementClosedByTheBackKeyPaysNothing) {
  Start();
  Run(1);
  Press("CoinsForAdButton");
  Run(1.5);
  Back();
  // Waits long enough for a reward that is paid late to show up in the balance.
  Run(6);
  EXPECT_EQ(stats->GetCurCoinsAmount(), 0);
}

// In the market, the shortfall banner goes first; the next back key leaves
// the market, and the banner does not come along.
TEST_F(BackKeyFlow, InTheMarketTheBannerClosesBeforeTheMarket) {
  Start();
  Press("ShopButton");
  Run(0.5);
  Press("ArrowsTabButton");
  Run(0.3);
  Press("GetForCoinsArrowButton");
  Run(0.5);
  ASSERT_TRUE(Shown("NotEnoughCoinsBanner"));
  Back();
  EXPECT_FALSE(Shown("NotEnoughCoinsBanner"));
  EXPECT_TRUE(parts.ui->IsCurrentScreen(ScreenBase::ScreenType::MARKET));
  Back();
  EXPECT_TRUE(parts.ui->IsCurrentScreen(ScreenBase::ScreenType::MAIN_MENU));
  // Two back keys were pressed, but the second was spent on leaving the market, so it must not
  // count as one from the bare menu.
  EXPECT_FALSE(Quit());
}

}  // namespace
}  // namespace interface_test
