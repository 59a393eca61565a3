#pragma once
// Keeps the best score on the device and posts a new best to the leaderboard
// once the player has signed in through the leaderboard button (the stored
// flag "first"); from then on a record signs in by itself when needed.
// Bound in the scene: the leaderboard button to ShowLeaderboard, the event
// that carries a finished run's score to SaveRecord.
#include "engine/core/Component.h"

class LeaderboardController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LeaderboardController";
  std::string_view TypeName() const override { return kTypeName; }

  // The stored sign-in flag and best score, 0 when absent.
  int isFirst() const;
  int CurRecord() const;
  void SetCurRecord(int value);

  void ShowLeaderboard();
  void SaveRecord(int value);

 private:
  static constexpr const char* UserFirstAuth = "first";
  static constexpr const char* CurRecordPlPref = "cur_record";
};
