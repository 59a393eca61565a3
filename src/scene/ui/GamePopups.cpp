// The popups of a level in play: pause, the lost level, the boss's entrance
// and the boss beaten.
#include "engine/core/Object.h"
#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "progress/SecondChanceTimer.h"
#include "scene/ui/CurrentBossName.h"
#include "scene/ui/HiddenOnScreen.h"
#include "scene/ui/PopupFrame.h"
#include "scene/ui/PopupWiring.h"
#include "scene/ui/SecondChanceOffer.h"
#include "ui/UIControllerHelper.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

namespace {

// How long the boss's entrance stays, through look.stay; that popup has no button to close it.
constexpr float kBossIntroSeconds = 1.8f;

// A tinted box on the card with a caption over a big number; returns the number.
engine::UIText& StatBox(PageContext& context, const PopupFrame& frame, const std::string& key,
                        const std::string& numberName, float dx, float top) {
  // Inside the box the caption takes 16 to 52 and the number 56 to 136, which leaves 14 pixels at
  // the bottom. The key serves three times: as the box's name prefix, the caption's name and its
  // entry in the language table.
  constexpr Vec2 kBox{250, 150};
  engine::UIImage& box =
      engine::CreateImage(frame.panel, key + "Box", engine::Color::Rgb(0xece5f7));
  box.sprite = ui_art::Flat(kBox, 24);
  box.raycastTarget = false;
  Place(box.object(), kBox, top, dx);
  TextLook caption;
  caption.size = 26;
  caption.color = colors::kInkSoft;
  Place(Translated(context.texts, key, box.object().ref(), key, caption).object(), {220, 36}, 16);
  TextLook number;
  number.size = 66;
  number.color = colors::kInk;
  engine::UIText& value = Label(box.object().ref(), numberName, number);
  value.text = "0";
  Place(value.object(), {220, 80}, 56);
  return value;
}

}  // namespace

// The rows are placed by hand: resume 170 to 298, menu 330 to 440, hint 468 to 548, on a card 600
// high. A taller row means moving those below it.
PopupBase& BuildPausePopup(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = {580, 600};
  const PopupFrame frame = MakePopup(canvas, "PausePopup", PopupBase::PopupType::PAUSE, look);
  PopupTitle(context.texts, "PauseTitle", frame, 44);
  engine::Button& resume = PopupButton(context.texts, frame, "Resume", "ResumeButton", {440, 128},
                                       170, art::ButtonColor::Green);
  resume.onClick.AddListener(context.helper, &UIControllerHelper::hidePopUp);
  // Undoes the Playing(false) of the display's pause button; hiding the popup is a separate
  // listener.
  resume.onClick.AddListener(context.links.game, [](GameController& g) { g.Playing(true); });
  engine::Button& menu = PopupButton(context.texts, frame, "PauseMenu", "PauseMenuButton",
                                     {440, 110}, 330, art::ButtonColor::Grey);
  menu.onClick.AddListener(context.links.stats, &KeepRunRecord);  // before the run's points go
  WireBackToMenu(menu, context);
  PopupText(context.texts, "PauseHint", frame, 468, 80);
  return frame.popup;
}

// The card has two states that share the space under the numbers: first the second chance offer
// with its timer, then the restart buttons. The timer component links them, since it holds the
// reference to the restart holder.
PopupBase& BuildLostPopup(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = {620, 800};
  const PopupFrame frame =
      MakePopup(canvas, "SecondChancePopup", PopupBase::PopupType::SECONDCHANCE, look);
  PopupTitle(context.texts, "LostTitle", frame, 40, colors::kDanger);
  // Offsets of -135 and 135 with boxes 250 wide give -260 to -10 and 10 to 260, a gap of 20 in the
  // middle of the card.
  context.helper->MainPoints =
      StatBox(context, frame, "ScoreCaption", "MainPoints", -135, 150).ref<engine::UIText>();
  context.helper->MainStage =
      StatBox(context, frame, "LevelCaption", "MainStage", 135, 150).ref<engine::UIText>();
  auto& timer = frame.popup.object().AddComponent<SecondChanceTimer>();
  BuildSecondChanceOffer(frame, timer);
  WireSecondChance(context, timer);

  // Once the offer is gone: start over, or back to the menu.
  engine::RectTransform& restart = engine::CreateRect(frame.panel, "RestartHolder");
  // The holder starts 18 pixels below the number boxes, which end at 300, and ends at 678. The
  // buttons' offsets count from its top: 60 to 188 and 220 to 328 of its 360.
  Place(restart.object(), {560, 360}, 318);
  timer.Restart = restart.object().ref();
  engine::Button& retry = PillButton(context.texts, "TryAgain", timer.Restart, "RestartButton",
                                     {470, 128}, art::ButtonColor::Green);
  Place(retry.object(), {470, 128}, 60);
  // The listeners are added in the order a press should go through them: restart the level, set up
  // the new run, start play, hide the popup, then the interstitial. Keep RestartLevel ahead of
  // StartGame.
  retry.onClick.AddListener(context.links.game, &GameController::RestartLevel);
  WireNewRun(retry, context);
  retry.onClick.AddListener(context.links.game, &GameController::StartGame);
  retry.onClick.AddListener(context.helper, &UIControllerHelper::hidePopUp);
  WireInterstitial(retry, context);
  engine::Button& menu = PillButton(context.texts, "LostMenu", timer.Restart, "LostMenuButton",
                                    {470, 108}, art::ButtonColor::Grey);
  Place(menu.object(), {470, 108}, 220);
  WireBackToMenu(menu, context);
  // Hidden from the start, because the offer comes first; timer.Restart is the way to it
  // afterwards.
  restart.object().SetActive(false);

  // While the player visits the market from the offer, the popup waits unseen.
  auto& covered = frame.popup.object().AddComponent<HiddenOnScreen>();
  // The children are listed once, so this has to follow the creation of the popup's last direct
  // child; a later one would stay visible over the market. The popup itself is left out, because
  // an inactive object gets no Update and could not bring its parts back. HiddenOnScreen also
  // switches its targets on whenever the market is not shown, so a part with a visibility of its
  // own, such as RestartHolder, belongs under the panel and not directly under the popup.
  for (const auto& child : frame.popup.object().transform().children()) {
    covered.targets.push_back(child);
  }
  return frame.popup;
}

PopupBase& BuildBossIntroPopup(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = {600, 420};
  look.panelColor = colors::kBossCard;
  look.stay = kBossIntroSeconds;
  const PopupFrame frame =
      MakePopup(canvas, "BossLevelPopup", PopupBase::PopupType::BOSSLEVEL, look);
  engine::UIText& title = PopupTitle(context.texts, "BossFightTitle", frame, 40, colors::kDanger);
  title.outline = true;
  engine::UIImage& skull = IconImage(frame.panel, "BossFightSkull", art::IconKind::Skull, 140);
  Place(skull.object(), {140, 140}, 130);
  TextLook name;
  name.size = 50;
  name.outline = true;
  name.shadow = true;
  engine::UIText& shown = Label(frame.panel, "BossFightName", name);
  Place(shown.object(), {540, 70}, 290);
  // The names list is not filled here. It needs its entries before the popup is enabled, since
  // OnEnable returns at once on an empty list and leaves the label as it is.
  auto& current = shown.object().AddComponent<CurrentBossName>();
  current.game = context.links.game;
  current.target = shown.ref<engine::UIText>();
  return frame.popup;
}

PopupBase& BuildBossDefeatedPopup(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = {600, 500};
  const PopupFrame frame =
      MakePopup(canvas, "BossDefeatedPopup", PopupBase::PopupType::BOSSDEFEATED, look);
  engine::UIImage& star =
      IconImage(frame.panel, "BossDefeatedStar", art::IconKind::Star, 160, colors::kGold);
  // A top of -80 lifts half of the 160 pixel star over the card's upper edge; its lower half ends
  // at 80, clear of the title at 96.
  Place(star.object(), {160, 160}, -80);
  PopupTitle(context.texts, "BossDefeatedTitle", frame, 96);
  PopupText(context.texts, "BossDefeatedText", frame, 186, 90);
  engine::Button& next =
      PopupButton(context.texts, frame, "BossDefeatedContinue", "BossDefeatedContinueButton",
                  {440, 128}, 330, art::ButtonColor::Green);
  // Only this popup closes: the save offer may open in its place.
  next.onClick.AddListener(frame.motion.ref<PopupMotion>(), &PopupMotion::Close);
  next.onClick.AddListener(context.helper, &UIControllerHelper::CloseBossDefeeatedPopUp);
  return frame.popup;
}
