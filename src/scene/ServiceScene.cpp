#include "scene/ServiceScene.h"

#include "engine/core/Object.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/PlayClock.h"
#include "scene/GameData.h"
#include "scene/ui/AdViews.h"
#include "services/AdController.h"
#include "services/GPGSManager.h"
#include "services/LeaderboardController.h"
#include "services/PrivacyControll.h"
#include "services/RecordingAdNetwork.h"
#include "services/ReplayAdNetwork.h"
#include "services/RunRecorder.h"
#include "services/ServerDataLoader.h"
#include "services/ServerSocialService.h"
#include "services/ShakeObject.h"
#include "services/StandInAdNetwork.h"
#include "services/StandInSocialService.h"

namespace {

StandInAdNetwork& BuildStandInNetwork(engine::Object& holder) {
  auto& network = holder.AddComponent<StandInAdNetwork>();
  network.mode = StandInAdNetwork::ModeFromSetting(engine::Platform::settings().Get("ads_mode"));
  network.bannerView = ad_views::BuildBanner;
  network.interstitialView = ad_views::BuildInterstitial;
  network.rewardedView = ad_views::BuildRewarded;
  return network;
}

// While a full-screen advertisement covers the game, the game's clock stands still.
void HoldPlayDuringAds(AdNetwork& network, const engine::Ref<GameController>& game) {
  if (!game) return;
  auto clock = PlayClock::Of(*game).ref<PlayClock>();
  network.OnAppPause.AddListener(
      clock, [](PlayClock& c, bool paused) { c.Hold(PlayClock::kAdvertisement, paused); });
}

// The social service behind the sign-in and the leaderboard: the game's own
// server when the settings name one, else the stand-in (also whenever the
// command line asks how the stand-in's sign-in answers).
void BuildSocial(engine::Scene& scene) {
  auto holder = scene.CreateObject("Social");
  const auto& settings = engine::Platform::settings();
  const auto view = scene.FindObjectOfType<LeaderboardView>(true);
  engine::Ref<SocialService> social;
  if (!settings.Get(ServerSocialService::kServerSetting).empty() &&
      !settings.Has(StandInSocialService::kModeSetting)) {
    auto& service = holder->AddComponent<ServerSocialService>();
    service.view = view;
    social = service.ref<ServerSocialService>();
  } else {
    auto& service = holder->AddComponent<StandInSocialService>();
    service.view = view;
    social = service.ref<StandInSocialService>();
  }
  holder->AddComponent<GPGSManager>().social = social;
  holder->AddComponent<LeaderboardController>();
}

// How hard the view trembles: a loss jolts it, a hit on a boss only nudges
// it, a beaten boss shakes it hardest.
constexpr float kLossShakeSeconds = 0.35f;
constexpr float kLossShakePower = 0.12f;
constexpr float kBossHitShakeSeconds = 0.15f;
constexpr float kBossHitShakePower = 0.04f;
constexpr float kBossWinShakeSeconds = 0.5f;
constexpr float kBossWinShakePower = 0.2f;

// The camera shakes on a loss, on every hit of a boss's target and when the
// boss breaks; on the desktop a vibration shakes it too, since there is
// nothing to vibrate.
void BuildShake(engine::Scene& scene, const engine::Ref<GameController>& game) {
  auto camera = scene.FindObjectOfType<engine::Camera>(true);
  if (!camera) return;
  auto& shake = camera->object().AddComponent<ShakeObject>();
  shake.Duration = kLossShakeSeconds;
  shake.Power = kLossShakePower;
  const auto shakeRef = shake.ref<ShakeObject>();
  if (auto* desktop = dynamic_cast<engine::HeadlessDevice*>(&engine::Platform::device())) {
    desktop->SetVibrationHook([shakeRef] {
      if (auto s = shakeRef) s->Shake();
    });
  }
  if (!game) return;
  game->OnGameOver.AddListener(shakeRef, [](ShakeObject& s, int) { s.Shake(); });
  game->OnGameStart.AddListener(shakeRef, [game](ShakeObject& s) {
    auto level = game && game->isBossLevel ? game->level : engine::Ref<LevelController>();
    if (!level) return;
    level->OnHitEvent.AddListener(s.ref<ShakeObject>(), [](ShakeObject&) {
      ShakeObject::Shake(kBossHitShakeSeconds, kBossHitShakePower, ShakeMode::XY);
    });
    level->OnLevelEndEvent.AddListener(s.ref<ShakeObject>(), [](ShakeObject&) {
      ShakeObject::Shake(kBossWinShakeSeconds, kBossWinShakePower, ShakeMode::XY);
    });
  });
}

// Every run is recorded, with what the network reports, wherever it is played.
RunRecorder& BuildRunRecorder(engine::Scene& scene, const engine::Ref<GameController>& game) {
  auto& recorder = scene.CreateObject("RunRecorder")->AddComponent<RunRecorder>();
  recorder.build = run_recording::BuildName();
  recorder.data = scene::PlayDataHash();
  recorder.game = game;
  return recorder;
}

engine::Ref<AdNetwork> BuildNetwork(engine::Object& holder, scene::Advertising kind) {
  if (kind == scene::Advertising::Replayed)
    return holder.AddComponent<ReplayAdNetwork>().ref<ReplayAdNetwork>();
  return BuildStandInNetwork(holder).ref<StandInAdNetwork>();
}

}  // namespace

void BuildServices(engine::Scene& scene, const engine::Ref<GameController>& game,
                   scene::Advertising kind) {
  scene.CreateObject("ServerDataLoader")->AddComponent<ServerDataLoader>();
  RunRecorder& recorder = BuildRunRecorder(scene, game);

  auto holder = scene.CreateObject("Advertising");
  auto& network = holder->AddComponent<RecordingAdNetwork>();
  network.inner = BuildNetwork(*holder, kind);
  network.recorder = recorder.ref<RunRecorder>();
  auto& ads = holder->AddComponent<AdController>();
  ads.network = network.ref<RecordingAdNetwork>();
  if (auto privacy = scene.FindObjectOfType<PrivacyControll>(true)) {
    privacy->OnAccepted.AddListener(ads.ref<AdController>(), &AdController::ConsentGiven);
  }
  if (game) {
    ads.OnContinueRewardEvent.AddListener(game, &GameController::ContinueAfterAd);
    HoldPlayDuringAds(network, game);
  }
  BuildSocial(scene);
  BuildShake(scene, game);
}
