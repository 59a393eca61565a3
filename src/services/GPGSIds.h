#pragma once
// The game's identifiers in the game-services console. Only the leaderboard
// is used; the achievements are registered but never reported.
struct GPGSIds {
  static constexpr const char* leaderboard_best_shooter = "CgkI7pXq3L4EEAIQAQ";
  static constexpr const char* achievement_1 = "CgkI7pXq3L4EEAIQAg";
  static constexpr const char* achievement_2 = "CgkI7pXq3L4EEAIQAw";
  static constexpr const char* achievement_3 = "CgkI7pXq3L4EEAIQBA";
  static constexpr const char* achievement_4 = "CgkI7pXq3L4EEAIQBQ";
  static constexpr const char* achievement_5 = "CgkI7pXq3L4EEAIQBg";
};
