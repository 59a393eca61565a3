// The two offers of a rewarded advertisement as a player meets them: coins
// on the main menu and a continue on the lost level, with the stand-in
// network filling, slow or empty.
#include <string>

#include "InterfaceFixture.h"
#include "progress/SecondChanceTimer.h"
#include "scene/ServiceScene.h"
#include "services/StandInAdNetwork.h"

namespace interface_test {
namespace {

class RewardedOffers : public InterfaceWorld {
 protected:
  RewardedOffers() { engine::Platform::http().SetOffline(true); }
  ~RewardedOffers() override { engine::Platform::http().SetOffline(false); }

  void Start(StandInAdNetwork::Mode mode = StandInAdNetwork::Mode::Fill) {
    Build();
    {
      engine::Scene::BuildScope scope(scene);
      BuildServices(scene, game);
    }
    network = scene.FindObjectOfType<StandInAdNetwork>();
    ASSERT_TRUE(network);
    network->mode = mode;
    Frame();
  }
  void LoseALevel() {
    parts.helper->ShowMainMenu();
    Press("PlayButton");
    Run(1.5);
    game->GameOver();
    Run(2);
    ASSERT_TRUE(Open(PopupBase::PopupType::SECONDCHANCE));
  }
  // Watches the advertisement on screen to its end (the stand-in's 5 s).
  void WatchToTheEnd() { Run(network->rewardedSeconds + 0.5); }
  void CloseEarly() {
    Run(network->closeButtonDelay + 0.2);
    Press("AdCloseButton");
    Run(0.1);
  }

  // The continue advertisement, watched to the end, continues the level and pays no coins.
  void ContinueAfterAnAdvertisement() {
    Press("ContinueForAdsButton");
    WatchToTheEnd();
    EXPECT_EQ(stats->GetCurCoinsAmount(), 0);
    EXPECT_FALSE(Open(PopupBase::PopupType::SECONDCHANCE)) << "the level goes on";
    EXPECT_TRUE(game->IsPlaing);
  }

  // The offer looks ready: full colour, and no loading mark on it.
  bool LooksReady(const std::string& button) const {
    auto pill = scene.Find(button, true);
    auto mark = scene.Find(button + "Loading", true);
    auto* image = pill ? pill->GetComponent<engine::Graphic>() : nullptr;
    EXPECT_TRUE(image && mark) << button;
    if (!image || !mark) return false;
    const bool dimmed = image->color.a < 1 || image->color.r < 1;
    EXPECT_EQ(dimmed, mark->activeInHierarchy()) << button << ": dimmed with its loading mark";
    return !dimmed && !mark->activeInHierarchy();
  }

  engine::Ref<StandInAdNetwork> network;
};

TEST_F(RewardedOffers, AContinueAfterACoinAdvertisementClosedEarlyPaysTheContinue) {
  Start();
  Run(1);
  Press("CoinsForAdButton");
  CloseEarly();
  Run(1);
  ASSERT_EQ(stats->GetCurCoinsAmount(), 0);
  LoseALevel();
  ContinueAfterAnAdvertisement();
}

TEST_F(RewardedOffers, TheCoinOfferWaitsForItsAdvertisementAndALaterContinuePaysTheContinue) {
  Start();
  EXPECT_FALSE(engine::FindButton(scene, "CoinsForAdButton")) << "nothing has loaded yet";
  Run(1);
  ASSERT_EQ(stats->GetCurCoinsAmount(), 0);
  LoseALevel();
  ContinueAfterAnAdvertisement();
}

TEST_F(RewardedOffers, TheCoinAdvertisementWatchedToTheEndPaysItsCoins) {
  Start();
  Run(1);
  Press("CoinsForAdButton");
  WatchToTheEnd();
  EXPECT_EQ(stats->GetCurCoinsAmount(), parts.helper->minCoins);
}

// With nothing filled both offers show, dimmed with a loading mark; they
// cannot be pressed, and the countdown goes on.
TEST_F(RewardedOffers, OffersWithoutAnAdvertisementShowDimmedAndNeverHoldTheCountdown) {
  Start(StandInAdNetwork::Mode::NoFill);
  Run(1);
  parts.helper->ShowMainMenu();
  EXPECT_FALSE(LooksReady("CoinsForAdButton"));
  EXPECT_FALSE(engine::FindButton(scene, "CoinsForAdButton"));

  LoseALevel();
  EXPECT_FALSE(LooksReady("ContinueForAdsButton"));
  EXPECT_FALSE(engine::FindButton(scene, "ContinueForAdsButton"));
  auto timer = parts.helper->SecondChance();
  ASSERT_TRUE(timer);
  const std::string before = TextOf("indicator");
  Run(2);
  EXPECT_TRUE(timer->work) << "the countdown runs on";
  EXPECT_NE(TextOf("indicator"), before);
  EXPECT_TRUE(Open(PopupBase::PopupType::SECONDCHANCE));
}

// A slow advertisement: the offer lights up once it has loaded, and goes
// back to loading while the next one loads after it was watched.
TEST_F(RewardedOffers, AnOfferLightsUpOnceItsAdvertisementHasLoaded) {
  Start(StandInAdNetwork::Mode::Slow);
  parts.helper->ShowMainMenu();
  Run(1);
  EXPECT_FALSE(LooksReady("CoinsForAdButton"));
  Run(network->slowLoadSeconds);
  EXPECT_TRUE(LooksReady("CoinsForAdButton"));
  Press("CoinsForAdButton");
  WatchToTheEnd();
  EXPECT_EQ(stats->GetCurCoinsAmount(), parts.helper->minCoins);
  EXPECT_FALSE(LooksReady("CoinsForAdButton"));

  LoseALevel();
  EXPECT_FALSE(LooksReady("ContinueForAdsButton"));
  Run(network->slowLoadSeconds);
  EXPECT_TRUE(LooksReady("ContinueForAdsButton"));
  stats->TakeAwayCoins(static_cast<float>(parts.helper->minCoins));
  ContinueAfterAnAdvertisement();
}

// One rule for both offers, followed as the connection comes and goes: an
// offer can be pressed exactly while an advertisement is ready, and without a
// connection none is.
class RewardedOffersOffline : public RewardedOffers {
 protected:
  RewardedOffersOffline() { Device().SetOffline(true); }
  static engine::HeadlessDevice& Device() {
    return static_cast<engine::HeadlessDevice&>(engine::Platform::device());
  }
};

TEST_F(RewardedOffersOffline, TheOffersFollowTheConnectionAsItComesAndGoes) {
  Start();
  Run(2);
  parts.helper->ShowMainMenu();
  EXPECT_FALSE(engine::FindButton(scene, "CoinsForAdButton")) << "offline: no coins offer";
  EXPECT_FALSE(LooksReady("CoinsForAdButton"));
  EXPECT_FALSE(scene.Find("AdBanner")) << "and no banner";

  LoseALevel();
  EXPECT_FALSE(engine::FindButton(scene, "ContinueForAdsButton"));
  Device().SetOffline(false);  // the connection comes back while the popup is open
  Run(1.5);
  EXPECT_TRUE(LooksReady("ContinueForAdsButton"));
  Device().SetOffline(true);
  Frame();
  EXPECT_FALSE(engine::FindButton(scene, "ContinueForAdsButton")) << "and goes again";
  Device().SetOffline(false);
  Frame();
  ContinueAfterAnAdvertisement();
  EXPECT_EQ(stats->GetCurCoinsAmount(), 0);
}

}  // namespace
}  // namespace interface_test
