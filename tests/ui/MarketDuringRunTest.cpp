// The market visited from the second chance: what is taken there shows on
// the level that waits behind the popup.
#include "scene/ui/InterfaceFixture.h"

namespace interface_test {
namespace {

// Both tests reach the market by the same route and keep the lost level alive behind it, so what
// they read afterwards comes from game->level rather than from a new run.
class MarketDuringRun : public InterfaceWorld {
 protected:
  void SetUp() override {
    withCatalogue = true;
    Build();
    Frame();
  }
  // Lost with too few coins to continue: the banner leads to the market.
  void LoseAndGoToTheMarket() {
    // Five coins are short of the first continue price of 25, so pressing PriceContinueButton
    // brings up the banner instead of resuming the level.
    stats->AddCoin(5);
    Press("PlayButton");
    Run(0.5);
    ASSERT_TRUE(game->level);
    game->level->MisTarget();
    Run(2);
    Press("PriceContinueButton");
    Run(0.4);
    Press("BannerShopButton");
    Run(0.5);
  }
  // Needs a current level. A null view or copy gives "none", so a failed comparison prints a
  // readable name.
  std::string ShownCrossbow() const {
    auto view = game->level->crosControll;
    auto copy = view ? view->InstantiateCrossbow : engine::Ref<engine::Object>();
    return copy ? copy->name : "none";
  }
};

TEST_F(MarketDuringRun, ACrossbowTakenThereShowsOnTheLevelWithItsSpeed) {
  LoseAndGoToTheMarket();
  ASSERT_EQ(ShownCrossbow(), "CrossbowLook0");
  auto shop = SingletonObj<ShopController>::Instance();
  // The two speeds must differ, or the speed check at the end would pass even if the old
  // crossbow's speed had stayed.
  ASSERT_NE(shop->CrossbowsSpeed[0], shop->CrossbowsSpeed[1]);
  Press("CrossbowItem1");
  Run(0.3);
  Press("BuyCrossbowButton");
  Run(0.3);
  Press("MarketBackButton");
  Run(0.1);
  EXPECT_EQ(ShownCrossbow(), "CrossbowLook1");
  auto level = game->level;
  EXPECT_EQ(level->tempCurCrossbow, 1);
  ASSERT_TRUE(level->CurBullet);
  EXPECT_EQ(level->CurBullet->buletSpeed, static_cast<float>(shop->CrossbowsSpeed[1]));
}

TEST_F(MarketDuringRun, AnArrowTakenThereWaitsAtTheCrossbow) {
  LoseAndGoToTheMarket();
  // This handle is kept across the purchase. It turns false once its arrow is destroyed, which the
  // end of the test relies on.
  const auto before = game->level->CurBullet;
  Press("ArrowsTabButton");
  ScrollTo(scene, "ArrowRow", "ArrowPanel7");
  Run(0.1);
  Press("ArrowItem7");
  Run(0.3);
  Press("GetForCoinsArrowButton");
  Run(0.3);
  ASSERT_EQ(stats->GetCurArrow(), 7);
  Press("MarketBackButton");
  Run(0.1);
  auto level = game->level;
  EXPECT_EQ(level->currArrow, 7);
  ASSERT_TRUE(level->CurBullet);
  EXPECT_NE(level->CurBullet.get(), before.get()) << "the waiting arrow is the new one";
  EXPECT_FALSE(before) << "and the old one is gone";
  // The new arrow must take the speed of the crossbow already on the level and lie at bulletPos.
  // Depth is left out of the position check.
  EXPECT_EQ(level->CurBullet->buletSpeed, level->crossbowSpeed);
  EXPECT_EQ(level->CurBullet->transform().position().xy(),
            level->bulletPos->transform().position().xy());
}

}  // namespace
}  // namespace interface_test
