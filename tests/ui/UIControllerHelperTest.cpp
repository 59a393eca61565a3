// The menu and heads-up coordinator on a small hand-built interface: the
// menu's buttons and banner, the coin counter, the stage display, the boss
// and save popups, the market's way back to the second chance and the coin
// reward of an advertisement.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "progress/SaveProgressController.h"
#include "progress/SecondChanceTimer.h"
#include "progress/ShopController.h"
#include "scene/GameData.h"
#include "services/AdController.h"
#include "ui/UIController.h"
#include "ui/UIControllerHelper.h"

namespace {

using Screen = ScreenBase::ScreenType;
using Popup = PopupBase::PopupType;

// Advertisements that do nothing by themselves: the test raises their events.
template <class Kind>
class FakeAd : public Kind {
 public:
  void LoadAd(const AdRequest&) override { loads += 1; }
  bool IsLoaded() const override { return loaded; }
  void Destroy() override { destroyed = true; }
  void Show() { shown += 1; }
  bool loaded = false;
  // BannerUp reads this flag, so a banner counts as up from its creation until Destroy, whether or
  // not its loading event was raised.
  bool destroyed = false;
  int loads = 0;
  int shown = 0;
};
using FakeBanner = FakeAd<AdBanner>;
class FakeRewarded : public FakeAd<AdRewarded> {
 public:
  // Counts in the same field as the template's Show, so a test reads shown alike for each kind.
  void Show() override { shown += 1; }
};
class FakeInterstitial : public FakeAd<AdInterstitial> {
 public:
  void Show() override { shown += 1; }
};

// Stands in for the advertising service. It is a component so that the scene can own it next to
// the controller that uses it, and it keeps the banners and rewarded advertisements it hands out,
// so that a test can raise events on the newest one. Interstitials are handed out without being
// kept.
class FakeNetwork : public engine::Component, public AdNetwork {
 public:
  void SetAppPauseOnFullScreenAd(bool) override {}
  void Initialize(const std::string&) override {}
  std::shared_ptr<AdBanner> CreateBanner(const std::string&, AdSize, AdPosition) override {
    banners.push_back(std::make_shared<FakeBanner>());
    return banners.back();
  }
  std::shared_ptr<AdInterstitial> CreateInterstitial(const std::string&) override {
    return std::make_shared<FakeInterstitial>();
  }
  std::shared_ptr<AdRewarded> CreateRewarded(const std::string&) override {
    rewarded.push_back(std::make_shared<FakeRewarded>());
    return rewarded.back();
  }
  // A banner is up: the last one made has loaded and was not taken away.
  bool BannerUp() const { return !banners.empty() && !banners.back()->destroyed; }

  // Shared ownership keeps a fake alive after the controller has let go of it, so its destroyed
  // flag can still be read. The newest is at the back.
  std::vector<std::shared_ptr<FakeBanner>> banners;
  std::vector<std::shared_ptr<FakeRewarded>> rewarded;
};

// The order in a test matters: the constructor sets up empty preferences, the test stores the
// values it needs, Build wires the components, and Frames lets them start. Values stored after
// Build need an explicit reread, such as InitStats for the saved stage.
class Coordinator : public ::testing::Test {
 protected:
  Coordinator() {
    // The store must be replaced before the privacy answer is written, or the answer would land in
    // the previous store and advertising would not begin here.
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Platform::prefs().SetInt("plPref_AcceptPrivacy", 1);  // advertising may begin
    engine::Platform::SetDevice(
        std::make_unique<engine::HeadlessDevice>([](const std::string&) { return true; }));
  }
  ~Coordinator() override { engine::Platform::SetDevice(nullptr); }

  // Stored values first: the components read them as they wake.
  void Build() {
    engine::Scene::BuildScope scope(scene);
    auto services = scene.CreateObject("Services");
    stats = services->AddComponent<PlayerStats>().ref<PlayerStats>();
    auto& shopComponent = services->AddComponent<ShopController>();
    // An owned arrow, and a locked one for 75 coins.
    shopComponent.Arrows.resize(2);
    shopComponent.Arrows[0].PlayerPrefId = "arrowA";
    shopComponent.Arrows[0].StatePurchase = 1;
    shopComponent.Arrows[0].CoinPrica = 0;
    shopComponent.Arrows[1].PlayerPrefId = "arrowB";
    // This price is the threshold of the shop hint: 74 coins leave the button idle, 75 make it
    // indicate.
    shopComponent.Arrows[1].CoinPrica = 75;
    game = services->AddComponent<GameController>().ref<GameController>();
    // The stages are loaded, not made up here, so tests ask StageCount for their number instead of
    // writing it down.
    game->levelPreferences = scene::LoadStages();
    network = services->AddComponent<FakeNetwork>().ref<FakeNetwork>();
    auto& adComponent = services->AddComponent<AdController>();
    adComponent.network = network;
    ads = adComponent.ref<AdController>();

    auto& canvas = engine::CreateCanvas(scene, "Canvas");
    root = canvas.object().ref();
    auto& manager = root->AddComponent<UIController>();
    ui = manager.ref<UIController>();
    for (Screen t : {Screen::MAIN_MENU, Screen::GAME_PLAY, Screen::SETTINGS, Screen::MARKET}) {
      auto& s = Child("screen")->AddComponent<ScreenBase>();
      s.screenType = t;
      manager.allScreens.push_back(s.ref<ScreenBase>());
    }
    for (Popup t : {Popup::SECONDCHANCE, Popup::BOSSDEFEATED, Popup::SAVELEVEL}) {
      auto object = Child("popup");
      // Popups start closed, because Open judges by the object's active flag and would otherwise
      // report each of them as showing.
      object->SetActive(false);
      auto& p = object->AddComponent<PopupBase>();
      p.popupType = t;
      manager.allPopups.push_back(p.ref<PopupBase>());
    }
    // ReturnPopUp looks among the manager's popups, so the loop above must have registered them
    // before the save and second chance components can be attached.
    auto savePopup = manager.ReturnPopUp(Popup::SAVELEVEL);
    auto& save = savePopup->AddComponent<SaveProgressController>();
    for (int i = 0; i < 3; ++i) {
      // The position in this list is the index of the beaten stage: icon 0 belongs to the first
      // stage.
      save.icons.push_back(scene.CreateObject("icon" + std::to_string(i), savePopup));
    }
    timer = manager.ReturnPopUp(Popup::SECONDCHANCE)
                ->AddComponent<SecondChanceTimer>()
                .ref<SecondChanceTimer>();

    auto& h = root->AddComponent<UIControllerHelper>();
    helper = h.ref<UIControllerHelper>();
    // The link goes both ways: the game reports to the helper through this reference, while the
    // helper hears of coins through the listener added at the end of Build.
    game->uiHelper = helper;
    h.CoinAmount = Text("CoinAmount", "0");
    h.StageNumber = Text("StageNumber");
    h.MainPoints = Text("MainPoints");
    h.MainStage = Text("MainStage");
    h.coinsAmmount = Text("coinsAmmount");
    h.bossStage = Child("boss");
    h.simpleStage = Child("simple");
    h.play = Child("play");
    h.playContinue = Child("continue");
    auto shopButton = Child("ShopButton");
    auto& animator = shopButton->AddComponent<engine::Animator>();
    // The state names are what the tests compare with: ShopHint returns the current one, and the
    // helper switches between them by name.
    animator.AddState(engine::Clip("Idle", 1));
    animator.AddState(engine::Clip("Indicate", 1).Loop());
    h.ShopBtnAnim = animator.ref<engine::Animator>();
    // These two links close the path of a reward. The advertisement tells the controller, the
    // controller raises its continue event, and ContinueAfterAd decides between coins and a
    // continued level. Coins come back to the helper through the first link. Without either one, a
    // watched advertisement would pay nothing on this interface.
    game->OnGetCoinsSuccess.AddListener(helper, &UIControllerHelper::GetCoins);
    ads->OnContinueRewardEvent.AddListener(game, &GameController::ContinueAfterAd);
  }

  engine::Ref<engine::Object> Child(const std::string& name) {
    return scene.CreateObject(name, root);
  }
  engine::Ref<engine::UIText> Text(const std::string& name, const std::string& shown = "") {
    return engine::CreateText(root, name, shown, 30).ref<engine::UIText>();
  }
  void Frames(int n) {
    // Each frame lasts 0.01 s, so 10 frames make a tenth of a second and 100 make a second.
    for (int i = 0; i < n; ++i) scene.Frame(0.01);
  }
  std::string ShopHint() const { return helper->ShopBtnAnim->currentState(); }
  bool Open(Popup type) const { return ui->ReturnPopUp(type)->activeSelf(); }
  // Writes the remote settings in their stored form, with 1 for show and 0 for keep away.
  // ShowMainMenu follows a change made after Build, so a test can switch a banner off halfway.
  void StoreAdSettings(int lobbyBanner, int gameBanner) {
    engine::Platform::prefs().SetString(
        "config", "{\"ad\":{\"show_lobby_banner\":" + std::to_string(lobbyBanner) +
                      ",\"show_game_banner\":" + std::to_string(gameBanner) + "}}");
  }
  // Raises the loaded event of the newest banner by hand, since the fake never does so itself. At
  // least one must have been requested before.
  void LoadLastBanner() {
    ASSERT_FALSE(network->banners.empty());
    network->banners.back()->OnAdLoaded.Invoke();
  }

  // Declared first and therefore destroyed last, after the references below that point into it.
  engine::Scene scene;
  engine::Ref<engine::Object> root;
  engine::Ref<PlayerStats> stats;
  engine::Ref<GameController> game;
  engine::Ref<FakeNetwork> network;
  engine::Ref<AdController> ads;
  engine::Ref<UIController> ui;
  engine::Ref<UIControllerHelper> helper;
  engine::Ref<SecondChanceTimer> timer;
};

// With 80 coins the locked arrow at 75 is within reach, so the shop button hints, and a saved
// stage of 1 puts Continue in place of Play. The first frame ends at 0.01 s, before the delay is
// over; ten more reach 0.11 s, just past it.
TEST_F(Coordinator, AtStartTheMenuIsSetAndTheBannerIsAskedForATenthOfASecondLater) {
  engine::Platform::prefs().SetInt("CoinsPlayer", 80);
  engine::Platform::prefs().SetInt("SaveLev", 1);
  Build();
  Frames(1);
  EXPECT_EQ(ShopHint(), "Indicate");
  EXPECT_EQ(helper->coinsAmmount->text, "10");
  EXPECT_TRUE(helper->playContinue->activeSelf());
  EXPECT_FALSE(helper->play->activeSelf());
  EXPECT_TRUE(network->banners.empty());
  Frames(10);
  EXPECT_EQ(network->banners.size(), 1u);
}

TEST_F(Coordinator, TheRemoteSettingCanKeepTheMenuBannerAway) {
  StoreAdSettings(0, 1);
  Build();
  // This is 0.3 s, three times the delay of the first request, so an empty list means refused and
  // not merely late.
  Frames(30);
  EXPECT_TRUE(network->banners.empty());
  helper->ShowMainMenu();
  EXPECT_FALSE(network->BannerUp());
}

TEST_F(Coordinator, TheMainMenuRequestsOrRemovesTheBannerBySetting) {
  Build();
  Frames(20);
  LoadLastBanner();
  helper->ShowMainMenu();
  EXPECT_EQ(network->banners.size(), 1u) << "a banner that is up stays";
  EXPECT_TRUE(network->BannerUp());

  StoreAdSettings(0, 1);
  helper->ShowMainMenu();
  EXPECT_FALSE(network->BannerUp());
  EXPECT_TRUE(ui->IsCurrentScreen(Screen::MAIN_MENU));
}

TEST_F(Coordinator, TheSecondChanceTakesTheBannerAwayWhenPlayHasOne) {
  Build();
  Frames(1);  // the advertising controller starts
  stats->AddPoint(37);
  // The first round ends with the banner destroyed, so the second also shows that the menu asks
  // for a new one. With the game banner set to 0 the menu's banner stays up behind the popup.
  for (const int gameBanner : {1, 0}) {
    StoreAdSettings(1, gameBanner);
    helper->ShowMainMenu();
    LoadLastBanner();
    ASSERT_TRUE(network->BannerUp());
    helper->showSecond(8);
    EXPECT_TRUE(Open(Popup::SECONDCHANCE));
    EXPECT_EQ(helper->MainPoints->text, "37");
    EXPECT_EQ(helper->MainStage->text, "8");
    EXPECT_EQ(network->BannerUp(), gameBanner == 0) << "game banner " << gameBanner;
    helper->hidePopUp();
  }
}

TEST_F(Coordinator, PlayOrContinueFollowsTheSavedStage) {
  Build();
  for (const auto& [saved, continueShown] : {std::pair{0, false}, {1, true}, {3, true}}) {
    engine::Platform::prefs().SetInt("SaveLev", saved);
    // The stored number is read into the statistics here; without this call the buttons would
    // still follow the previous row.
    stats->InitStats();
    helper->SetUpButtonPlay();
    EXPECT_EQ(helper->playContinue->activeSelf(), continueShown) << "saved " << saved;
    EXPECT_EQ(helper->play->activeSelf(), !continueShown) << "saved " << saved;
  }
}

TEST_F(Coordinator, TheShopButtonHintsWhenALockedArrowIsAffordable) {
  Build();
  Frames(1);
  for (const auto& [coins, state] : {std::pair{74, "Idle"}, {75, "Indicate"}, {74, "Idle"}}) {
    // Emptying the purse first makes each row's figure the exact balance. The last row returns to
    // 74 to show that the hint also goes out again.
    stats->TakeAwayCoins(static_cast<float>(stats->GetCurCoinsAmount()));
    stats->AddCoin(coins);
    helper->UpdateCoinUI();
    EXPECT_EQ(ShopHint(), state) << coins << " coins";
  }
}

TEST_F(Coordinator, TheStageLabelReadsTheStageNumberOfTheRunsStages) {
  Build();
  const int stages = game->StageCount();
  ASSERT_GT(stages, 0);
  for (const int index : {0, stages / 2, stages - 1}) {
    // The boss display is set before each update, so the two flags checked below show that
    // UpdateStageUI brings the simple one back.
    helper->InitBoss();
    helper->UpdateStageUI(index);
    // The index counts from zero and the label from one: the last of n stages has index n - 1 and
    // reads n/n.
    EXPECT_EQ(helper->StageNumber->text, std::to_string(index + 1) + "/" + std::to_string(stages));
    EXPECT_TRUE(helper->simpleStage->activeSelf());
    EXPECT_FALSE(helper->bossStage->activeSelf());
  }
}

TEST_F(Coordinator, TheCounterRollsUpFromZeroTenThenTwentyAndStopsAtTheTotal) {
  Build();
  stats->AddCoin(300);
  helper->UpdateCoinUI();
  std::vector<std::string> shown;
  // FixedUpdate is called by hand so that each entry is exactly one step. The limit of 1000 keeps
  // a counter that never arrives from hanging the test, and the check of updateCoin after the loop
  // tells the two endings apart.
  for (int step = 0; step < 1000 && helper->updateCoin; ++step) {
    helper->FixedUpdate();
    shown.push_back(helper->CoinAmount->text);
  }
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], "10");
  EXPECT_EQ(shown[1], "20");
  // The first two steps add 10 each and the third adds 9: the roll slows as it nears the total.
  EXPECT_EQ(shown[2], "29");
  EXPECT_EQ(shown.back(), "300");
  EXPECT_FALSE(helper->updateCoin);
  // Figures that do not fall and end at 300 cannot have passed 300 on the way.
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_LE(std::stoi(shown[i - 1]), std::stoi(shown[i])) << "never past the total, step " << i;
  }
}

TEST_F(Coordinator, TheCounterRollsDownTheSameWay) {
  Build();
  stats->AddCoin(300);
  // Puts the counter at its total at once, so that the roll down starts from 300 and not from the
  // initial zero.
  helper->SpeedUpdateCoinsUI();
  EXPECT_EQ(helper->CoinAmount->text, "300");
  stats->TakeAwayCoins(300);
  helper->UpdateCoinUI();
  std::vector<std::string> shown;
  for (int step = 0; step < 1000 && helper->updateCoin; ++step) {
    helper->FixedUpdate();
    shown.push_back(helper->CoinAmount->text);
  }
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], "290");
  EXPECT_EQ(shown[1], "280");
  EXPECT_EQ(shown.back(), "0");
}

// The stage is the one after the beaten boss. Stage 2 over a save of 1 offers icon 1, since index
// 1 was beaten; the same stage over a save of 2 offers nothing, as that progress is already
// stored. Stages 4 and 5 lie beyond the save offer, and play starts at once.
TEST_F(Coordinator, ClosingTheBossDefeatedPopupOffersTheSaveOnlyForAnEarlyStage) {
  struct Case {
    int stage, saved;
    bool saveOffered;
    int icon;  // shown on the save popup
  };
  Build();
  auto& icons = ui->ReturnPopUp(Popup::SAVELEVEL)->GetComponent<SaveProgressController>()->icons;
  for (const Case c : {Case{4, 0, false, -1}, Case{5, 0, false, -1}, Case{2, 1, true, 1},
                       Case{1, 0, true, 0}, Case{2, 2, false, -1}}) {
    // Popups, icons and the playing flag outlast a row, so each is reset here or the previous
    // row's result could pass for this one's.
    helper->hidePopUp();
    for (const auto& icon : icons) icon->SetActive(false);
    engine::Platform::prefs().SetInt("SaveLev", c.saved);
    stats->InitStats();
    game->curStageIndex = c.stage;
    game->IsPlaing = false;
    helper->CloseBossDefeeatedPopUp();
    const std::string where = "stage " + std::to_string(c.stage);
    EXPECT_EQ(Open(Popup::SAVELEVEL), c.saveOffered) << where;
    EXPECT_EQ(game->IsPlaing, c.stage > 3) << where;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(icons[i]->activeSelf(), i == c.icon) << where;
  }
}

TEST_F(Coordinator, TheMarketLeadsBackToTheMenuUnlessItWasOpenedFromTheSecondChance) {
  Build();
  Frames(1);
  helper->showSecond(3);
  Frames(1);
  timer->PauseTimer();
  // Opened without transitionMarket, the market does not know of the second chance. Going back
  // therefore leads to the menu and leaves both the popup and the paused timer alone.
  helper->ShowMarket();
  helper->BackFromMarket();
  EXPECT_TRUE(ui->IsCurrentScreen(Screen::MAIN_MENU));
  EXPECT_TRUE(Open(Popup::SECONDCHANCE)) << "no popup touched";
  EXPECT_FALSE(timer->work) << "still paused";

  ui->ShowScreen(Screen::GAME_PLAY);
  // This call marks the visit as coming from the second chance. The next BackFromMarket uses the
  // mark up, resuming the timer, and the one after it leads to the menu again.
  helper->transitionMarket(false);
  helper->ShowMarket();
  helper->BackFromMarket();
  EXPECT_TRUE(ui->IsCurrentScreen(Screen::GAME_PLAY));
  EXPECT_TRUE(timer->work) << "the countdown goes on";
  EXPECT_FALSE(helper->fromGamePlay);
  helper->BackFromMarket();
  EXPECT_TRUE(ui->IsCurrentScreen(Screen::MAIN_MENU)) << "the return was used up";
}

// The coin mark lasts only as long as its advertisement: once that closes
// unpaid, the next reward is a continue again.
TEST_F(Coordinator, ACoinAdvertisementClosedWithoutRewardLeavesTheNextRewardToTheContinue) {
  Build();
  Frames(1);
  // Marks the coming advertisement as one for coins. Closing it must clear the mark, or the
  // continue earned next would be paid in coins.
  helper->RewardCoin();
  ads->ShowRewardedAd();
  network->rewarded.back()->OnAdClosed.Invoke();
  EXPECT_FALSE(game->isCoinAd());
  EXPECT_EQ(stats->GetCurCoinsAmount(), 0);

  int continues = 0, rewards = 0;
  game->OnContinueGameSuccess.AddListener([&] { ++continues; });
  helper->getCoinForAdsEv.AddListener([&] { ++rewards; });
  network->rewarded.back()->OnUserEarnedReward.Invoke(AdReward{"Reward", 1});
  EXPECT_EQ(continues, 1) << "paid as a continue, not in coins";
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(stats->GetCurCoinsAmount(), 0);

  helper->RewardCoin();
  // The reward arrives before the closing event, so the mark is still set when the payment is
  // decided and is cleared afterwards.
  network->rewarded.back()->OnUserEarnedReward.Invoke(AdReward{"Reward", 1});
  network->rewarded.back()->OnAdClosed.Invoke();
  EXPECT_EQ(stats->GetCurCoinsAmount(), 10) << "a coin advertisement watched to its end pays coins";
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(game->isCoinAd());
}

TEST_F(Coordinator, ADelayedSecondChanceShowsTheLevelNumberOfTheMomentItWasAskedFor) {
  Build();
  game->countLevel = 4;
  helper->dalaySecond(1);
  // The counter changes while the popup is pending. A number read when the popup opens would be 1;
  // the expected 5 is the 4 of the request plus one.
  game->countLevel = 0;
  // 99 frames end at 0.99 s and two more at 1.01 s, which encloses the delay of one second without
  // resting on the exact frame.
  Frames(99);
  EXPECT_FALSE(Open(Popup::SECONDCHANCE));
  Frames(2);
  EXPECT_TRUE(Open(Popup::SECONDCHANCE));
  EXPECT_EQ(helper->MainStage->text, "5");
}

TEST_F(Coordinator, TheBackKeyQuitsFromTheMainMenuOnly) {
  Build();
  // The main menu comes last, so a quit request left on the device cannot reach the rows that
  // expect none.
  for (const auto& [screen, quits] : {std::pair{Screen::SETTINGS, false},
                                      {Screen::GAME_PLAY, false},
                                      {Screen::MAIN_MENU, true}}) {
    ui->ShowScreen(screen);
    Frames(1);
    scene.input().backPressed = true;
    Frames(1);
    EXPECT_EQ(engine::Platform::device().QuitRequested(), quits) << static_cast<int>(screen);
  }
}

TEST_F(Coordinator, TheBackKeyInTheMarketReturnsToTheMenuWithoutQuitting) {
  Build();
  ui->ShowScreen(Screen::MARKET);
  Frames(1);
  // One press must be used once: were the same press also seen by the menu it leads to, the game
  // would quit from the market.
  scene.input().backPressed = true;
  Frames(1);
  EXPECT_TRUE(ui->IsCurrentScreen(Screen::MAIN_MENU));
  EXPECT_FALSE(engine::Platform::device().QuitRequested());
  scene.input().backPressed = true;
  Frames(1);
  EXPECT_TRUE(engine::Platform::device().QuitRequested()) << "pressed again on the menu";
}

}  // namespace
