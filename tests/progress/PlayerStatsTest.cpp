#include <gtest/gtest.h>

#include "common/SingletonObj.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "progress/PlayerStats.h"
#include "progress/SaveProgressController.h"
#include "progress/ShopController.h"

namespace {

class PlayerStatsTest : public ::testing::Test {
 protected:
  PlayerStatsTest() { engine::Platform::SetPrefs(engine::Preferences::OpenInMemory()); }
  engine::Preferences& store() { return engine::Platform::prefs(); }
  engine::Scene scene;
};

TEST_F(PlayerStatsTest, AFreshInstallWritesTheFirstValuesOfEveryKey) {
  EXPECT_EQ(PlayerStats{}.GetCurArrow(), 0) << "before InitStats a missing key reads 0";
  auto holder = scene.CreateObject("stats");
  auto& stats = holder->AddComponent<PlayerStats>();
  auto& shop = holder->AddComponent<ShopController>();
  EXPECT_EQ(store().GetInt("CoinsPlayer", -1), 0);
  EXPECT_EQ(store().GetInt("CurrentArrow", -1), 6);
  EXPECT_EQ(store().GetInt("CurrentCrossbow", -1), 0);
  EXPECT_EQ(store().GetInt("SaveLev", -1), 0);
  EXPECT_FALSE(stats.SaveLevel);
  EXPECT_EQ(stats.CurArrow, 6);

  auto element = [](std::string key, int state) {
    PurchaseElement e;
    e.PlayerPrefId = std::move(key);
    e.StatePurchase = state;
    return e;
  };
  shop.Arrows = {element("arrow_0", 0), element("arrow_6", 1)};
  shop.InitPurchase();
  EXPECT_EQ(store().GetInt("arrow_0", -1), 0);
  EXPECT_EQ(store().GetInt("arrow_6", -1), 1);
}

TEST_F(PlayerStatsTest, StoredValuesWinAndASavedStageOfZeroIsNoSave) {
  store().SetInt("CoinsPlayer", 75);
  store().SetInt("SaveLev", 0);
  auto& stats = scene.CreateObject("stats")->AddComponent<PlayerStats>();
  EXPECT_EQ(stats.Coins, 75);
  EXPECT_FALSE(stats.SaveLevel);
  store().SetInt("SaveLev", 2);
  stats.InitStats();
  EXPECT_TRUE(stats.SaveLevel);
}

TEST_F(PlayerStatsTest, CoinChangesAreStoredAtOnceAndAnnounced) {
  auto& stats = scene.CreateObject("stats")->AddComponent<PlayerStats>();
  int announced = 0;
  stats.CoinEvent.AddListener([&] { ++announced; });
  stats.AddCoin(40);
  stats.TakeAwayCoins(12.9f);
  EXPECT_EQ(stats.Coins, 28) << "a charge is truncated toward zero";
  EXPECT_EQ(stats.GetCurCoinsAmount(), 28);
  EXPECT_EQ(announced, 2);
}

TEST_F(PlayerStatsTest, SavingStoresTheCurrentStageEvenWhenLower) {
  auto& stats = scene.CreateObject("stats")->AddComponent<PlayerStats>();
  store().SetInt("SaveLev", 3);
  int saves = 0;
  stats.BuySavesEvent.AddListener([&] { ++saves; });
  stats.Savelvl();  // no game controller: stage 0
  EXPECT_EQ(stats.GetCurStateSaveLevel(), 0);
  EXPECT_TRUE(stats.SaveLevel);
  EXPECT_EQ(saves, 1);
}

TEST_F(PlayerStatsTest, TheSavePopupShowsExactlyTheIconOfItsStage) {
  auto holder = scene.CreateObject("popup");
  auto& icons = holder->AddComponent<SaveProgressController>();
  for (int i = 0; i < 3; ++i) icons.icons.push_back(scene.CreateObject("icon", holder));
  icons.showIcons(1);
  EXPECT_FALSE(icons.icons[0]->activeSelf());
  EXPECT_TRUE(icons.icons[1]->activeSelf());
  EXPECT_FALSE(icons.icons[2]->activeSelf());
}

}  // namespace
