/*
 * Fills a prebuilt set of rows from a ranked board. Awake links the close button to
 * OnCloseRequested; Show picks the language, finds the player and writes one entry per row, hiding
 * rows past the end of the board. The builder must set the rows and texts before Show, which skips
 * any that are missing.
 */
#include "services/StandInLeaderboardView.h"

#include <algorithm>
#include <array>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "ui/UIManagerLang.h"

namespace {

struct LeaderboardTexts {
  const char* title;
  const char* you;
  const char* note;
  const char* close;
};

// By language index: 0 English, 1 German, 2 Spanish, 3 Russian.
constexpr std::array<LeaderboardTexts, 4> kTexts{{
    {"Best Shooters", "You", "Set a new record to get on the board", "Close"},
    {"Beste Schützen", "Du", "Stell einen neuen Rekord auf, um hier zu erscheinen", "Schließen"},
    {"Mejores tiradores", "Tú", "Consigue un nuevo récord para aparecer aquí", "Cerrar"},
    {"Лучшие стрелки", "Ты", "Поставь новый рекорд, чтобы попасть в таблицу", "Закрыть"},
}};

// A negative index, or one of 4 and above, falls back to English instead of reading outside the
// table.
const LeaderboardTexts& TextsFor(int language) {
  if (language < 0 || language >= static_cast<int>(kTexts.size())) return kTexts[0];
  return kTexts[static_cast<size_t>(language)];
}

}  // namespace

void StandInLeaderboardView::Awake() {
  if (auto button = closeButton) {
    button->onClick.AddListener(ref<StandInLeaderboardView>(), [](StandInLeaderboardView& view) {
      view.OnCloseRequested.Invoke();
    });
  }
}

void StandInLeaderboardView::Show(const std::vector<LeaderboardEntry>& board) {
  auto lang = scene().FindObjectOfType<UIManagerLang>(true);
  const LeaderboardTexts& texts = TextsFor(lang ? lang->GetCurLang() : 0);
  if (auto t = title) t->text = texts.title;
  if (auto t = closeLabel) t->text = texts.close;

  const auto player =
      std::find_if(board.begin(), board.end(), [](const LeaderboardEntry& e) { return e.player; });
  // Without a player this equals board.size(), so it is an index only after player has been
  // checked against end().
  const size_t playerRank = static_cast<size_t>(player - board.begin());
  if (auto t = note) {
    t->text = texts.note;
    t->object().SetActive(player == board.end());
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    // A player ranked below the rows shown takes the last row.
    const bool playerBelow = i + 1 == rows.size() && player != board.end() && playerRank > i;
    // With 10 rows and the player at index 11, the last row shows that entry with rank 12, and the
    // entries at indexes 9 and 10 stay off the screen.
    const size_t at = playerBelow ? playerRank : i;
    auto rowObject = row.root;
    if (!rowObject) continue;
    rowObject->SetActive(at < board.size());
    if (at >= board.size()) continue;
    const LeaderboardEntry& entry = board[at];
    if (auto t = row.rank) t->text = std::to_string(at + 1);
    if (auto t = row.name) t->text = entry.player ? texts.you : entry.name;
    if (auto t = row.score) t->text = std::to_string(entry.score);
    if (auto b = row.back) {
      // The player's colour wins over the stripes. Otherwise rank 2, at index 1, is shaded and
      // rank 3, at index 2, is plain.
      b->color = entry.player ? playerRowColor : (at % 2 ? shadedRowColor : plainRowColor);
    }
  }
}
