/*
 * Fills a fixed set of rows from a ranked list and handles closing. The close button raises
 * OnCloseRequested at once when `leave` is unset; otherwise it starts `leave`, and OnDisable
 * raises the event once the screen is deactivated. The flag leaving_ joins the two halves and
 * makes further presses during the way out do nothing.
 */
#include "services/StandInLeaderboardView.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

void StandInLeaderboardView::Awake() {
  if (auto button = closeButton) {
    button->onClick.AddListener(ref<StandInLeaderboardView>(), [](StandInLeaderboardView& view) {
      if (!view.leave) {
        view.OnCloseRequested.Invoke();
      } else if (!view.leaving_) {
        view.leaving_ = true;
        view.leave();
      }
    });
  }
}

// A deactivation that no `leave` preceded raises nothing. The flag is cleared before the listeners
// run, so they already find the view ready for another showing.
void StandInLeaderboardView::OnDisable() {
  if (std::exchange(leaving_, false)) OnCloseRequested.Invoke();
}

void StandInLeaderboardView::Show(const std::vector<LeaderboardEntry>& board) {
  const auto player =
      std::find_if(board.begin(), board.end(), [](const LeaderboardEntry& e) { return e.player; });
  const size_t playerRank = static_cast<size_t>(player - board.begin());
  if (auto t = note) t->object().SetActive(player == board.end());
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    // A player ranked below the rows shown takes the last row.
    const bool playerBelow = i + 1 == rows.size() && player != board.end() && playerRank > i;
    // With 10 rows and the player at index 14, row 9 shows board[14] with rank 15.
    const size_t at = playerBelow ? playerRank : i;
    auto rowObject = row.root;
    if (!rowObject) continue;
    rowObject->SetActive(at < board.size());
    if (at >= board.size()) continue;
    const LeaderboardEntry& entry = board[at];
    if (auto t = row.rank) t->text = std::to_string(at + 1);
    if (auto t = row.name) t->text = entry.player ? (you ? you() : std::string()) : entry.name;
    if (auto t = row.score) t->text = std::to_string(entry.score);
    if (auto b = row.back) {
      b->color = entry.player ? playerRowColor : (at % 2 ? shadedRowColor : plainRowColor);
    }
  }
}
