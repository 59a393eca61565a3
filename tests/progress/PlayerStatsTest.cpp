/*
 * Checks how coins, the chosen arrow and crossbow, and the saved stage travel between PlayerStats
 * in memory and the preferences store. The fixture puts an empty in-memory store behind the global
 * platform before a test body runs, so a test can seed keys, add the component, which loads them,
 * and then compare its fields with the store. ShopController joins in where ownership of an item
 * decides whether a stored choice stands. The last test only borrows the scene, for the save
 * popup's icons.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/SingletonObj.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "progress/PlayerStats.h"
#include "progress/SaveProgressController.h"
#include "progress/ShopController.h"

namespace {

class PlayerStatsTest : public ::testing::Test {
 protected:
  // The store is global to the platform, so replacing it here keeps one test's coins and choices
  // from reaching the next.
  PlayerStatsTest() { engine::Platform::SetPrefs(engine::Preferences::OpenInMemory()); }
  engine::Preferences& store() { return engine::Platform::prefs(); }
  engine::Scene scene;
};

TEST_F(PlayerStatsTest, AFreshInstallWritesTheFirstValuesOfEveryKey) {
  EXPECT_EQ(PlayerStats{}.GetCurArrow(), 0) << "before InitStats a missing key reads 0";
  auto holder = scene.CreateObject("stats");
  auto& stats = holder->AddComponent<PlayerStats>();
  auto& shop = holder->AddComponent<ShopController>();
  // No frame has run yet: adding the component is enough to write the keys. The default of -1
  // tells a stored 0 from a missing key.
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
  // The list is filled after the component was added, so the item states reach the store only
  // through this call.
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
  // Changing the store alone does not touch the component; InitStats has to read it again.
  store().SetInt("SaveLev", 2);
  stats.InitStats();
  EXPECT_TRUE(stats.SaveLevel);
}

TEST_F(PlayerStatsTest, CoinChangesAreStoredAtOnceAndAnnounced) {
  auto& stats = scene.CreateObject("stats")->AddComponent<PlayerStats>();
  int announced = 0;
  stats.CoinEvent.AddListener([&] { ++announced; });
  stats.AddCoin(40);
  // The charge is truncated, not the result: 12.9 becomes 12 and 40 - 12 = 28, while truncating
  // 27.1 would give 27.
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
  // Saving at stage 0 sets the flag in memory, although loading a stored 0 counts as no save.
  EXPECT_TRUE(stats.SaveLevel);
  EXPECT_EQ(saves, 1);
}

// Values the game could not use are mended when they are loaded, and the
// mended value is what the store holds afterwards.
TEST_F(PlayerStatsTest, StoredValuesOutsideWhatTheGameCanUseAreMended) {
  engine::testing::LogRecorder log;
  struct Case {
    const char* key;
    engine::Preferences::Value stored;
    int mended;
  };
  // The shop below has 12 items of each kind, so 11 is the last usable index and 12 the first
  // beyond it. An unusable arrow falls back to 6 and an unusable crossbow to 0, the values of a
  // fresh install.
  const Case cases[] = {
      {"CoinsPlayer", -5, 0},
      {"CoinsPlayer", 2147483647, PlayerStats::kMaxCoins},
      {"CoinsPlayer", std::string("lots"), 0},
      {"CoinsPlayer", 1234, 1234},
      {"CurrentArrow", 12, 6},
      {"CurrentArrow", -1, 6},
      {"CurrentArrow", 11, 11},
      {"CurrentArrow", 0, 6},  // locked: never bought
      {"CurrentCrossbow", 12, 0},
      {"CurrentCrossbow", -2147483647 - 1, 0},
      {"CurrentCrossbow", 11, 11},
      {"CurrentCrossbow", 7, 0},  // locked
      {"SaveLev", -1, 0},
      {"SaveLev", 12, 3},
      {"SaveLev", 2147483647, 3},
      {"SaveLev", std::string("2"), 0},
      {"SaveLev", 2, 2},
  };
  for (const Case& c : cases) {
    // A new scene and store for each case, so a value mended in one case cannot satisfy the next.
    engine::Scene world;
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    // Stores the value under its own type, so the string cases put text where a number is
    // expected.
    std::visit(
        [&](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) {
            store().SetInt(c.key, v);
          } else {
            store().SetString(c.key, v);
          }
        },
        c.stored);
    PlayerStats* stats = nullptr;
    {
      // The item lists must be filled before this scope closes: the loaded choice is judged
      // against their purchase states, and the results are read right after it without running a
      // frame.
      engine::Scene::BuildScope scope(world);
      auto holder = world.CreateObject("services");
      stats = &holder->AddComponent<PlayerStats>();
      auto& shop = holder->AddComponent<ShopController>();
      // Every item owned but arrow 0 and crossbow 7.
      shop.Arrows.resize(12);
      shop.CrossBows.resize(12);
      for (auto* items : {&shop.Arrows, &shop.CrossBows}) {
        for (size_t i = 0; i < items->size(); ++i) {
          (*items)[i].PlayerPrefId =
              (items == &shop.Arrows ? "arrow_" : "crossbow_") + std::to_string(i);
          (*items)[i].StatePurchase = 1;
        }
      }
      shop.Arrows[0].StatePurchase = 0;
      shop.CrossBows[7].StatePurchase = 0;
    }
    const int inMemory = std::string(c.key) == "CoinsPlayer"       ? stats->Coins
                         : std::string(c.key) == "CurrentArrow"    ? stats->CurArrow
                         : std::string(c.key) == "CurrentCrossbow" ? stats->CurCross
                                                                   : stats->GetCurStateSaveLevel();
    EXPECT_EQ(inMemory, c.mended) << c.key;
    // No case expects -99, so a key missing from the store fails here too.
    EXPECT_EQ(store().GetInt(c.key, -99), c.mended) << c.key;
    if (std::string(c.key) == "SaveLev") {
      EXPECT_EQ(stats->SaveLevel, c.mended != 0);
    }
  }
  EXPECT_TRUE(log.Contains(
      engine::LogKind::Warning,
      "\"CurrentCrossbow\" holds 7, an item the player has not unlocked; it becomes 0"));
}

TEST_F(PlayerStatsTest, TheBalanceStaysBetweenNothingAndTheMostAPurseHolds) {
  auto& stats = scene.CreateObject("stats")->AddComponent<PlayerStats>();
  stats.AddCoin(PlayerStats::kMaxCoins - 1);
  // A plain int sum of these two would overflow; the balance has to stop at the cap instead.
  stats.AddCoin(2147483647);
  EXPECT_EQ(stats.Coins, PlayerStats::kMaxCoins);
  stats.AddCoin(1);
  EXPECT_EQ(stats.GetCurCoinsAmount(), PlayerStats::kMaxCoins);
  stats.TakeAwayCoins(1e30f);
  EXPECT_EQ(stats.Coins, 0);
  stats.AddCoin(10);
  stats.TakeAwayCoins(std::numeric_limits<float>::quiet_NaN());
  // A negative charge adds coins, so this one lifts the balance to the cap whatever it was before.
  stats.TakeAwayCoins(-1e30f);
  EXPECT_EQ(stats.Coins, PlayerStats::kMaxCoins);
  // Written as a subtraction because 2147483648 does not fit an int literal. A negative gain takes
  // coins away, and the balance stops at 0.
  stats.AddCoin(-2147483647 - 1);
  EXPECT_EQ(stats.GetCurCoinsAmount(), 0);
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
