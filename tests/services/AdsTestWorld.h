#pragma once
// A scene with the advertising controller and the stand-in network that
// answers at once (at its next frame), with the game's own advertisement
// views, and a record of the controller's six events in the order raised.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIDriver.h"
#include "scene/ui/AdViews.h"
#include "services/AdController.h"
#include "services/ServerDataLoader.h"
#include "services/ServicesTestSupport.h"
#include "services/StandInAdNetwork.h"
#include "services/StandInAdView.h"

namespace services_testing {

// A player who accepted the privacy terms at an earlier start: advertising may begin.
inline void AcceptPrivacy() {
  engine::Platform::prefs().SetInt("plPref_AcceptPrivacy", 1);
}

class AdsWorld {
 public:
  explicit AdsWorld(StandInAdNetwork::Mode mode = StandInAdNetwork::Mode::Fill) {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    AcceptPrivacy();
    engine::Scene::BuildScope scope(scene);
    auto holder = scene.CreateObject("Advertising");
    auto& n = holder->AddComponent<StandInAdNetwork>();
    n.mode = mode;
    n.loadSeconds = 0;
    n.bannerView = ad_views::BuildBanner;
    n.interstitialView = ad_views::BuildInterstitial;
    n.rewardedView = ad_views::BuildRewarded;
    network = n.ref<StandInAdNetwork>();
    auto& c = holder->AddComponent<AdController>();
    c.network = network;
    ads = c.ref<AdController>();
    Record(c.InterstitialLoadedEvent(), "InterstitialLoaded");
    Record(c.InterstitialNotLoadedYetEvent(), "InterstitialNotLoadedYet");
    Record(c.RewardedAdLoadedEvent(), "RewardedAdLoaded");
    Record(c.RewardedNotLoadedYetEvent(), "RewardedNotLoadedYet");
    Record(c.OnContinueRewardEvent, "ContinueReward");
    Record(c.OnRewardedAdClosed, "RewardedAdClosed");
  }

  // Frames of a quarter second: game times stay exact binary fractions.
  static constexpr double kStep = 0.25;
  void Advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) scene.Frame(kStep);
  }
  void AdvanceTo(double gameTime) { Advance(gameTime - scene.time().time); }
  double now() { return scene.time().time; }

  // Presses the close button as a finger would, through everything on screen.
  std::string PressClose() {
    return engine::PressButton(scene, "AdCloseButton", [this] { scene.Frame(kStep); });
  }
  bool FullScreenShown() const { return static_cast<bool>(network->fullScreenView()); }
  int Objects(const std::string& name) const {
    int n = 0;
    for (const auto& o : scene.objects()) n += o->name == name && !o->destroyed();
    return n;
  }
  // The events raised since the last call.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  LogLines log;
  std::vector<std::string> events;  // outlives the scene that raises them
  engine::Scene scene;
  engine::Ref<StandInAdNetwork> network;
  engine::Ref<AdController> ads;

 private:
  AdsWorld(const AdsWorld&) = delete;
  AdsWorld& operator=(const AdsWorld&) = delete;
  void Record(SceneEvent<>& event, std::string name) {
    event.AddListener([this, name] { events.push_back(name); });
  }
};

}  // namespace services_testing
