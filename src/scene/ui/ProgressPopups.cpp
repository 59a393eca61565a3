// The popups between stages and at the end of the game: saving the progress
// after a beaten stage, and the congratulations after the last boss.
#include "common/RunStages.h"
#include "engine/core/Object.h"
#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "progress/SaveProgressController.h"
#include "scene/ui/Celebration.h"
#include "scene/ui/PopupFrame.h"
#include "scene/ui/PopupWiring.h"
#include "ui/LabelSizeGroup.h"
#include "ui/LiveNumberText.h"
#include "ui/UIControllerHelper.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

namespace {

// A medal in the stage's colour with its number: the stage just beaten.
Ref<engine::Object> StageMedal(const PopupFrame& frame, int stage) {
  constexpr float kSize = 170;
  // The stage counts from 0 but the player sees it from 1: stage 0 becomes "SavedStageIcon1" and
  // shows the digit 1.
  engine::UIImage& medal = engine::CreateImage(
      frame.panel, "SavedStageIcon" + std::to_string(stage + 1), StageAccent(stage));
  medal.sprite = ui_art::Disc(kSize);
  medal.raycastTarget = false;
  Place(medal.object(), {kSize, kSize}, 130);
  engine::UIImage& star =
      IconImage(medal.object().ref(), "SavedStageStar", art::IconKind::Star, 70, colors::kGold);
  // The star sits on the medal's top right corner and sticks out by 14 pixels on both sides.
  engine::RectOf(star.object())->Anchor({1, 0}, {70, 70}, {14, -14});
  TextLook number;
  number.size = 96;
  number.outline = true;
  number.shadow = true;
  engine::UIText& digit = Label(medal.object().ref(), "SavedStageNumber", number);
  digit.text = std::to_string(stage + 1);
  // The inset of 12 at the bottom alone lifts the digit slightly above the disc's centre.
  digit.rectTransform()->Stretch(0, 0, 0, 12);
  // All the medals lie on the same spot, so each starts hidden; otherwise they would cover one
  // another.
  medal.object().SetActive(false);
  return medal.object().ref();
}

}  // namespace

// Builds the question after a beaten stage: one hidden medal per savable stage, the text, and the
// two answers.
PopupBase& BuildSavePopup(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = {620, 740};
  const PopupFrame frame =
      MakePopup(canvas, "SaveLevelPopup", PopupBase::PopupType::SAVELEVEL, look);
  PopupTitle(context.texts, "SaveTitle", frame, 40);
  auto& icons = frame.popup.object().AddComponent<SaveProgressController>();
  // The position in the list equals the stage's index counted from 0, so the medals must be added
  // in stage order. The loop stops before kLastSavableStage itself.
  for (int stage = 0; stage < kLastSavableStage; ++stage)
    icons.icons.push_back(StageMedal(frame, stage));
  PopupText(context.texts, "SaveText", frame, 324, 120);

  engine::Button& save = PopupButton(context.texts, frame, "Save", "SaveLevelButton", {450, 128},
                                     468, art::ButtonColor::Green);
  // A press on Save does three things: it stores the stage, starts the popup's exit and has the
  // helper set up the play button. The saving is attached ahead of the helper's call, which deals
  // with the menu's play buttons.
  save.onClick.AddListener(context.links.stats, &PlayerStats::Savelvl);
  save.onClick.AddListener(frame.motion.ref<PopupMotion>(), &PopupMotion::Close);
  save.onClick.AddListener(context.helper, &UIControllerHelper::SetUpButtonPlay);
  // Skipping only closes the popup: nothing is saved, and the helper is not asked to set up the
  // play button.
  engine::Button& skip = PopupButton(context.texts, frame, "SkipSave", "SkipSaveButton", {450, 108},
                                     612, art::ButtonColor::Grey);
  skip.onClick.AddListener(frame.motion.ref<PopupMotion>(), &PopupMotion::Close);
  // The labels are joined once both buttons exist. Save ends at 596 and Skip runs from 612 to 720,
  // within the card's 740.
  LabelSizeGroup::Join({&save, &skip});
  return frame.popup;
}

// Builds the congratulations: a star and confetti, the run's points rolling up in a box, and the
// choice between another run and the menu.
PopupBase& BuildEndGamePopup(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = {620, 800};
  const PopupFrame frame = MakePopup(canvas, "EndGamePopup", PopupBase::PopupType::ENDGAME, look);
  // Below the heads-up display's boss name, which stays in view over the dim.
  celebration::AddStar(frame.panel, 140, -36);
  // MakePopup creates the dim before the card, so it is the root's first child. Confetti hung on
  // it falls behind the card and leaves the texts readable.
  if (auto dim = frame.popup.object().transform().children().front()) {
    celebration::AddConfetti(dim);
  }
  PopupTitle(context.texts, "EndTitle", frame, 104);
  PopupText(context.texts, "EndText", frame, 190, 86);

  // The box ends at 466, which leaves 40 pixels before the first button at 506. Inside it the
  // caption takes 16 to 56 and the number 60 to 156 of the 170.
  constexpr Vec2 kBox{360, 170};
  engine::UIImage& box =
      engine::CreateImage(frame.panel, "EndScoreBox", engine::Color::Rgb(0xfff1c9));
  box.sprite = ui_art::Flat(kBox, 28);
  box.raycastTarget = false;
  Place(box.object(), kBox, 296);
  TextLook caption;
  caption.size = 28;
  caption.color = colors::kInkSoft;
  Place(Translated(context.texts, "EndScoreCaption", box.object().ref(), "EndScoreCaption", caption)
            .object(),
        {320, 40}, 16);
  TextLook number;
  number.size = 80;
  number.color = colors::kInk;
  engine::UIText& points = Label(box.object().ref(), "EndPoints", number);
  points.text = "0";
  Place(points.object(), {320, 96}, 60);
  auto& live = points.object().AddComponent<LiveNumberText>();
  // The source has to be set, because the default one is what the menu's coin balance shows, not
  // the points of this run.
  live.source = LiveNumberText::Source::RunPoints;
  live.stats = context.links.stats;
  live.target = points.ref<engine::UIText>();
  live.rolls = true;
  live.rollsIn = true;
  // Gives the roll of the number a length of 1.2 seconds.
  live.rollSeconds = 1.2f;

  engine::Button& again = PopupButton(context.texts, frame, "PlayAgain", "PlayAgainButton",
                                      {520, 128}, 506, art::ButtonColor::Green);
  WirePlayAgain(again, context);
  engine::Button& menu = PopupButton(context.texts, frame, "EndMenu", "EndMenuButton", {520, 108},
                                     652, art::ButtonColor::Grey);
  WireBackToMenu(menu, context);
  // Both buttons are 520 wide, and joining them treats their labels as one group although the
  // texts differ in length.
  LabelSizeGroup::Join({&again, &menu});
  return frame.popup;
}
