#pragma once
// The game's own social service: spinbolt-server at the address of the
// setting "server_url". The first sign-in makes an anonymous player there, a
// random id and a secret token that the game keeps in the preferences
// ("online_player": the id and the display name; "online_token": the token,
// never shown or logged); from then on the player counts as signed in, in
// later runs too, until the server no longer knows the token. Scores go out
// with the token and the recording of the run that made them, which the
// server plays again before it ranks them (a score it is still checking shows
// as such on the player's board); the leaderboard screen shows the server's
// rows and, without
// a connection, the last list received ("online_board") with its time.
// Nothing waits for the server: answers come from Update, in a later frame.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Http.h"
#include "services/LeaderboardView.h"
#include "services/SocialService.h"

class ServerSocialService : public engine::Component, public SocialService {
 public:
  static constexpr const char* kTypeName = "ServerSocialService";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr const char* kServerSetting = "server_url";
  static constexpr const char* kPlayerKey = "online_player";
  static constexpr const char* kTokenKey = "online_token";
  static constexpr const char* kBoardKey = "online_board";

  // The leaderboard screen, set by the scene.
  engine::Ref<LeaderboardView> view;
  // Every request's time-out and size cap.
  engine::HttpOptions requests;

  void Awake() override;
  void Update() override;

  void Authenticate(Answer answer) override;
  bool IsAuthenticated() const override { return identity_.has_value(); }
  void ReportScore(int64_t score, const std::string& leaderboardId, Answer answer) override;
  void ShowLeaderboardUI(const std::string& leaderboardId) override;
  bool OffersNames() const override { return true; }
  std::string PlayerName() const override { return identity_ ? identity_->name : std::string(); }
  void DrawAnotherName(Answer answer) override;

  // The signed-in player's public id; empty before the first sign-in.
  std::string playerId() const { return identity_ ? identity_->id : std::string(); }

 private:
  struct Identity {
    std::string id, token, name;
  };
  using Handler = std::function<void(const engine::HttpRequest&)>;
  struct Pending {
    std::shared_ptr<engine::HttpRequest> request;
    Handler then;
  };

  void Send(std::shared_ptr<engine::HttpRequest> request, Handler then);
  void Later(std::function<void()> answer);
  std::string Url(const std::string& path) const;
  void SignedUp(const engine::HttpRequest& request);
  // An answer that says the server no longer knows the token.
  void ForgetIfUnknown(const engine::HttpRequest& request);
  void SaveIdentity() const;
  void LoadBoard();
  void BoardArrived(const engine::HttpRequest& request, LeaderboardView::Period period);
  void ShowKept(LeaderboardView::Period period, bool unreachable);

  std::string server_;
  std::optional<Identity> identity_;
  std::vector<Pending> pending_;
  std::vector<std::function<void()>> later_;
  // Sign-ins waiting for the one making the player.
  std::vector<Answer> signingUp_;
  // The newest board request: an older one answering late is not shown.
  std::shared_ptr<engine::HttpRequest> boardRequest_;
};
