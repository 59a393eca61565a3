// The coordinator and the second chance in the whole interface, pressed like a
// finger: continuing a lost level, the market's way there and back, the end of
// the offer, the boss popup's continue and the menu's new buttons.
#include "progress/SecondChanceTimer.h"
#include "scene/ui/InterfaceFixture.h"

namespace interface_test {
namespace {

using Popup = PopupBase::PopupType;
using Screen = ScreenBase::ScreenType;

class SecondChanceFlow : public InterfaceWorld {
 protected:
  SecondChanceFlow() {
    Build();
    Frame();
  }
  SecondChanceTimer& Timer() const { return *parts.helper->SecondChance(); }
  // A level is lost and its popup has eased in.
  void Lose() {
    // The loss is staged rather than played: once Play has had half a second to start a level, it
    // is stopped and the popup is asked for directly. The number passed is countLevel plus one,
    // because that counter starts at zero, so a loss on the first level reads 1.
    parts.helper->ShowMainMenu();
    Press("PlayButton");
    Run(0.5);
    ASSERT_TRUE(game->level);
    game->Playing(false);
    parts.helper->showSecond(game->countLevel + 1);
    Run(0.4);
  }
};

// The first continue costs 25, so 100 coins become 75, and the next one asks 50. Leaving through
// the menu and pressing Play again puts the price back to 25.
TEST_F(SecondChanceFlow, EnoughCoinsContinueTheLevelAndTheNextContinueCostsMore) {
  stats->AddCoin(100);
  Lose();
  EXPECT_TRUE(Active("ContinueForAdsButton"));
  EXPECT_FALSE(Active("RestartButton"));
  EXPECT_EQ(TextOf("indicator"), "15");
  EXPECT_EQ(TextOf("PriceContinLBL"), "25");
  Press("PriceContinueButton");
  EXPECT_TRUE(game->IsPlaing) << "the level goes on";
  Settle();
  EXPECT_FALSE(Open(Popup::SECONDCHANCE));
  EXPECT_EQ(stats->GetCurCoinsAmount(), 75);

  game->Playing(false);
  parts.helper->showSecond(1);
  Run(0.4);
  EXPECT_EQ(TextOf("PriceContinLBL"), "50");
  Run(5);
  Press("NoThanksButton");
  Press("LostMenuButton");
  Settle();
  Press("PlayButton");
  Run(0.5);
  game->Playing(false);
  parts.helper->showSecond(1);
  EXPECT_EQ(TextOf("PriceContinLBL"), "25") << "a new run starts from the first price";
}

TEST_F(SecondChanceFlow, ARewardedContinueClosesThePopupAndContinues) {
  Lose();
  // The reward is raised at the game's own event, so neither coins nor an advertisement take part.
  game->OnContinueGameSuccess.Invoke();
  EXPECT_TRUE(game->IsPlaing);
  Settle();
  EXPECT_FALSE(Open(Popup::SECONDCHANCE));
}

TEST_F(SecondChanceFlow, ShortOfCoinsTheBannerLeadsToTheMarketAndBackToThePausedCountdown) {
  stats->AddCoin(5);
  Lose();
  // With 5 coins against a price of 25, the press opens the banner and pauses the countdown
  // instead of continuing the level.
  Press("PriceContinueButton");
  Run(0.4);
  EXPECT_TRUE(Active("NotEnoughCoinsText"));
  EXPECT_FALSE(Timer().work);
  const std::string figure = TextOf("indicator");
  Press("BannerShopButton");
  Run(0.5);
  EXPECT_TRUE(parts.ui->IsCurrentScreen(Screen::MARKET));
  EXPECT_TRUE(Open(Popup::SECONDCHANCE)) << "it waits, unseen";
  EXPECT_FALSE(Active("NoThanksButton"));
  EXPECT_FALSE(Active("PriceContinueButton"));
  // Twenty seconds exceed the whole countdown of 15, so an unchanged figure proves that the pause
  // outlasts the stay in the market.
  Run(20);
  EXPECT_EQ(TextOf("indicator"), figure);

  Press("MarketBackButton");
  Frame();
  EXPECT_TRUE(parts.ui->IsCurrentScreen(Screen::GAME_PLAY));
  EXPECT_TRUE(Timer().work);
  EXPECT_TRUE(Active("PriceContinueButton"));
  EXPECT_FALSE(parts.helper->fromGamePlay);
}

// Closing the banner must resume the timer just as the way back from the market does, or the offer
// would stand still for good.
TEST_F(SecondChanceFlow, ClosingTheBannerGivesTheCountdownBack) {
  Lose();
  Press("PriceContinueButton");
  Run(0.4);
  EXPECT_FALSE(Timer().work);
  Press("BannerCloseButton");
  EXPECT_TRUE(Timer().work);
}

TEST_F(SecondChanceFlow, WhenTheCountdownEndsOnlyTheRestartIsLeft) {
  Lose();
  // Together with the 0.4 s at the end of Lose, this passes the 15 s of the countdown.
  Run(15);
  EXPECT_FALSE(Active("PriceContinueButton"));
  EXPECT_FALSE(Active("ContinueForAdsButton"));
  EXPECT_FALSE(Active("NoThanksButton"));
  EXPECT_FALSE(Active("indicator"));
  Press("RestartButton");
  Settle();
  EXPECT_FALSE(Open(Popup::SECONDCHANCE));
  EXPECT_TRUE(game->level);
  EXPECT_EQ(game->countLevel, 0);
}

TEST_F(SecondChanceFlow, TheBossPopupsContinueOffersTheSaveAfterAnEarlyStage) {
  // The index has already moved on when this popup is up: 2 means that the stage with index 1 was
  // beaten. The icon names count from one, hence SavedStageIcon2 below.
  game->curStageIndex = 2;
  parts.ui->ShowPopup(Popup::BOSSDEFEATED);
  Run(0.4);
  Press("BossDefeatedContinueButton");
  Run(0.3);
  EXPECT_FALSE(Open(Popup::BOSSDEFEATED));
  EXPECT_TRUE(Open(Popup::SAVELEVEL));
  EXPECT_TRUE(Active("SavedStageIcon2"));
}

TEST_F(SecondChanceFlow, TheMenuOffersTheShopAndCoinsForAnAdvertisement) {
  parts.helper->ShowMainMenu();
  EXPECT_EQ(TextOf("CoinsForAdAmount"), "10");
  EXPECT_EQ(TextOf("CoinsForAdPlus"), "+");
  EXPECT_EQ(parts.helper->ShopBtnAnim->currentState(), "Idle");
  Press("ShopButton");
  EXPECT_TRUE(parts.ui->IsCurrentScreen(Screen::MARKET));
  Press("MarketBackButton");
  EXPECT_TRUE(parts.ui->IsCurrentScreen(Screen::MAIN_MENU));
  EXPECT_FALSE(engine::FindButton(scene, "CoinsForAdButton"))
      << "with no advertisement to watch the offer cannot be pressed";
  EXPECT_FALSE(game->isCoinAd());
  EXPECT_EQ(stats->GetCurCoinsAmount(), 0);
}

}  // namespace
}  // namespace interface_test
