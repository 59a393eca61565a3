#include "services/AdController.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "services/AdsTestWorld.h"

namespace {

using Mode = StandInAdNetwork::Mode;
using services_testing::AdsWorld;

using Strings = std::vector<std::string>;

class AdControllerTest : public ::testing::Test, public AdsWorld {};

class AdControllerNoFillTest : public ::testing::Test, public AdsWorld {
 protected:
  AdControllerNoFillTest() : AdsWorld(Mode::NoFill) {}
};

TEST_F(AdControllerTest, StartUpPreloadsARewardedAndAnInterstitialButNoBanner) {
  Advance(kStep);
  EXPECT_TRUE(network->initialized());
  // Both "not loaded" events come when the loads begin and both "loaded" events when they are
  // answered, the rewarded one first each time.
  EXPECT_EQ(TakeEvents(), (Strings{"RewardedNotLoadedYet", "InterstitialNotLoadedYet",
                                   "RewardedAdLoaded", "InterstitialLoaded"}));
  EXPECT_TRUE(log.Has("HandleRewardedAdLoaded event received"));
  EXPECT_TRUE(log.Has("HandleInterstitialLoaded event received"));
  EXPECT_FALSE(ads->IsBannerOpened());
  EXPECT_EQ(Objects("AdBannerCanvas"), 0);
}

// Until the privacy terms are accepted nothing reaches the network; at the
// consent the preloads start, and a banner shows if the last wish was one.
TEST(AdControllerConsent, NothingIsRequestedBeforeTheConsentAndTheLastBannerWishHoldsAfter) {
  struct Case {
    const char* what;
    bool takenAway;
  };
  for (const Case c :
       {Case{"a banner asked for", false}, Case{"asked for, then taken away", true}}) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so neither the consent nor the banner wish carries over.
    AdsWorld world;
    // Removed before the first step, so the controller starts up without consent.
    engine::Platform::prefs().DeleteKey("plPref_AcceptPrivacy");
    world.Advance(1);
    world.ads->RequestBanner();
    if (c.takenAway) world.ads->DestroyBanner();
    world.ads->ShowInterstitial();
    world.ads->ShowRewardedAd();
    world.Advance(1);
    EXPECT_FALSE(world.network->initialized());
    // The two calls differ: asking for an interstitial announces "not loaded" even without
    // consent, while asking for a rewarded advertisement announces nothing.
    EXPECT_EQ(world.TakeEvents(), (Strings{"InterstitialNotLoadedYet"}))
        << "the interstitial's start still says it is not loaded, and nothing loads";
    EXPECT_EQ(world.Objects("AdBannerCanvas"), 0);

    world.ads->ConsentGiven();
    world.Advance(1);
    EXPECT_TRUE(world.network->initialized());
    EXPECT_TRUE(world.ads->IsRewardedAdReady());
    // Only the last wish counts: a request alone brings the banner up after the consent, and a
    // request followed by DestroyBanner leaves none.
    EXPECT_EQ(world.ads->IsBannerOpened(), !c.takenAway);
    EXPECT_EQ(world.Objects("AdBannerCanvas"), c.takenAway ? 0 : 1);
  }
}

struct IntervalCase {
  const char* config;  // nullptr: nothing stored
  double at;
  bool shows;
};

TEST(AdControllerInterval, AnInterstitialShowsOnlyOnceMoreThanTheIntervalHasPassedSinceStart) {
  // With nothing stored the interval is 45 s, so 45 is refused and 45.25 shows. A stored
  // inter_delay replaces it: with 30.5, 30.5 is refused and 30.75 shows. These fractions are exact
  // in binary, so rounding cannot blur the strict comparison.
  const IntervalCase cases[] = {
      {nullptr, 10, false},
      {nullptr, 45, false},  // the interval is strict
      {nullptr, 45.25, true},
      {nullptr, 46, true},
      {R"({"ad":{"inter_delay":30.5}})", 30.5, false},
      {R"({"ad":{"inter_delay":30.5}})", 30.75, true},
      {R"({"ad":{"inter_delay":0}})", 0.5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.config ? c.config : "no document") + " at " + std::to_string(c.at));
    AdsWorld world;
    // The configuration is stored before the clock first moves, so it is in place when the
    // controller starts.
    if (c.config) engine::Platform::prefs().SetString(ServerDataLoader::kConfigKey, c.config);
    world.AdvanceTo(c.at);
    world.ads->ShowInterstitial();
    EXPECT_EQ(world.FullScreenShown(), c.shows);
    // The refusal is logged exactly when nothing shows, which tells it apart from an advertisement
    // that was not loaded.
    EXPECT_EQ(world.log.Has("no time yet"), !c.shows);
  }
}

TEST_F(AdControllerTest, AfterAnInterstitialTheNextWaitsMoreThanTheIntervalAgain) {
  AdvanceTo(46);
  ads->ShowInterstitial();
  ASSERT_TRUE(FullScreenShown());
  Advance(kStep);
  EXPECT_TRUE(log.Has("HandleInterstitialOpened event received"));
  // The close button appears only after a delay, so pressing it straight away would fail.
  Advance(1);
  TakeEvents();
  ASSERT_EQ(PressClose(), "");
  Advance(kStep);
  EXPECT_FALSE(FullScreenShown());
  EXPECT_TRUE(log.Has("HandleInterstitialClosed event received"));
  // Closing asked for the next one, which has loaded.
  EXPECT_EQ(TakeEvents(), (Strings{"InterstitialNotLoadedYet", "InterstitialLoaded"}));

  // The wait counts from the showing at 46, not from the closing more than a second later. At 91
  // exactly 45 s have passed, which is not yet more than the interval; one step later it is.
  AdvanceTo(46 + 45);
  ads->ShowInterstitial();
  EXPECT_FALSE(FullScreenShown());
  EXPECT_EQ(log.Count("no time yet"), 1);
  Advance(kStep);
  ads->ShowInterstitial();
  EXPECT_TRUE(FullScreenShown());
}

TEST_F(AdControllerTest, AFullScreenAdvertisementTakesEveryPressAndItsCloseButtonComesLate) {
  AdvanceTo(46);
  ads->ShowInterstitial();
  Advance(kStep);
  auto& ui = scene.System<engine::UISystem>();
  // One point well inside the screen and two near opposite corners: the advertisement's canvas
  // must be the topmost hit at each of them.
  for (engine::Vec2 at : {engine::Vec2{360, 980}, engine::Vec2{10, 10}, engine::Vec2{700, 1270}}) {
    const auto hit = ui.Raycast(at);
    ASSERT_TRUE(hit.graphic);
    EXPECT_EQ(engine::CanvasOf(hit.graphic->object())->object().name, "AdInterstitialCanvas");
  }
  // PressClose returns an error text, so a non-empty answer means there was no button to press.
  EXPECT_NE(PressClose(), "") << "no close button in the first second";
  Advance(1);
  EXPECT_EQ(PressClose(), "");
}

TEST_F(AdControllerNoFillTest, AnInterstitialThatIsNotLoadedIsRequestedAgainEvenInsideTheInterval) {
  Advance(2 * kStep);
  EXPECT_TRUE(log.Has("HandleInterstitialFailedToLoad event received with message: No fill"));
  TakeEvents();
  // Cleared so that the next comparison can cover the whole log. "no time yet" must be absent
  // although the interval has not passed: whether one is loaded is decided before the time is.
  log.lines.clear();
  ads->ShowInterstitial();
  EXPECT_EQ(log.lines, (Strings{"Interstitial is not ready yet"}));
  EXPECT_EQ(TakeEvents(), (Strings{"InterstitialNotLoadedYet"}));
  Advance(kStep);
  EXPECT_EQ(log.Count("HandleInterstitialFailedToLoad event received with message: No fill"), 1)
      << "a new load was started and answered";
}

TEST_F(AdControllerTest, AnInterstitialNotYetLoadedIsReplacedByAFreshLoad) {
  ads->ShowInterstitial();  // before the start-up load has answered
  EXPECT_TRUE(log.Has("Interstitial is not ready yet"));
  Advance(kStep);
  // Two loads were begun but one answer arrives, so the replaced load must stay silent.
  EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"), 1)
      << "only the fresh load answers";
}

TEST_F(AdControllerTest, ARewardedAdvertisementWatchedToTheEndPaysOnceBeforeItCloses) {
  Advance(1);
  TakeEvents();
  ads->ShowRewardedAd();
  ASSERT_TRUE(FullScreenShown());
  // One second longer than the advertisement, which closes by itself without a press.
  Advance(network->rewardedSeconds + 1);
  EXPECT_FALSE(FullScreenShown());
  // The order matters to listeners: the reward comes first, and the next load is already under way
  // when the closing is announced.
  EXPECT_EQ(TakeEvents(), (Strings{"ContinueReward", "RewardedNotLoadedYet", "RewardedAdClosed",
                                   "RewardedAdLoaded"}));
  EXPECT_EQ(log.Count("HandleRewardedAdRewarded event received for 1 Reward"), 1);
  EXPECT_TRUE(log.Has("HandleRewardedAdOpening event received"));
  EXPECT_TRUE(log.Has("HandleRewardedAdClosed event received"));
}

TEST_F(AdControllerTest, ARewardedAdvertisementClosedEarlyPaysNothingAndTheNextIsStillRequested) {
  Advance(1);
  TakeEvents();
  ads->ShowRewardedAd();
  // Late enough for the close button, but before the countdown ends.
  Advance(1.5);
  ASSERT_EQ(PressClose(), "");
  // Waits out the full length as well, so a reward paid late by a countdown still running would be
  // caught.
  Advance(network->rewardedSeconds + 1);
  EXPECT_EQ(TakeEvents(),
            (Strings{"RewardedNotLoadedYet", "RewardedAdClosed", "RewardedAdLoaded"}));
  EXPECT_FALSE(log.AnyContains("HandleRewardedAdRewarded"));
}

TEST_F(AdControllerTest, TheRewardedCountdownRunsOnUnscaledTime) {
  Advance(1);
  ads->ShowRewardedAd();
  // A scale of 0 stops scaled time, as a paused game does; a countdown based on it would never
  // reach the reward.
  scene.time().timeScale = 0;
  Advance(network->rewardedSeconds + 1);
  scene.time().timeScale = 1;
  EXPECT_EQ(log.Count("HandleRewardedAdRewarded event received for 1 Reward"), 1);
}

TEST_F(AdControllerNoFillTest, ARewardedAdvertisementThatFailedIsNotRetried) {
  Advance(1);
  EXPECT_TRUE(log.Has("HandleRewardedAdFailedToLoad event received with message: No fill"));
  TakeEvents();
  // Unlike an interstitial, a rewarded advertisement that is not ready is only logged, once per
  // call, and no load is started.
  ads->ShowRewardedAd();
  ads->ShowRewardedAd();
  Advance(1);
  EXPECT_EQ(log.Count("Rewarded ad is not ready yet"), 2);
  EXPECT_TRUE(TakeEvents().empty()) << "no new load";
  EXPECT_FALSE(FullScreenShown());
}

TEST_F(AdControllerTest, ASecondBannerRequestIsIgnoredOnceOneIsUpAndReplacesOneStillLoading) {
  Advance(1);
  ads->RequestBanner();
  ads->RequestBanner();  // the first has not answered yet: it is replaced
  EXPECT_FALSE(ads->IsBannerOpened()) << "answers come from the frame loop";
  Advance(kStep);
  // Two requests, one answer: the replaced banner neither reports nor leaves a second canvas
  // behind.
  EXPECT_EQ(log.Count("HandleAdLoaded event received"), 1);
  EXPECT_TRUE(ads->IsBannerOpened());
  EXPECT_EQ(Objects("AdBannerCanvas"), 1);

  // Now a banner is up, so this request changes nothing: the count of loaded banners and the
  // number of canvases both stay at 1.
  ads->RequestBanner();
  Advance(1);
  EXPECT_EQ(log.Count("HandleAdLoaded event received"), 1);
  EXPECT_EQ(Objects("AdBannerCanvas"), 1);
}

TEST_F(AdControllerTest, DestroyBannerTakesItDownAndBeforeAnyBannerOnlyClearsTheFlag) {
  Advance(1);
  // Drops the start-up lines, so an empty log afterwards proves that the early DestroyBanner said
  // nothing.
  log.lines.clear();
  ads->DestroyBanner();
  Advance(kStep);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(ads->IsBannerOpened());

  ads->RequestBanner();
  Advance(kStep);
  ASSERT_TRUE(ads->IsBannerOpened());
  ads->DestroyBanner();
  Advance(kStep);
  EXPECT_FALSE(ads->IsBannerOpened());
  EXPECT_EQ(Objects("AdBannerCanvas"), 0);

  // A request is ignored while a banner counts as open, so this one works only because
  // DestroyBanner cleared that state.
  ads->RequestBanner();
  Advance(kStep);
  EXPECT_TRUE(ads->IsBannerOpened());
  EXPECT_EQ(Objects("AdBannerCanvas"), 1);
}

TEST_F(AdControllerNoFillTest, EveryFailedLoadIsLoggedWithTheNetworksMessage) {
  ads->RequestBanner();
  Advance(1);
  EXPECT_TRUE(log.Has("HandleFailedToReceiveAd event received with message: No fill"));
  EXPECT_TRUE(log.Has("HandleInterstitialFailedToLoad event received with message: No fill"));
  EXPECT_TRUE(log.Has("HandleRewardedAdFailedToLoad event received with message: No fill"));
  EXPECT_FALSE(ads->IsBannerOpened());
  // A failed banner does not count as open, so the request goes out again and a second failure is
  // logged.
  ads->RequestBanner();  // a failed banner is replaced
  Advance(1);
  EXPECT_EQ(log.Count("HandleFailedToReceiveAd event received with message: No fill"), 2);
}

TEST(AdControllerWithoutNetwork, SaysSoOnceAndEveryCallIsHarmless) {
  // The world is put together by hand here because AdsWorld brings a network with it. The log is
  // set up first, so it also catches what the controller says at start-up.
  services_testing::LogLines log;
  engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
  // With the terms accepted, a missing consent cannot be what holds the requests back.
  services_testing::AcceptPrivacy();
  engine::Scene scene;
  engine::Ref<AdController> ads;
  {
    // The scope closes before the first frame, so the object is fully built when the scene starts
    // to run.
    engine::Scene::BuildScope scope(scene);
    ads = scene.CreateObject("Ads")->AddComponent<AdController>().ref<AdController>();
  }
  scene.Frame(0.01);
  ads->RequestBanner();
  ads->ShowInterstitial();
  ads->ShowRewardedAd();
  ads->DestroyBanner();
  scene.Frame(0.01);
  EXPECT_EQ(AdController::Instance, ads);
  // The message may appear only once over the start-up and all four calls, so it must not be
  // repeated per request.
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const std::string& l) {
                            return l.find("no advertising network") != std::string::npos;
                          }),
            1);
  EXPECT_TRUE(log.Has("Interstitial is not ready yet"));
  EXPECT_TRUE(log.Has("Rewarded ad is not ready yet"));
}

}  // namespace
