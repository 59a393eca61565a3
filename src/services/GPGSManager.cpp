/*
 * Wraps the social service for the rest of the game. Awake publishes the instance and picks the
 * leaderboard id; later calls fetch the service through Social, so a missing one is handled in one
 * place.
 */
#include "services/GPGSManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

engine::Ref<GPGSManager> GPGSManager::instance;

void GPGSManager::Awake() {
  instance = ref<GPGSManager>();
  const std::string configured = engine::Platform::settings().Get(kLeaderboardIdSetting);
  // An empty setting leaves the built-in id in place.
  if (!configured.empty()) LeaderBoardId = configured;
}

SocialService* GPGSManager::Social() {
  SocialService* service = social.get();
  // The flag limits the warning to one per manager, though the lookup is repeated on every call.
  if (!service && !missingServiceLogged_) {
    missingServiceLogged_ = true;
    engine::Log::Warning("GPGSManager: no social service; nobody can sign in");
  }
  return service;
}

void GPGSManager::SignIn(std::function<void()> action) {
  SocialService* service = Social();
  if (!service) {
    // Without a service the action is dropped, never run later.
    engine::Log::Info("Login failed");
    return;
  }
  service->Authenticate([action = std::move(action)](bool success) {
    if (!success) {
      engine::Log::Info("Login failed");
      return;
    }
    if (action) action();
    engine::Log::Info("Logined");
  });
}

bool GPGSManager::isLogined() {
  SocialService* service = Social();
  // A missing service counts as not signed in.
  return service && service->IsAuthenticated();
}

void GPGSManager::PostScoreToLeaders(int count) {
  SocialService* service = Social();
  if (!service) {
    engine::Log::Info("Post failed");
    return;
  }
  service->ReportScore(count, LeaderBoardId,
                       [](bool success) { engine::Log::Info(success ? "Posted" : "Post failed"); });
}

void GPGSManager::ShowLeaderboardUI() {
  if (SocialService* service = Social()) service->ShowLeaderboardUI(LeaderBoardId);
}
