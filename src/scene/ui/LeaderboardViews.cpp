#include "scene/ui/LeaderboardViews.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/BackKeyTarget.h"
#include "scene/ui/PopupMotion.h"
#include "scene/ui/TextSources.h"
#include "scene/ui/UiKit.h"
#include "services/StandInLeaderboardView.h"

namespace {

using engine::Color;
using engine::Ref;
using engine::Vec2;
using ui_kit::TextLook;
namespace colors = ui_kit::colors;

constexpr int kScreenCanvasOrder = 30;  // above the pages, popups and the banner strip
constexpr Vec2 kCardSize{620, 1100};
constexpr float kCardLift = 50;  // clear of the banner strip along the bottom of the screen
constexpr Vec2 kRowSize{560, 60};
constexpr float kFirstRowTop = 214;
constexpr float kRowPitch = 68;
constexpr Color kBackdrop = Color::Rgb(0x0c0818, 0.85f);
constexpr Vec2 kCloseSize{300, 96};

// What the board says, each as it shows.
const TextSlot kTitle{"LeaderboardTitle", {.size = 52, .color = colors::kInk}, {540, 64}};
const TextSlot kNote{
    "LeaderboardNote", {.size = 26, .color = colors::kInkSoft, .wrap = true}, {540, 64}};
const TextSlot kClose{"LeaderboardClose", {.size = 40, .outline = true}, {228, 78}};
const TextSlot kYou{"LeaderboardYou",
                    {.size = 30, .color = colors::kInk, .align = engine::TextAlign::MiddleLeft},
                    {300, 48}};

engine::UIText& Text(const Ref<engine::Object>& parent, const std::string& name,
                     const TextLook& look) {
  engine::UIText& text = ui_kit::Label(parent, name, look);
  text.raycastTarget = false;
  return text;
}

StandInLeaderboardView::Row BuildRow(const Ref<engine::Object>& card, int index, Color plain) {
  const std::string name = "LeaderboardRow" + std::to_string(index + 1);
  engine::UIImage& back = engine::CreateImage(card, name, plain);
  back.sprite = ui_art::Flat(kRowSize, 14);
  back.raycastTarget = false;
  ui_kit::Place(back.object(), kRowSize, kFirstRowTop + kRowPitch * static_cast<float>(index));
  const Ref<engine::Object> row = back.object().ref();

  TextLook rankLook{30, colors::kInkSoft};
  engine::UIText& rank = Text(row, name + "Rank", rankLook);
  engine::RectOf(rank.object())->Anchor({0, 0.5f}, {70, 48}, {8, 0});
  engine::UIText& player = Text(row, name + "Name", kYou.look);
  engine::RectOf(player.object())->Anchor({0, 0.5f}, kYou.box, {90, 0});
  TextLook scoreLook{32, colors::kInk};
  scoreLook.align = engine::TextAlign::MiddleRight;
  engine::UIText& score = Text(row, name + "Score", scoreLook);
  engine::RectOf(score.object())->Anchor({1, 0.5f}, {150, 48}, {-20, 0});
  return {row, back.ref<engine::UIImage>(), rank.ref<engine::UIText>(),
          player.ref<engine::UIText>(), score.ref<engine::UIText>()};
}

engine::Button& CloseButton(const Ref<engine::Object>& card, StandInLeaderboardView& view) {
  engine::UIImage& face = engine::CreateImage(card, "LeaderboardCloseButton");
  face.sprite = art::PillButton(kCloseSize.x, kCloseSize.y, art::ButtonColor::Green);
  ui_kit::Place(face.object(), kCloseSize, kCardSize.y - kCloseSize.y - 28);
  engine::UIText& label = Text(face.object().ref(), "LeaderboardCloseLabel", kClose.look);
  label.rectTransform()->Stretch(36, 4, 36, 14);
  TextSources::Follow(label, kClose.key);
  view.closeLabel = label.ref<engine::UIText>();
  engine::Button& button = face.object().AddComponent<engine::Button>();
  button.targetGraphic = face.ref<engine::Graphic>();
  return button;
}

}  // namespace

const std::vector<TextSlot>& LeaderboardTextSlots() {
  static const std::vector<TextSlot> slots{kTitle, kNote, kClose, kYou};
  return slots;
}

Ref<engine::Object> BuildLeaderboardPanel(const Ref<engine::Object>& parent) {
  engine::RectTransform& panel = engine::CreateRect(parent, "LeaderboardPanel");
  panel.Stretch();
  const Ref<engine::Object> root = panel.object().ref();
  // Takes every press: nothing under the board can be reached while it shows.
  engine::CreateImage(root, "LeaderboardBackdrop", kBackdrop).rectTransform()->Stretch();

  engine::UIImage& card = ui_kit::Card(root, "LeaderboardCard", kCardSize);
  ui_kit::PlaceCentered(card.object(), kCardSize, {0, -kCardLift});
  const Ref<engine::Object> face = card.object().ref();
  ui_kit::Place(
      ui_kit::IconImage(face, "LeaderboardTrophy", art::IconKind::Trophy, 96, colors::kGold)
          .object(),
      {96, 96}, 28);
  engine::UIText& title = Text(face, "LeaderboardTitle", kTitle.look);
  ui_kit::Place(title.object(), kTitle.box, 132);
  TextSources::Follow(title, kTitle.key);
  engine::UIText& note = Text(face, "LeaderboardNote", kNote.look);
  ui_kit::Place(note.object(), kNote.box, kFirstRowTop + kRowPitch * StandInLeaderboardView::kRows);
  TextSources::Follow(note, kNote.key);

  auto& view = root->AddComponent<StandInLeaderboardView>();
  view.playerRowColor = colors::kGold;
  view.shadedRowColor = Color::Rgb(0xece3f6);
  view.plainRowColor = Color::Rgb(0xfdf8ff, 0);
  for (int i = 0; i < StandInLeaderboardView::kRows; ++i) {
    view.rows.push_back(BuildRow(face, i, view.plainRowColor));
  }
  view.title = title.ref<engine::UIText>();
  view.note = note.ref<engine::UIText>();
  view.you = TextSources::Reader(parent->scene(), kYou.key);
  view.closeButton = CloseButton(face, view).ref<engine::Button>();
  root->AddComponent<engine::BackKeyTarget>().button = view.closeButton;
  // It comes and goes as every popup does.
  auto& motion = PopupMotion::Attach(*root, kBackdrop, 0, "LeaderboardBackdrop", "LeaderboardCard");
  view.leave = [motion = motion.ref<PopupMotion>()] {
    if (auto m = motion) m->Close();
  };
  return root;
}

Ref<engine::Object> BuildLeaderboardScreen(engine::Scene& scene) {
  engine::Canvas& canvas = engine::CreateCanvas(scene, "LeaderboardCanvas", kScreenCanvasOrder);
  BuildLeaderboardPanel(canvas.object().ref());
  return canvas.object().ref();
}
