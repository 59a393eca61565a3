/*
 * Adds the data loader and the advertising objects to a scene and connects them to the game
 * controller. One "Advertising" object carries both the network and the AdController that uses it.
 * With an empty game reference both services are still created, but no reward listener and no
 * pause handling are attached.
 */
#include "services/ServiceScene.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "game/GameController.h"
#include "scene/ui/AdViews.h"
#include "services/AdController.h"
#include "services/ServerDataLoader.h"
#include "services/StandInAdNetwork.h"

namespace {

StandInAdNetwork& BuildStandInNetwork(engine::Object& holder) {
  auto& network = holder.AddComponent<StandInAdNetwork>();
  network.mode = StandInAdNetwork::ModeFromSetting(engine::Platform::settings().Get("ads_mode"));
  network.bannerView = ad_views::BuildBanner;
  network.interstitialView = ad_views::BuildInterstitial;
  network.rewardedView = ad_views::BuildRewarded;
  return network;
}

// While a full-screen advertisement covers the game, the game's clock stands
// still through the controller's own time scale (it applies it every frame).
void HoldPlayDuringAds(StandInAdNetwork& network, const engine::Ref<GameController>& game) {
  // The pause and resume calls share this one value, so a time scale of 0.5 at the pause comes
  // back as 0.5 and not as 1.
  auto heldScale = std::make_shared<float>(1.0f);
  network.OnAppPause.AddListener(game, [heldScale](GameController& g, bool paused) {
    if (paused) {
      *heldScale = g.time;
      g.time = 0;
    } else {
      g.time = *heldScale;
    }
  });
}

}  // namespace

void BuildServices(engine::Scene& scene, const engine::Ref<GameController>& game) {
  scene.CreateObject("ServerDataLoader")->AddComponent<ServerDataLoader>();

  auto holder = scene.CreateObject("Advertising");
  StandInAdNetwork& network = BuildStandInNetwork(*holder);
  auto& ads = holder->AddComponent<AdController>();
  ads.network = network.ref<StandInAdNetwork>();
  if (game) {
    ads.OnContinueRewardEvent.AddListener(game, &GameController::ContinueAfterAd);
    HoldPlayDuringAds(network, game);
  }
}
