/*
 * Picks the scene for a run, applies the options to the process-wide services, and steps the game.
 * GameSession owns the hooks and the scene they build; Advance turns real time into whole frames,
 * and each RunFrame polls the services before the scene moves. Both ways of ending a scene destroy
 * it first and flush the preferences afterwards.
 */
#include "app/GameSession.h"

#include <chrono>

#include "app/DemoScene.h"
#include "app/GameScene.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "scene/GameData.h"

namespace app {

std::unique_ptr<SceneHooks> ChooseScene(const AppOptions& options) {
  // Decided before the data check, so the demonstration starts even when the game's data fails it.
  if (options.demo) return std::make_unique<DemoScene>();
  if (!scene::GameDataIsSound()) return nullptr;
  return std::make_unique<GameScene>();
}

void SetUpPlatform(const AppOptions& options) {
  engine::Settings settings = engine::Settings::LoadResource();
  // An empty option leaves the loaded value in force. `ads_mode` is overridden regardless, since
  // its option defaults to "fill".
  if (!options.configUrl.empty()) settings.Override("config_url", options.configUrl);
  if (!options.serverUrl.empty()) settings.Override("server_url", options.serverUrl);
  // How the stand-in advertising network and sign-in answer; a sign-in mode
  // asked for picks the stand-in.
  settings.Override("ads_mode", options.ads);
  if (!options.signin.empty()) settings.Override("signin_mode", options.signin);
  engine::Platform::SetSettings(std::move(settings));
  if (options.offline) engine::Platform::http().SetOffline(true);
  engine::WallClock::SetOffsetSeconds(options.clockOffsetSeconds);
}

namespace {
uint64_t SeedFor(const AppOptions& options) {
  if (options.seed) return *options.seed;
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

GameSession::GameSession(const AppOptions& options, std::unique_ptr<SceneHooks> hooks)
    : hooks_(std::move(hooks)), scene_(std::make_unique<engine::Scene>(SeedFor(options))) {
  engine::Scene::BuildScope scope(*scene_);
  hooks_->Build(*scene_);
}

void GameSession::StartOver(std::unique_ptr<SceneHooks> hooks, uint64_t seed,
                            const std::function<void()>& between) {
  // Reset by hand, because assigning the new scene below would construct it while the old one
  // still existed. The flush comes before `between`, which may change the services.
  scene_.reset();
  engine::Platform::prefs().Flush();
  if (between) between();
  hooks_ = std::move(hooks);
  scene_ = std::make_unique<engine::Scene>(seed);
  // Drops the fraction of a frame carried over from the old game. The autoplay switch is kept.
  steps_ = FrameSteps();
  engine::Scene::BuildScope scope(*scene_);
  hooks_->Build(*scene_);
}

GameSession::~GameSession() {
  // What the scene writes while it goes is saved too, or said to be lost.
  scene_.reset();
  engine::Platform::prefs().Flush();
}

void GameSession::RunFrame() {
  engine::Platform::http().Poll();
  engine::Platform::prefs().Poll();
  auto& input = scene_->input();
  // AutoplayTapsNow is asked first because it may also press popup buttons; a held pointer holds
  // back only the tap.
  if (autoplay_ && hooks_->AutoplayTapsNow(*scene_) && !input.pointerHeld) {
    input.pointerPosition = hooks_->DefaultTapPoint();
    input.pointerPressed = true;
  }
  scene_->Frame(FrameSteps::kFrameSeconds);
}

int GameSession::Advance(double realSeconds) {
  // With nothing owed, 0.034 s runs 3 frames and carries 0.004 s; another 0.034 s then runs 4 and
  // leaves -0.002 s.
  const int frames = steps_.Take(realSeconds);
  for (int i = 0; i < frames; ++i) RunFrame();
  return frames;
}

// A run without a window opens no address: `state` tells the last one it would have.
nlohmann::json GameSession::State() {
  nlohmann::json state = hooks_->State(*scene_);
  state["time"] = scene_->time().time;
  // The cast gives null on another kind of device, and `opened` is then left out.
  const auto* desktop = dynamic_cast<const engine::HeadlessDevice*>(&engine::Platform::device());
  if (desktop && !desktop->lastOpenedUrl().empty()) state["opened"] = desktop->lastOpenedUrl();
  return state;
}

}  // namespace app
