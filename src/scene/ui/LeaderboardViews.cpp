/*
 * Builds the leaderboard on a canvas of its own and the card with the player's name on the
 * settings page. Both builders lay out the widgets, hand references to them to a component
 * (LeaderboardView or PlayerNameRow) and leave the result hidden. The board's rows are not made
 * here: the view gets a function that builds one when asked. Translated texts are entered in the
 * context's TextBook, so both builders must run before the book goes to the language manager, and
 * the name card also needs the settings page to exist.
 */
#include "scene/ui/LeaderboardViews.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/UIBuild.h"
#include "scene/ui/UiKit.h"
#include "services/LeaderboardView.h"
#include "services/PlayerNameRow.h"
#include "ui/PopupMotion.h"

namespace {

using engine::Color;
using engine::Ref;
using engine::Vec2;
using ui_kit::TextLook;
namespace colors = ui_kit::colors;

constexpr int kScreenCanvasOrder = 30;  // above the pages, popups and the banner strip
constexpr Vec2 kCardSize{620, 1100};
constexpr float kCardLift = 50;  // clear of the banner strip along the bottom of the screen
constexpr Vec2 kPeriodSize{270, 84};
// The buttons end at 176 + 84 = 260, which leaves 16 pixels above the list at 276.
constexpr float kPeriodsTop = 176;
constexpr Vec2 kListSize{580, 600};
constexpr float kListTop = 276;
constexpr Vec2 kRowSize{560, 56};
// Rows are 56 high, so 8 pixels stay free between them. Nine rows take 576 of the list's 600
// pixels, and the top of a tenth shows that there is more to scroll to.
constexpr float kRowPitch = 64;
constexpr Vec2 kNoteSize{560, 64};
// 276 + 600 + 12 = 888, so the note ends at 952. The close button starts at 1100 - 96 - 28 = 976,
// 24 pixels lower. A taller list or note has to be paid for out of that gap or the card's height.
constexpr float kNoteTop = kListTop + kListSize.y + 12;
constexpr Vec2 kCloseSize{300, 96};
constexpr Color kBackdrop = Color::Rgb(0x0c0818, 0.85f);

// A plain label that lets presses through, so that a finger landing on words still reaches what
// lies behind them. Its text is not entered in the TextBook; use TranslatedText for fixed words.
engine::UIText& Text(const Ref<engine::Object>& parent, const std::string& name,
                     const TextLook& look) {
  engine::UIText& text = ui_kit::Label(parent, name, look);
  text.raycastTarget = false;
  return text;
}

// Like Text, but enters the words in the TextBook. The key also serves as the object's name.
engine::UIText& TranslatedText(PageContext& context, const std::string& key,
                               const Ref<engine::Object>& parent, const TextLook& look) {
  engine::UIText& text = ui_kit::Translated(context.texts, key, parent, key, look);
  text.raycastTarget = false;
  return text;
}

TextLook Look(float size, Color color, engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  TextLook look{size, color};
  look.align = align;
  return look;
}

// Makes one row at the place its zero-based index gives: index 2 becomes "LeaderboardRow3" with
// its top at 2 * 64 = 128. The texts start without content; the returned references are how the
// view reaches them.
LeaderboardView::Row BuildRow(const Ref<engine::Object>& content, int index, Color plain) {
  const std::string name = "LeaderboardRow" + std::to_string(index + 1);
  engine::UIImage& back = engine::CreateImage(content, name, plain);
  back.sprite = ui_art::Flat(kRowSize, 14);
  back.raycastTarget = false;
  ui_kit::Place(back.object(), kRowSize, kRowPitch * static_cast<float>(index));
  const Ref<engine::Object> row = back.object().ref();
  engine::UIText& rank = Text(row, name + "Rank", Look(28, colors::kInkSoft));
  // The columns share the row's 560 pixels: rank from 4 to 108, name from 112 to 412, score from
  // 412 to 542. Name and score touch, so widening one means narrowing the other.
  engine::RectOf(rank.object())->Anchor({0, 0.5f}, {104, 46}, {4, 0});
  engine::UIText& player =
      Text(row, name + "Name", Look(28, colors::kInk, engine::TextAlign::MiddleLeft));
  engine::RectOf(player.object())->Anchor({0, 0.5f}, {300, 46}, {112, 0});
  engine::UIText& score =
      Text(row, name + "Score", Look(30, colors::kInk, engine::TextAlign::MiddleRight));
  engine::RectOf(score.object())->Anchor({1, 0.5f}, {130, 46}, {-18, 0});
  // The order must match the fields of LeaderboardView::Row. Rank, name and score have the same
  // type, so swapping them would still compile.
  return {row, back.ref<engine::UIImage>(), rank.ref<engine::UIText>(),
          player.ref<engine::UIText>(), score.ref<engine::UIText>()};
}

// dx is the distance of the button's centre from the middle of the tabs, negative to the left.
engine::Button& PeriodButton(PageContext& context, const Ref<engine::Object>& tabs,
                             const std::string& key, const std::string& name, float dx) {
  engine::Button& button =
      ui_kit::PillButton(context.texts, key, tabs, name, kPeriodSize, art::ButtonColor::Blue);
  engine::RectOf(button.object())->Anchor({0.5f, 0}, kPeriodSize, {dx, 0});
  return button;
}

// Hidden texts in the player's language that the view makes its lines from.
LeaderboardView::Lines BuildLines(PageContext& context, const Ref<engine::Object>& card) {
  engine::RectTransform& holder = engine::CreateRect(card, "LeaderboardLines");
  const Ref<engine::Object> lines = holder.object().ref();
  const auto line = [&](const std::string& key, Vec2 box, float size) {
    engine::UIText& text = TranslatedText(context, key, lines, Look(size, colors::kInkSoft));
    text.rectTransform()->SetSize(box);
    return text.ref<engine::UIText>();
  };
  LeaderboardView::Lines shown;
  // This line and the pending one have the size of a row's name box, 300 by 46; the others have
  // that of the note under the list. The lettering is 28 in all of them, as in both of those
  // places, so a translation is laid out here under the same limits.
  shown.you = line("LeaderboardYou", {300, 46}, 28);
  shown.rank = line("LeaderboardRank", kNoteSize, 28);
  shown.noScore = line("LeaderboardNoScore", kNoteSize, 28);
  shown.empty = line("LeaderboardEmpty", kNoteSize, 28);
  shown.loading = line("LeaderboardLoading", kNoteSize, 28);
  shown.offline = line("LeaderboardOffline", kNoteSize, 28);
  shown.unreachable = line("LeaderboardUnreachable", kNoteSize, 28);
  shown.pending = line("LeaderboardPending", {300, 46}, 28);
  holder.object().SetActive(false);
  return shown;
}

}  // namespace

LeaderboardView& BuildLeaderboardScreen(PageContext& context) {
  engine::Canvas& canvas =
      engine::CreateCanvas(context.scene, "LeaderboardCanvas", kScreenCanvasOrder);
  engine::RectTransform& panel = engine::CreateRect(canvas.object().ref(), "LeaderboardPanel");
  panel.Stretch();
  const Ref<engine::Object> root = panel.object().ref();
  // Takes every press: nothing under the board can be reached while it shows.
  engine::RectTransform& backdrop =
      *engine::CreateImage(root, "LeaderboardBackdrop", kBackdrop).rectTransform();
  backdrop.Stretch();
  backdrop.fillsScreen = true;

  engine::UIImage& card = ui_kit::Card(root, "LeaderboardCard", kCardSize);
  // Measured downwards, so the negative offset raises the card by 50 pixels from the middle.
  ui_kit::PlaceCentered(card.object(), kCardSize, {0, -kCardLift});
  const Ref<engine::Object> face = card.object().ref();
  ui_kit::Place(
      ui_kit::IconImage(face, "LeaderboardTrophy", art::IconKind::Trophy, 80, colors::kGold)
          .object(),
      {80, 80}, 24);
  engine::UIText& title = TranslatedText(context, "LeaderboardTitle", face, Look(50, colors::kInk));
  ui_kit::Place(title.object(), {540, 62}, 106);

  auto& view = root->AddComponent<LeaderboardView>();
  view.playerRowColor = colors::kGold;
  view.shadedRowColor = Color::Rgb(0xece3f6);
  // Alpha 0 makes a plain row's background invisible: the card shows through, and only shaded rows
  // and the player's own stand out.
  view.plainRowColor = Color::Rgb(0xfdf8ff, 0);
  view.chosenPeriodColor = Color::Rgb(0xffffff);
  view.periodColor = Color::Rgb(0x8d86a8);
  view.rowPitch = kRowPitch;

  engine::RectTransform& tabs = engine::CreateRect(face, "LeaderboardPeriods");
  ui_kit::Place(tabs.object(), {kCardSize.x, kPeriodSize.y}, kPeriodsTop);
  view.periods = tabs.object().ref();
  // The centres lie at -(270 / 2 + 8) = -143 and +143. The two buttons thus span -278 to -8 and 8
  // to 278, with 16 pixels between them and 32 to each edge of the card.
  view.allTimeButton = PeriodButton(context, view.periods, "LeaderboardAllTime",
                                    "LeaderboardAllTimeButton", -kPeriodSize.x / 2 - 8)
                           .ref<engine::Button>();
  view.weekButton = PeriodButton(context, view.periods, "LeaderboardWeek", "LeaderboardWeekButton",
                                 kPeriodSize.x / 2 + 8)
                        .ref<engine::Button>();

  engine::ScrollRect& list = engine::CreateScrollView(face, "LeaderboardList", false, true);
  ui_kit::Place(list.object(), kListSize, kListTop);
  list.movementType = engine::ScrollMovement::Clamped;
  view.list = list.ref<engine::ScrollRect>();
  const Color plain = view.plainRowColor;
  // The view keeps this function after the builder has returned, so it captures the colour by
  // value and nothing of the context, whose references are good only during the build. That is
  // also why a row's texts are plain labels and cannot be entered in the TextBook.
  view.buildRow = [plain](const Ref<engine::Object>& content, int index) {
    return BuildRow(content, index, plain);
  };
  // A child of the scrolling content, so it moves with the rows. It starts hidden at the top, and
  // the view receives the object itself to place and show it.
  engine::UIText& gap =
      Text(list.content->object().ref(), "LeaderboardGap", Look(34, colors::kInkSoft));
  gap.text = "\xE2\x80\xA2 \xE2\x80\xA2 \xE2\x80\xA2";  // three bullets
  ui_kit::Place(gap.object(), kRowSize, 0);
  gap.object().SetActive(false);
  view.gap = gap.object().ref();

  engine::UIText& note = Text(face, "LeaderboardNote", Look(28, colors::kInkSoft));
  // A translation too long for one line breaks within the 560 by 64 box instead of running past
  // the card.
  note.wrap = true;
  ui_kit::Place(note.object(), kNoteSize, kNoteTop);
  view.note = note.ref<engine::UIText>();

  engine::Button& close =
      ui_kit::PillButton(context.texts, "LeaderboardClose", face, "LeaderboardCloseButton",
                         kCloseSize, art::ButtonColor::Green);
  ui_kit::Place(close.object(), kCloseSize, kCardSize.y - kCloseSize.y - 28);
  view.closeButton = close.ref<engine::Button>();
  view.lines = BuildLines(context, face);
  // The back key gets the close button itself, so both ways out of the board do the same.
  root->AddComponent<engine::BackKeyTarget>().button = view.closeButton;
  // It comes and goes as every popup does.
  auto& motion = PopupMotion::Attach(*root, kBackdrop, 0, "LeaderboardBackdrop", "LeaderboardCard");
  // Attach above finds the backdrop and the card by name, so renaming either object means changing
  // the names there too. The function keeps a reference that it tests before use: if the motion is
  // gone, leaving does nothing.
  view.leave = [motion = motion.ref<PopupMotion>()] {
    if (auto m = motion) m->Close();
  };
  // Hidden only after everything is wired; the caller gets the view to open it with.
  root->SetActive(false);
  return view;
}

namespace {

constexpr Vec2 kNameCard{620, 104};
// The card covers 784 to 888 on the settings page, so whatever that page itself places must stay
// out of this band.
constexpr float kNameCardTop = 784;
constexpr Vec2 kDrawButton{230, 84};

}  // namespace

// Requires the settings page to have been built, and looks it up by name even while it is
// inactive. Without it a warning is logged and no name row exists.
void BuildPlayerNameRow(PageContext& context) {
  auto settings = context.scene.Find("SettingsScreen", true);
  if (!settings) {
    engine::Log::Warning("Interface: no settings page for the player's name");
    return;
  }
  engine::RectTransform& holder = engine::CreateRect(settings, "PlayerNameHolder");
  holder.Stretch();
  const Ref<engine::Object> holderRef = holder.object().ref();
  engine::UIImage& card = ui_kit::Card(holderRef, "PlayerNameCard", kNameCard);
  ui_kit::Place(card.object(), kNameCard, kNameCardTop);
  const Ref<engine::Object> face = card.object().ref();

  engine::UIText& caption =
      TranslatedText(context, "PlayerNameCaption", face,
                     Look(26, colors::kInkSoft, engine::TextAlign::MiddleLeft));
  // The caption fills 12 to 46 and the name 46 to 92 of the card's 104 pixels. Both end at 36 +
  // 330 = 366, just short of the button, whose left edge is at 620 - 20 - 230 = 370.
  engine::RectOf(caption.object())->Anchor({0, 0}, {330, 34}, {36, 12});
  engine::UIText& name =
      Text(face, "PlayerNameLabel", Look(34, colors::kInk, engine::TextAlign::MiddleLeft));
  engine::RectOf(name.object())->Anchor({0, 0}, {330, 46}, {36, 46});

  engine::Button& draw =
      ui_kit::PillButton(context.texts, "PlayerNameNew", face, "PlayerNameNewButton", kDrawButton,
                         art::ButtonColor::Blue);
  engine::RectOf(draw.object())->Anchor({1, 0.5f}, kDrawButton, {-20, 0});

  // Holds the translated words for a player without a name. It is never shown itself, but has the
  // look and box of the name label.
  engine::UIText& noName = TranslatedText(context, "PlayerNameUnknown", face,
                                          Look(34, colors::kInk, engine::TextAlign::MiddleLeft));
  noName.rectTransform()->SetSize({330, 46});
  noName.object().SetActive(false);

  // The component sits on the holder and not on the card because the card is what gets hidden:
  // placed there, it would be switched off together with it.
  auto& row = holder.object().AddComponent<PlayerNameRow>();
  row.row = face;
  row.name = name.ref<engine::UIText>();
  row.noName = noName.ref<engine::UIText>();
  row.drawButton = draw.ref<engine::Button>();
  // The card starts hidden; the component has it as its row and can switch it on.
  face->SetActive(false);
}
