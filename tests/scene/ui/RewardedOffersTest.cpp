// The two offers of a rewarded advertisement as a player meets them: coins
// on the main menu and a continue on the lost level, with the stand-in
// network filling, slow or empty.
#include <string>

#include "InterfaceFixture.h"
#include "services/ServiceScene.h"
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
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) Frame();
  }
  bool Open(PopupBase::PopupType type) const {
    auto popup = parts.ui->ReturnPopUp(type);
    return popup && popup->activeSelf();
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
    LoseALevel();
    Press("ContinueForAdsButton");
    WatchToTheEnd();
    EXPECT_EQ(stats->GetCurCoinsAmount(), 0);
    EXPECT_FALSE(Open(PopupBase::PopupType::SECONDCHANCE)) << "the level goes on";
    EXPECT_TRUE(game->IsPlaing);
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
  ContinueAfterAnAdvertisement();
}

TEST_F(RewardedOffers, AContinueAfterACoinOfferPressedBeforeItsAdvertisementLoadedPaysTheContinue) {
  Start();
  Press("CoinsForAdButton");
  Run(1);
  ASSERT_EQ(stats->GetCurCoinsAmount(), 0);
  ContinueAfterAnAdvertisement();
}

TEST_F(RewardedOffers, TheCoinAdvertisementWatchedToTheEndPaysItsCoins) {
  Start();
  Run(1);
  Press("CoinsForAdButton");
  WatchToTheEnd();
  EXPECT_EQ(stats->GetCurCoinsAmount(), parts.helper->minCoins);
}

}  // namespace
}  // namespace interface_test
