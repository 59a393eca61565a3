/*
 * Runs the game world with the advertisement and configuration services built in. One test follows
 * a rewarded advertisement from the moment it stops the clock until the reward continues the run.
 * The other restarts the game under different stored configurations and counts the banners on
 * screen.
 */
#include "scene/ServiceScene.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/GameFixture.h"
#include "services/AdController.h"
#include "services/ServerDataLoader.h"
#include "services/StandInAdNetwork.h"

namespace {

// The game's world with the services built the way the main scene builds
// them, offline, so the configuration fetch fails at once.
class ServicesInGame : public testing_world::GameWorld {
 protected:
  ServicesInGame() {
    engine::Platform::prefs().SetInt("plPref_AcceptPrivacy", 1);  // accepted at an earlier start
    engine::Platform::http().SetOffline(true);
    engine::Scene::BuildScope scope(scene);
    BuildServices(scene, game->ref<GameController>());
  }
  // The offline switch is shared beyond this fixture, so it is turned back for the tests that
  // follow.
  ~ServicesInGame() override { engine::Platform::http().SetOffline(false); }

  testing_world::LogCapture log;
};

TEST_F(ServicesInGame, ARewardedAdvertisementHoldsTheGameAndItsRewardContinuesTheRun) {
  Run(1);
  auto ads = AdController::Instance;
  ASSERT_TRUE(ads);
  int continued = 0;
  game->OnContinueGameSuccess.AddListener([&] { ++continued; });

  ads->ShowRewardedAd();
  Run(0.1);
  EXPECT_FLOAT_EQ(game->time, 0);
  EXPECT_FLOAT_EQ(scene.time().timeScale, 0);
  const double heldAt = scene.time().time;
  Run(4.5);
  // Compared exactly, since a time scale of 0 adds nothing to the clock.
  EXPECT_DOUBLE_EQ(scene.time().time, heldAt) << "the game clock stands still meanwhile";
  EXPECT_EQ(continued, 0);
  // The reward must arrive between 4.6 and 5.6 seconds after the call: 0.1 and 4.5 have run
  // without it, and this adds 1.
  Run(1);
  EXPECT_EQ(continued, 1);
  EXPECT_FLOAT_EQ(game->time, 1) << "the game's own time scale is back";
}

TEST_F(ServicesInGame, EachLevelStartShowsOrRemovesTheBannerAsTheConfigurationSays) {
  struct Case {
    const char* config;
    bool bannerUp;
  };
  // The first two documents set the flags opposite ways, which shows that the game flag decides
  // and not the lobby one. The last case has no document, and the banner is expected.
  const Case cases[] = {
      {R"({"ad":{"show_lobby_banner":0,"show_game_banner":1}})", true},
      {R"({"ad":{"show_lobby_banner":1,"show_game_banner":0}})", false},
      {nullptr, true},
  };
  Run(1);
  auto ads = AdController::Instance;
  ASSERT_TRUE(ads);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config ? c.config : "no document");
    auto& prefs = engine::Platform::prefs();
    if (c.config) {
      prefs.SetString(ServerDataLoader::kConfigKey, c.config);
    } else {
      prefs.DeleteKey(ServerDataLoader::kConfigKey);
    }
    game->StartGame();
    Run(1);
    EXPECT_EQ(ads->IsBannerOpened(), c.bannerUp);
    int strips = 0;
    // Destroyed objects may still be in the list, so they are not counted.
    for (const auto& o : scene.objects()) strips += o->name == "AdBanner" && !o->destroyed();
    EXPECT_EQ(strips, c.bannerUp ? 1 : 0);
  }
}

}  // namespace
