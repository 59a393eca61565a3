#pragma once
// Our stand-in for the platform's social service. Sign-in succeeds or is
// refused by the setting "signin_mode" ("ok" or "fail"); every answer comes
// `answerSeconds` of unscaled time later from this component's Update (the
// game's clock may be held, a sign-in is not); reported scores are kept in
// the preferences under "social_scores", the best per leaderboard as a JSON
// object; the leaderboard screen shows inside the game. Its players have no
// names: the board calls the player "You".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "services/LeaderboardView.h"
#include "services/SocialService.h"

class StandInSocialService : public engine::Component, public SocialService {
 public:
  static constexpr const char* kTypeName = "StandInSocialService";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr const char* kModeSetting = "signin_mode";
  static constexpr const char* kScoresKey = "social_scores";

  enum class Mode { Ok, Fail };
  // "ok" or "fail"; anything else is logged and signs in.
  static Mode ModeFromSetting(std::string_view value);

  Mode mode = Mode::Ok;  // taken from the setting when the service wakes
  float answerSeconds = 0.3f;
  // The leaderboard screen, set by the scene.
  engine::Ref<LeaderboardView> view;

  void Awake() override;
  void Update() override;

  void Authenticate(Answer answer) override;
  bool IsAuthenticated() const override { return authenticated_; }
  void ReportScore(int64_t score, const std::string& leaderboardId, Answer answer) override;
  void ShowLeaderboardUI(const std::string& leaderboardId) override;
  bool OffersNames() const override { return false; }
  std::string PlayerName() const override { return {}; }
  void DrawAnotherName(Answer answer) override;

  // The best score kept for a leaderboard; nothing before its first report.
  static std::optional<int64_t> BestScore(const std::string& leaderboardId);

 private:
  struct Pending {
    double due;  // unscaled time
    std::function<void()> answer;
  };

  void Later(std::function<void()> answer);

  std::vector<Pending> pending_;
  bool authenticated_ = false;
};
