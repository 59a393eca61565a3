#pragma once
// The platform's social service as the game sees it: signing the local
// player in, reporting a score to a leaderboard, showing the leaderboard,
// and the display name of a service that gives its players one.
//
// Contract for every service behind this interface: answers run on the main
// thread from the frame loop, never from inside the call that asked for them,
// so a caller may ask again from inside an answer.
#include <cstdint>
#include <functional>
#include <string>

class SocialService {
 public:
  using Answer = std::function<void(bool success)>;

  virtual ~SocialService() = default;

  virtual void Authenticate(Answer answer) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, Answer answer) = 0;
  virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;

  // Whether the service names its players (and can draw another name).
  virtual bool OffersNames() const = 0;
  // The signed-in player's name; empty before the first sign-in.
  virtual std::string PlayerName() const = 0;
  virtual void DrawAnotherName(Answer answer) = 0;
};
