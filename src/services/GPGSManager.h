#pragma once
// Signs the local player in to the social service and posts scores to the
// game's leaderboard; every answer is only logged ("Logined", "Login failed",
// "Posted", "Post failed"). Other components reach it through
// GPGSManager::instance, which is empty in a scene without it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/GPGSIds.h"
#include "services/SocialService.h"

class GPGSManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GPGSManager";
  std::string_view TypeName() const override { return kTypeName; }

  // The setting that names the leaderboard; the built-in id is its default.
  static constexpr const char* kLeaderboardIdSetting = "leaderboard_id";

  static engine::Ref<GPGSManager> instance;

  // The service the manager talks to; set by the scene before it starts.
  engine::Ref<SocialService> social;

  void Awake() override;

  void Init() {}
  // Runs `action` and then logs "Logined" once the player is signed in;
  // a refusal only logs "Login failed".
  void SignIn(std::function<void()> action);
  bool isLogined();
  void PostScoreToLeaders(int count);
  void ShowLeaderboardUI();

  const std::string& leaderBoardId() const { return LeaderBoardId; }

 private:
  // The service, or nothing (said once in the log).
  SocialService* Social();

  std::string LeaderBoardId = GPGSIds::leaderboard_best_shooter;
  bool missingServiceLogged_ = false;
};
