#pragma once
// The stand-in social service's leaderboard screen: the best scores in rank
// order, the player's row highlighted (kept in the last row when the player
// ranks below the rows shown), a note when the player has no score on the
// board yet, and the close button. Texts follow the player's language; the
// scene builds the screen and hands it its rows, colours and words.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class UIImage;
class UIText;
}  // namespace engine

struct LeaderboardEntry {
  std::string name;  // unused for the player, who is shown as "You"
  int64_t score = 0;
  bool player = false;
};

class StandInLeaderboardView : public engine::Component {
 public:
  static constexpr const char* kTypeName = "StandInLeaderboardView";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kRows = 10;

  struct Row {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::UIImage> back;
    engine::Ref<engine::UIText> rank;
    engine::Ref<engine::UIText> name;
    engine::Ref<engine::UIText> score;
  };

  // Set by the builder.
  std::vector<Row> rows;
  engine::Ref<engine::UIText> title;
  engine::Ref<engine::UIText> note;  // shown while the player has no score on the board
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::UIText> closeLabel;
  std::function<std::string()> you;  // the player's name on the board, in the player's language
  engine::Color playerRowColor, shadedRowColor, plainRowColor;

  // Raised once the screen has gone: at once, or at the end of `leave`.
  SceneEvent<> OnCloseRequested;
  // The scene's way out, started by the close button; it deactivates the
  // screen when it ends. Without one the screen closes at once.
  std::function<void()> leave;

  void Awake() override;
  void OnDisable() override;
  // `board` in rank order, best first.
  void Show(const std::vector<LeaderboardEntry>& board);

 private:
  bool leaving_ = false;
};
