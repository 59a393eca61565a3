// The second chance's countdown, its coin continue and its pauses, frame by
// frame on a popup built by hand.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "progress/NotEnoughtCoinBanner.h"
#include "progress/PlayerStats.h"
#include "progress/SecondChanceTimer.h"
#include "services/AdController.h"

namespace {

// A hundred frames make one second, so frame counts in the tests read as hundredths: 1500 frames
// are the full 15 s.
constexpr double kFrame = 0.01;

// Builds the popup with its timer, buttons and shortfall banner, next to the services the timer
// works with. The popup stays closed until a test opens it, so coins, prices and the boss flag can
// be set first. Four counters record the timer's events.
class SecondChance : public ::testing::Test {
 protected:
  SecondChance() {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Platform::prefs().SetInt("CurrLanguage", 0);
    engine::Platform::SetDevice(
        std::make_unique<engine::HeadlessDevice>([](const std::string&) { return true; }));

    engine::Scene::BuildScope scope(scene);
    auto services = scene.CreateObject("Services");
    stats = services->AddComponent<PlayerStats>().ref<PlayerStats>();
    game = services->AddComponent<GameController>().ref<GameController>();
    ads = services->AddComponent<AdController>().ref<AdController>();

    auto& canvas = engine::CreateCanvas(scene, "Canvas");
    popup = engine::CreateRect(canvas.object().ref(), "SecondChancePopup").object().ref();
    // Closed before the timer is added, so the countdown waits for the test to open the popup.
    popup->SetActive(false);
    auto& t = popup->AddComponent<SecondChanceTimer>();
    timer = t.ref<SecondChanceTimer>();
    t.Timer = Holder("Timer");
    t.Continue = Holder("Continue");
    t.NoThanks = Holder("NoThanks");
    t.Restart = Holder("Restart");
    t.indicator = engine::CreateText(t.Timer, "Figure", "", 40).ref<engine::UIText>();
    t.PriceContinBTN = MakeButton(t.Continue, "PriceContinueButton");
    // The two tints differ so that CoinButtonTint can tell an affordable price from one that is
    // too high.
    t.PriceContinBTN->colors.normal = engine::Color::Rgb(0x40c050);
    t.PriceContinBTN->colors.disabled = engine::Color::Rgb(0x808080, 0.5f);
    t.PriceContinLBL =
        engine::CreateText(t.PriceContinBTN->object().ref(), "Price", "", 30).ref<engine::UIText>();
    t.CointinueForAds = MakeButton(t.Continue, "ContinueForAdsButton");
    // The first coin continue of a run costs 25, the second and later ones 50.
    t.priceContinue = {25, 50};

    auto bannerObject = engine::CreateRect(canvas.object().ref(), "Banner").object().ref();
    auto& shortfall = bannerObject->AddComponent<NotEnoughtCoinBanner>();
    shortfall.nameTF = engine::CreateText(bannerObject, "Text", "", 30).ref<engine::UIText>();
    shortfall.langs = {{"en", "{0} coins missing"}};
    t.banner = shortfall.ref<NotEnoughtCoinBanner>();

    t.EndTimerEvent.AddListener([this] { ++ended; });
    t.PauseEvent.AddListener([this] { ++paused; });
    t.UnPauseEvent.AddListener([this] { ++resumed; });
    t.OnContinueEvent.AddListener([this] { ++continued; });
  }
  // The device is global to the platform, so it is taken away again when the test ends.
  ~SecondChance() override { engine::Platform::SetDevice(nullptr); }

  engine::Ref<engine::Object> Holder(const std::string& name) {
    return engine::CreateRect(popup, name).object().ref();
  }
  engine::Ref<engine::Button> MakeButton(const engine::Ref<engine::Object>& parent,
                                         const std::string& name) {
    engine::UIImage& image = engine::CreateImage(parent, name);
    auto& button = image.object().AddComponent<engine::Button>();
    // CoinButtonTint reads the colour of this graphic, so the button needs one to tint.
    button.targetGraphic = image.ref<engine::Graphic>();
    return button.ref<engine::Button>();
  }

  // Runs one frame itself, so after Open and Frames(n) the countdown has counted n + 1 frames.
  void Open() {
    popup->SetActive(true);
    scene.Frame(kFrame);
  }
  // Frames after the opening one.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Frame(kFrame);
  }
  std::string Figure() const { return timer->indicator->text; }
  bool Shown(const engine::Ref<engine::Object>& holder) const { return holder->activeSelf(); }
  engine::Color CoinButtonTint() const { return timer->PriceContinBTN->targetGraphic->color; }

  engine::Scene scene;
  engine::Ref<PlayerStats> stats;
  engine::Ref<GameController> game;
  engine::Ref<AdController> ads;
  engine::Ref<engine::Object> popup;
  engine::Ref<SecondChanceTimer> timer;
  int ended = 0, paused = 0, resumed = 0, continued = 0;
};

TEST_F(SecondChance, TheFigureShowsTheSecondsLeftRoundedWithTwoDigits) {
  // Activated without Open, so the full figure is checked before a frame has been counted. The
  // popup opens before the scene's first frame, which lets frameCount serve as the popup's own
  // count.
  popup->SetActive(true);
  EXPECT_EQ(Figure(), "15") << "it starts full";
  struct Case {
    int framesSoFar;  // counted since the popup opened
    const char* shown;
  };
  // 0.4 s counted leave 14.6, shown as 15; 5.8 s leave 9.2, shown as 09.
  for (const Case c : {Case{1, "15"}, Case{40, "15"}, Case{60, "14"}, Case{580, "09"},
                       Case{1040, "05"}, Case{1460, "00"}}) {
    while (scene.time().frameCount < c.framesSoFar) scene.Frame(kFrame);
    EXPECT_EQ(Figure(), c.shown) << "after " << c.framesSoFar << " frames";
  }
}

TEST_F(SecondChance, TheCountdownEndsOnceOnTheFrameThatCompletesFifteenSeconds) {
  Open();
  // With the opening frame this makes 1499 frames, one short of the end.
  Frames(1498);
  EXPECT_EQ(ended, 0) << "14.99 s counted";
  EXPECT_TRUE(timer->work);
  Frames(1);
  EXPECT_EQ(ended, 1) << "15 s counted";
  EXPECT_FALSE(timer->work);
  Frames(2000);
  EXPECT_EQ(ended, 1);
}

TEST_F(SecondChance, OpeningAgainStartsAFreshCountdown) {
  Open();
  // 8.01 s are counted here. Were they kept, the second opening would end after about 7 s instead
  // of 15.
  Frames(800);
  popup->SetActive(false);
  Open();
  EXPECT_EQ(Figure(), "15");
  Frames(1498);
  EXPECT_EQ(ended, 0);
  Frames(1);
  EXPECT_EQ(ended, 1);
}

TEST_F(SecondChance, NoThanksAppearsAfterFiveSecondsAndSkipsToTheRestart) {
  Open();
  EXPECT_TRUE(Shown(timer->Timer));
  EXPECT_TRUE(Shown(timer->Continue));
  EXPECT_FALSE(Shown(timer->Restart));
  // 496 frames with the opening one, 4.96 s; the next ten bring it to 5.06 s, past the five second
  // mark.
  Frames(495);
  EXPECT_FALSE(Shown(timer->NoThanks));
  Frames(10);
  EXPECT_TRUE(Shown(timer->NoThanks));

  // The fixture only counts the end event, so the restart view is connected here: SkipOffer raises
  // the event, and the event calls ShowRestart.
  timer->EndTimerEvent.AddListener(timer, &SecondChanceTimer::ShowRestart);
  timer->SkipOffer();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(timer->work);
  for (const auto& gone : {timer->Timer, timer->Continue, timer->NoThanks}) {
    EXPECT_FALSE(Shown(gone)) << gone->name;
  }
  EXPECT_TRUE(Shown(timer->Restart));
  timer->SkipOffer();
  EXPECT_EQ(ended, 1) << "the offer is already gone";
}

TEST_F(SecondChance, ALeftoverRevealFromAnEarlierOpeningDoesNotShowNoThanksEarly) {
  Open();
  Frames(300);
  popup->SetActive(false);
  Open();
  // A reveal left from the first opening would fall due 1.99 s into this one, well inside these
  // 3.01 s. The 250 frames after the check reach 5.51 s, past this opening's own reveal.
  Frames(300);
  EXPECT_FALSE(Shown(timer->NoThanks)) << "3 s into the second opening";
  Frames(250);
  EXPECT_TRUE(Shown(timer->NoThanks));
}

TEST_F(SecondChance, ABalanceEqualToThePriceBuysTheContinue) {
  stats->AddCoin(25);
  Open();
  EXPECT_EQ(timer->PriceContinLBL->text, "25");
  EXPECT_EQ(CoinButtonTint(), timer->PriceContinBTN->colors.normal);
  timer->CoinContinueBtn();
  // Equality is enough to buy: 25 coins against a price of 25 leave 0.
  EXPECT_EQ(stats->GetCurCoinsAmount(), 0);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(timer->banner->nameTF->text, "") << "no shortfall to tell";
}

TEST_F(SecondChance, EachCoinContinueOfARunCostsTheNextPriceUntilTheCountIsReset) {
  stats->AddCoin(200);
  Open();
  timer->CoinContinueBtn();
  timer->CoinContinueBtn();
  timer->CoinContinueBtn();
  // The number of continues already bought picks the price and stops at the last entry: 25, 50 and
  // 50 again, leaving 75.
  EXPECT_EQ(stats->GetCurCoinsAmount(), 200 - 25 - 50 - 50) << "the last price holds";
  EXPECT_EQ(continued, 3);
  timer->ResetContinueCount();
  // The label is read only after this refresh, which picks the price for the count that was just
  // reset.
  timer->UpdateCoinButton();
  EXPECT_EQ(timer->PriceContinLBL->text, "25");
}

TEST_F(SecondChance, ThirtyCoinsShortShowsTheShortfallAndPausesUntilResumed) {
  stats->AddCoin(20);
  timer->priceContinue = {50};
  Open();
  EXPECT_EQ(CoinButtonTint(), timer->PriceContinBTN->colors.disabled);
  // The grey tint is only a look. The button must still take a press, because the press is what
  // brings up the shortfall banner.
  EXPECT_TRUE(timer->PriceContinBTN->interactable()) << "still pressable";
  // 300 frames with the opening one, so the countdown stands at 3 s when it is paused.
  Frames(299);
  const std::string before = Figure();
  timer->CoinContinueBtn();
  EXPECT_EQ(timer->banner->nameTF->text, "30 coins missing");
  EXPECT_EQ(stats->GetCurCoinsAmount(), 20) << "nothing is spent";
  EXPECT_EQ(continued, 0);
  EXPECT_EQ(paused, 1);
  EXPECT_FALSE(timer->work);

  // 30 s go by, twice the length of the countdown, so a pause that let time through would end it.
  Frames(3000);
  EXPECT_EQ(Figure(), before) << "paused";
  EXPECT_EQ(ended, 0);
  timer->UnPauseTimer();
  EXPECT_EQ(resumed, 1);
  // Only unpaused frames count: 300 before the pause and 1199 now make 1499.
  Frames(1199);
  EXPECT_EQ(ended, 0) << "14.99 s counted in all";
  Frames(1);
  EXPECT_EQ(ended, 1);
}

TEST_F(SecondChance, TwoPausesAndOneAdvertisementClosingResumeOnce) {
  Open();
  timer->PauseTimer();
  timer->PauseTimer();
  // Both pauses are announced, but they do not add up: a single resume lifts them together.
  EXPECT_EQ(paused, 2);
  ads->OnRewardedAdClosed.Invoke();
  EXPECT_EQ(resumed, 1);
  EXPECT_TRUE(timer->work);

  Frames(1500);
  ASSERT_EQ(ended, 1);
  // Closing an advertisement resumes only a paused countdown, so one that has run out stays
  // stopped.
  ads->OnRewardedAdClosed.Invoke();
  EXPECT_EQ(resumed, 1) << "later closings leave the countdown alone";
  EXPECT_FALSE(timer->work);
}

TEST_F(SecondChance, ThePauseOfAClosedPopupIsForgottenAtTheNextOpening) {
  Open();
  timer->PauseTimer();
  popup->SetActive(false);
  Open();
  // If the pause had outlived the first opening, this closing would raise the resume event.
  ads->OnRewardedAdClosed.Invoke();
  EXPECT_EQ(resumed, 0);
}

TEST_F(SecondChance, ABossLevelHidesTheCoinButtonAndSellsNothing) {
  stats->AddCoin(100);
  game->isBossLevel = true;
  Open();
  EXPECT_FALSE(timer->PriceContinBTN->object().activeSelf());
  EXPECT_TRUE(timer->CointinueForAds->IsInteractable());
  // Calls the handler directly, past the hidden button: the boss rule has to hold in the purchase
  // itself, not just in what is shown.
  timer->CoinContinueBtn();
  EXPECT_EQ(stats->GetCurCoinsAmount(), 100);
  EXPECT_EQ(continued, 0);
  game->isBossLevel = false;
  // The flag changed while the popup was open, so the button has to be refreshed to follow it.
  timer->UpdateCoinButton();
  EXPECT_TRUE(timer->PriceContinBTN->object().activeSelf());
}

TEST_F(SecondChance, WithoutPricesThereIsNoCoinContinue) {
  stats->AddCoin(100);
  // Cleared before opening, because opening is when the button is set up from the prices. With an
  // empty list there is no last price to fall back on, so the button hides and the handler sells
  // nothing.
  timer->priceContinue.clear();
  Open();
  EXPECT_FALSE(timer->PriceContinBTN->object().activeSelf());
  timer->CoinContinueBtn();
  EXPECT_EQ(stats->GetCurCoinsAmount(), 100);
  EXPECT_EQ(continued, 0);
}

}  // namespace
