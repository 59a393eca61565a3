/*
 * Turns a page of scores into rows, a scroll position and a note, and paints the buttons that
 * choose the board. ShowPage joins the best rows, the player's own rows and a pending score into
 * one sequence, lays it out through ShowRow from the top down, scrolls to the player and picks the
 * note. Row objects are made on demand, kept in `rows_` and reused by later pages. Nothing is
 * fetched here: a change of board only goes out through OnPeriodChosen, and the old rows stay
 * until the next Show call.
 */
#include "services/LeaderboardView.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace {

std::string TextOf(const engine::Ref<engine::UIText>& text) {
  return text ? text->text : std::string();
}

// `text` with each "{key}" replaced by its value.
std::string Filled(std::string text, const LeaderboardView::NoteValues& values) {
  for (const auto& [key, value] : values) {
    const std::string mark = "{" + std::string(key) + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      text.replace(at, mark.size(), value);
      // Searching on after the inserted value lets the loop end even when a value contains its own
      // mark.
      at += value.size();
    }
  }
  return text;
}

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

void LeaderboardView::Awake() {
  const auto self = ref<LeaderboardView>();
  if (auto button = closeButton) {
    button->onClick.AddListener(self, &LeaderboardView::Close);
  }
  if (auto button = allTimeButton) {
    button->onClick.AddListener(self,
                                [](LeaderboardView& view) { view.ChoosePeriod(Period::AllTime); });
  }
  if (auto button = weekButton) {
    button->onClick.AddListener(self,
                                [](LeaderboardView& view) { view.ChoosePeriod(Period::Week); });
  }
}

// Sets the board without raising OnPeriodChosen and leaves rows and note as they were; the caller
// follows with a Show call.
void LeaderboardView::Open(Period period, bool periodsOffered) {
  object().SetActive(true);
  if (auto tabs = periods) tabs->SetActive(periodsOffered);
  period_ = period;
  PaintPeriods();
}

void LeaderboardView::Close() {
  // A screen already out of view has nothing to leave, so it is simply switched off and cannot
  // reappear with a reactivated parent.
  if (leave && object().activeInHierarchy()) {
    leave();
  } else {
    object().SetActive(false);
  }
}

bool LeaderboardView::isOpen() const {
  return object().activeInHierarchy();
}

void LeaderboardView::ChoosePeriod(Period period) {
  if (period == period_) return;
  period_ = period;
  PaintPeriods();
  OnPeriodChosen.Invoke(static_cast<int>(period));
}

void LeaderboardView::PaintPeriods() {
  const auto paint = [](const engine::Ref<engine::Button>& button, bool chosen, engine::Color on,
                        engine::Color off) {
    auto* face = button ? button->object().GetComponent<engine::UIImage>() : nullptr;
    if (face) face->color = chosen ? on : off;
  };
  paint(allTimeButton, period_ == Period::AllTime, chosenPeriodColor, periodColor);
  paint(weekButton, period_ == Period::Week, chosenPeriodColor, periodColor);
}

// Until the first SetNote the line is null and `from` is empty, so the two compare equal and
// nothing is rewritten.
void LeaderboardView::Update() {
  // The language changed the line the note is made from: make it again.
  if (TextOf(note_.line) != note_.from) SetNote(note_.line, std::move(note_.values));
}

void LeaderboardView::SetNote(const engine::Ref<engine::UIText>& line, NoteValues values) {
  // The new Note is built whole before it is assigned, so `line` may be `note_.line` itself, as it
  // is when Update calls.
  note_ = {line, std::move(values), TextOf(line)};
  if (auto shown = note) shown->text = Filled(note_.from, note_.values);
}

void LeaderboardView::ShowRow(size_t index, const LeaderboardRow& entry, float top) {
  // Makes rows up to `index`; without a builder or list content the loop ends at once and a
  // missing row is skipped below.
  while (rows_.size() <= index && buildRow && list && list->content) {
    rows_.push_back(buildRow(list->content->object().ref(), static_cast<int>(rows_.size())));
  }
  if (index >= rows_.size()) return;
  const Row& row = rows_[index];
  auto root = row.root;
  if (!root) return;
  root->SetActive(true);
  if (auto* rect = engine::RectOf(*root)) rect->Anchor({0.5f, 0}, rect->size(), {0, top});
  if (auto t = row.rank) t->text = entry.pending ? std::string() : std::to_string(entry.rank);
  if (auto t = row.name) {
    t->text = entry.pending        ? TextOf(lines.pending)
              : entry.name.empty() ? TextOf(lines.you)
                                   : entry.name;
  }
  if (auto t = row.score) t->text = std::to_string(entry.score);
  if (auto b = row.back) {
    // The player's colour wins over the stripes, which follow the index and so run on across the
    // gap.
    b->color = entry.player ? playerRowColor : (index % 2 ? shadedRowColor : plainRowColor);
  }
}

void LeaderboardView::ShowLoading() {
  // Has to come before SetNote: ShowPage writes a note of its own for an empty page, which the
  // next line replaces.
  ShowPage({});
  SetNote(lines.loading);
}

void LeaderboardView::ShowUnreachable() {
  ShowPage({});
  SetNote(lines.unreachable);
}

void LeaderboardView::ShowPage(const LeaderboardPage& page, std::optional<int64_t> keptAt) {
  const auto isPlayer = [](const LeaderboardRow& row) { return row.player && !row.pending; };
  std::vector<LeaderboardRow> best = page.top, around = page.around;
  const bool onTop = std::any_of(best.begin(), best.end(), isPlayer);
  if (page.pending) {
    // After the player's row, wherever it shows; below the best when they have none.
    auto& rows = onTop ? best : around;
    // With no such row in `around`, the pending row goes at its end, and may be the only one
    // there.
    const auto player = std::find_if(rows.begin(), rows.end(), isPlayer);
    LeaderboardRow checked{0, {}, *page.pending, true, true};
    rows.insert(player == rows.end() ? rows.end() : player + 1, checked);
  }
  // When the player is among the best, `around` is left out altogether.
  const bool below = !onTop && !around.empty();
  std::vector<LeaderboardRow> shown = best;
  if (below) shown.insert(shown.end(), around.begin(), around.end());

  float top = 0;
  std::optional<float> playerTop;
  for (size_t i = 0; i < shown.size(); ++i) {
    // The gap takes one pitch: with 10 best rows at pitch 64 it sits at 640 and the next row at
    // 704.
    if (below && i == best.size()) {
      if (auto* rect = gap ? engine::RectOf(*gap) : nullptr) {
        rect->Anchor({0.5f, 0}, rect->size(), {0, top});
      }
      top += rowPitch;
    }
    // A pending row counts here too, so a player with nothing else is still scrolled to.
    if (shown[i].player && !playerTop) playerTop = top;
    ShowRow(i, shown[i], top);
    top += rowPitch;
  }
  if (auto g = gap) g->SetActive(below);
  // Fewer rows than entries exist when they could not be built; the rest, left from a longer page,
  // are hidden.
  shown_ = std::min(shown.size(), rows_.size());
  for (size_t i = shown_; i < rows_.size(); ++i) {
    if (auto root = rows_[i].root) root->SetActive(false);
  }

  if (auto scroll = list; scroll && scroll->content) {
    engine::RectTransform& content = *scroll->content;
    content.sizeDelta.y = top;
    // The player's row in the middle of the view, or the top of the list.
    const float view = scroll->viewport ? scroll->viewport->height() : 0;
    // With pitch 64, a view of 400 and 20 rows without a gap (1280), a player at 576 gives 576 +
    // 32 - 200 = 408, within 0 to 880. The inner max keeps the upper bound at 0 for a list shorter
    // than the view.
    float y = playerTop ? *playerTop + rowPitch / 2 - view / 2 : 0;
    y = std::clamp(y, 0.0f, std::max(0.0f, top - view));
    content.SetAnchoredPosition({content.anchoredPosition().x, -y});
    scroll->StopMovement();
  }

  // Pending rows do not count, so a player with only a pending score gets the noScore line.
  const auto player = std::find_if(shown.begin(), shown.end(), isPlayer);
  if (keptAt) {
    const engine::CivilTime at = engine::WallClock::Civil(*keptAt);
    SetNote(lines.offline, {{"dd", TwoDigits(at.day)},
                            {"mm", TwoDigits(at.month)},
                            {"hh", TwoDigits(at.hour)},
                            {"mi", TwoDigits(at.minute)}});
  } else if (player != shown.end()) {
    SetNote(lines.rank,
            {{"rank", std::to_string(player->rank)}, {"players", std::to_string(page.players)}});
  } else {
    SetNote(shown.empty() ? lines.empty : lines.noScore);
  }
}
