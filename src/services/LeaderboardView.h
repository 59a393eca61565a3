#pragma once
// The leaderboard screen, whichever social service fills it: the best scores
// in rank order in a list that scrolls, the player's row marked (and, when
// they rank below the best, their own rows under a gap, so their rank shows
// however far down they are; a better score still being checked in a marked
// row after theirs), a choice of board (all time or this week) and
// a line that says where the player stands, that the list is on its way, or
// that it is the one kept from an earlier visit because there is no
// connection, with its time. The scene builds it (its rows through
// `buildRow`) and hands it its colours; its texts come from the language
// table, the lines with {placeholders} from hidden texts.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class UIImage;
class UIText;
}  // namespace engine

struct LeaderboardRow {
  int64_t rank = 0;
  std::string name;  // empty for a player the service knows by no name: shown as "You"
  int64_t score = 0;
  bool player = false;
  bool pending = false;  // the player's score still being checked: no rank yet
};

struct LeaderboardPage {
  std::vector<LeaderboardRow> top;     // best first
  std::vector<LeaderboardRow> around;  // the player and their neighbours, when below `top`
  int64_t players = 0;                 // everyone on the board
  // The player's better score that the service is still checking: a row of
  // its own after the player's, marked so, without a rank.
  std::optional<int64_t> pending;
};

class LeaderboardView : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LeaderboardView";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Period { AllTime = 0, Week = 1 };

  struct Row {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::UIImage> back;
    engine::Ref<engine::UIText> rank;
    engine::Ref<engine::UIText> name;
    engine::Ref<engine::UIText> score;
  };
  // The lines the view fills in, in the player's language.
  struct Lines {
    engine::Ref<engine::UIText> you;      // the name of a player without one
    engine::Ref<engine::UIText> rank;     // "{rank}" of "{players}"
    engine::Ref<engine::UIText> noScore;  // the player has no score on the board
    engine::Ref<engine::UIText> empty;    // nobody has
    engine::Ref<engine::UIText> loading;
    engine::Ref<engine::UIText> offline;      // the kept list's "{dd}", "{mm}", "{hh}", "{mi}"
    engine::Ref<engine::UIText> unreachable;  // no connection and nothing kept
    engine::Ref<engine::UIText> pending;      // the mark of a score still being checked
  };

  // The note's "{key}"s and what each stands for.
  using NoteValues = std::vector<std::pair<std::string, std::string>>;

  // Set by the builder. Rows are made as the lists need them.
  std::function<Row(const engine::Ref<engine::Object>& content, int index)> buildRow;
  float rowPitch = 64;
  engine::Ref<engine::ScrollRect> list;
  engine::Ref<engine::Object> gap;  // between the best rows and the player's
  engine::Ref<engine::UIText> note;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Object> periods;  // the two boards' buttons
  engine::Ref<engine::Button> allTimeButton, weekButton;
  Lines lines;
  engine::Color playerRowColor, shadedRowColor, plainRowColor, chosenPeriodColor, periodColor;

  SceneEvent<int> OnPeriodChosen;  // a Period, once the player picks the other board
  // The scene's way out, which deactivates the screen when it ends; without
  // one the screen closes at once.
  std::function<void()> leave;

  void Awake() override;
  void Update() override;

  // Shows the screen on `period`, with the choice of board when `periodsOffered`.
  void Open(Period period, bool periodsOffered);
  // Also what the close button does.
  void Close();
  bool isOpen() const;
  Period period() const { return period_; }

  void ShowLoading();
  // `keptAt` (wall-clock ticks) marks a list kept from an earlier visit.
  void ShowPage(const LeaderboardPage& page, std::optional<int64_t> keptAt = std::nullopt);
  void ShowUnreachable();

  // The rows made so far, in list order, and how many of them show now.
  const std::vector<Row>& rows() const { return rows_; }
  size_t shownRows() const { return shown_; }

 private:
  void ChoosePeriod(Period period);
  void PaintPeriods();
  void ShowRow(size_t index, const LeaderboardRow& entry, float top);
  void SetNote(const engine::Ref<engine::UIText>& line, NoteValues values = {});

  // What the note is made of, so that it follows its line's language.
  struct Note {
    engine::Ref<engine::UIText> line;
    NoteValues values;
    std::string from;  // the line's text the note was made from
  };
  Note note_;
  std::vector<Row> rows_;
  size_t shown_ = 0;
  Period period_ = Period::AllTime;
};
