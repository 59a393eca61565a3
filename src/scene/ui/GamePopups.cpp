// The popups of a level in play: pause, the lost level, the boss's entrance
// and the boss beaten.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "progress/SecondChanceTimer.h"
#include "scene/ui/Celebration.h"
#include "scene/ui/CoinFlight.h"
#include "scene/ui/CurrentBossFace.h"
#include "scene/ui/PopupFrame.h"
#include "scene/ui/PopupWiring.h"
#include "scene/ui/SecondChanceOffer.h"
#include "scene/ui/StageCleared.h"
#include "ui/CurrentBossName.h"
#include "ui/HiddenOnScreen.h"
#include "ui/LabelSizeGroup.h"
#include "ui/UIControllerHelper.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

namespace {

// Longer than both entrance motions: the face is at rest after 0.6 seconds and the name after
// 0.85, which leaves 0.95 seconds to read it.
constexpr float kBossIntroSeconds = 1.8f;

// The shape of a tinted box on a card and of the caption at its top.
struct BoxLook {
  // The caption's size and top are measured inside the box, not on the card.
  Vec2 size;
  float captionSize;
  Vec2 caption;
  float captionTop;
};

// A tinted box on the card with its caption; returns the box for its content.
Ref<engine::Object> CaptionedBox(PageContext& context, const PopupFrame& frame,
                                 const std::string& key, const BoxLook& look, float dx, float top) {
  // The key serves three times: with "Box" added it names the box, and alone it names the caption
  // and finds its text in the language table. Content added to the returned box is placed from the
  // box's own top.
  engine::UIImage& box =
      engine::CreateImage(frame.panel, key + "Box", engine::Color::Rgb(0xece5f7));
  box.sprite = ui_art::Flat(look.size, 24);
  box.raycastTarget = false;
  Place(box.object(), look.size, top, dx);
  TextLook caption;
  caption.size = look.captionSize;
  caption.color = colors::kInkSoft;
  Place(Translated(context.texts, key, box.object().ref(), key, caption).object(), look.caption,
        look.captionTop);
  return box.object().ref();
}

// The two boxes under the boss-defeated popup's title.
constexpr BoxLook kClearedBox{{260, 230}, 28, {230, 40}, 14};

// A captioned box over a big number; returns the number.
engine::UIText& StatBox(PageContext& context, const PopupFrame& frame, const std::string& key,
                        const std::string& numberName, float dx, float top) {
  // The caption ends at 16 + 36 = 52, so the number at 56 clears it and ends at 136, inside the
  // box's 150.
  const Ref<engine::Object> box =
      CaptionedBox(context, frame, key, {{250, 150}, 26, {220, 36}, 16}, dx, top);
  TextLook number;
  number.size = 66;
  number.color = colors::kInk;
  engine::UIText& value = Label(box, numberName, number);
  value.text = "0";
  Place(value.object(), {220, 80}, 56);
  return value;
}

}  // namespace

// Both ways out of the pause are wired here: one hides the popup and goes on playing, the other
// leaves the run for the menu.
PopupBase& BuildPausePopup(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = {580, 600};
  const PopupFrame frame = MakePopup(canvas, "PausePopup", PopupBase::PopupType::PAUSE, look);
  PopupTitle(context.texts, "PauseTitle", frame, 44);
  engine::Button& resume = PopupButton(context.texts, frame, "Resume", "ResumeButton", {440, 128},
                                       170, art::ButtonColor::Green);
  resume.onClick.AddListener(context.helper, &UIControllerHelper::hidePopUp);
  // Wrapped in a lambda because Playing takes an argument, which the button's click does not
  // supply.
  resume.onClick.AddListener(context.links.game, [](GameController& g) { g.Playing(true); });
  engine::Button& menu = PopupButton(context.texts, frame, "PauseMenu", "PauseMenuButton",
                                     {440, 110}, 330, art::ButtonColor::Grey);
  LabelSizeGroup::Join({&resume, &menu});
  menu.onClick.AddListener(context.links.stats, &KeepRunRecord);  // before the run's points go
  WireBackToMenu(menu, context);
  PopupText(context.texts, "PauseHint", frame, 468, 80);
  return frame.popup;
}

// The card has two faces in one place: the second chance offer first, and the restart buttons once
// SecondChanceTimer shows its Restart object. The score and level boxes above belong to both.
PopupBase& BuildLostPopup(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = {620, 800};
  const PopupFrame frame =
      MakePopup(canvas, "SecondChancePopup", PopupBase::PopupType::SECONDCHANCE, look);
  PopupTitle(context.texts, "LostTitle", frame, 40, colors::kDanger);
  // The helper is used without a check, so context.helper must be set before the popups are built.
  // The boxes sit 135 to each side: at 250 wide they leave a gap of 20 between them.
  context.helper->MainPoints =
      StatBox(context, frame, "ScoreCaption", "MainPoints", -135, 150).ref<engine::UIText>();
  context.helper->MainStage =
      StatBox(context, frame, "LevelCaption", "MainStage", 135, 150).ref<engine::UIText>();
  auto& timer = frame.popup.object().AddComponent<SecondChanceTimer>();
  BuildSecondChanceOffer(frame, timer);
  WireSecondChance(context, timer);

  // Once the offer is gone: start over, or back to the menu.
  engine::RectTransform& restart = engine::CreateRect(frame.panel, "RestartHolder");
  // The holder starts at 318, below the boxes' end at 300. The buttons inside count from its top,
  // so the retry button at 60 lies at 378 on the card.
  Place(restart.object(), {560, 360}, 318);
  timer.Restart = restart.object().ref();
  engine::Button& retry = PillButton(context.texts, "TryAgain", timer.Restart, "RestartButton",
                                     {470, 128}, art::ButtonColor::Green);
  Place(retry.object(), {470, 128}, 60);
  // The order of these listeners matters: the level is reset, the new run's listeners follow, and
  // only then does the game start and the popup hide. A step added elsewhere in the chain would
  // meet a different state.
  retry.onClick.AddListener(context.links.game, &GameController::RestartLevel);
  WireNewRun(retry, context);
  retry.onClick.AddListener(context.links.game, &GameController::StartGame);
  retry.onClick.AddListener(context.helper, &UIControllerHelper::hidePopUp);
  WireInterstitial(retry, context);
  engine::Button& menu = PillButton(context.texts, "LostMenu", timer.Restart, "LostMenuButton",
                                    {470, 108}, art::ButtonColor::Grey);
  Place(menu.object(), {470, 108}, 220);
  WireBackToMenu(menu, context);
  LabelSizeGroup::Join({&retry, &menu});
  // Hidden at first, so that the offer and the restart buttons do not lie over each other.
  restart.object().SetActive(false);

  // While the player visits the market from the offer, the popup waits unseen.
  auto& covered = frame.popup.object().AddComponent<HiddenOnScreen>();
  // Takes the direct children present now, so this must stay after everything that adds to the
  // popup. The popup's own object is not among them, as it carries the timer and this component.
  for (const auto& child : frame.popup.object().transform().children()) {
    covered.targets.push_back(child);
  }
  return frame.popup;
}

// This popup has no button: it comes, shows the boss for its stay and goes by itself. Its face and
// name read the game's current stage, so one popup serves every boss.
PopupBase& BuildBossIntroPopup(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = {600, 470};
  look.panelColor = colors::kBossCard;
  look.stay = kBossIntroSeconds;
  const PopupFrame frame =
      MakePopup(canvas, "BossLevelPopup", PopupBase::PopupType::BOSSLEVEL, look);
  engine::UIText& title = PopupTitle(context.texts, "BossFightTitle", frame, 30, colors::kDanger);
  title.outline = true;

  // The boss comes in from the side, spinning, and lands under the title...
  constexpr Vec2 kFace{220, 220};
  constexpr Vec2 kFaceAt{0, 116};
  // The holder does the moving, so that glow and face travel as one while each stays centred in
  // it.
  engine::RectTransform& holder = engine::CreateRect(frame.panel, "BossFightFaceHolder");
  Place(holder.object(), kFace, kFaceAt.y);
  engine::UIImage& glow =
      engine::CreateImage(holder.object().ref(), "BossFightGlow", colors::kDanger.WithAlpha(0.35f));
  glow.sprite = ui_art::Disc(kFace.x * 1.15f);
  glow.raycastTarget = false;
  PlaceCentered(glow.object(), kFace * 1.15f);
  engine::UIImage& face = engine::CreateImage(holder.object().ref(), "BossFightFace");
  face.preserveAspect = true;
  face.raycastTarget = false;
  PlaceCentered(face.object(), kFace);
  auto& shownFace = face.object().AddComponent<CurrentBossFace>();
  shownFace.game = context.links.game;
  shownFace.target = face.ref<engine::UIImage>();
  auto& enter = holder.object().AddComponent<engine::Animator>();
  enter.unscaledTime = true;  // with the popup's own motion
  // The position keys repeat kFaceAt, the place set above, so move the face by changing that
  // constant. It starts 560 to the right, beyond the card's half width of 300, runs a little past
  // its place through OutBack, and is squashed to 1.08 by 0.92 on landing.
  enter.AddState(
      engine::Clip("Enter", 0.6f)
          .Position("", {{0, kFaceAt + Vec2{560, 0}}, {0.45f, kFaceAt}}, engine::Ease::OutBack)
          .Rotation("", {{0, 220}, {0.45f, 0}}, engine::Ease::Out)
          .Scale("",
                 {{0, {0.6f, 0.6f}}, {0.45f, {1, 1}}, {0.52f, {1.08f, 0.92f}}, {0.6f, {1, 1}}}));
  enter.SetDefaultState("Enter");

  // ...and its name stamps down below it.
  TextLook name;
  name.size = 50;
  name.outline = true;
  name.shadow = true;
  engine::UIText& shown = Label(frame.panel, "BossFightName", name);
  // The glow reaches down to 116 + 110 + 126.5 = 352.5, so the name at 360 just clears it.
  Place(shown.object(), {540, 70}, 360);
  auto& current = shown.object().AddComponent<CurrentBossName>();
  current.game = context.links.game;
  current.target = shown.ref<engine::UIText>();
  // Unseen is white with no alpha, so the fade changes only the alpha and shows no other tint.
  const engine::Color white = engine::Color::Rgb(0xffffff), unseen = white.WithAlpha(0);
  auto& stamp = shown.object().AddComponent<engine::Animator>();
  stamp.unscaledTime = true;
  // Nothing shows until 0.55 seconds, when the face has arrived at 0.45. Then the name shrinks
  // from 2.6 times its size to 0.92, is fully opaque at 0.62, and rebounds over 1.06 to rest. The
  // equal first two keys of each track make the wait.
  stamp.AddState(engine::Clip("Stamp", 0.85f)
                     .Scale("",
                            {{0, {2.6f, 2.6f}},
                             {0.55f, {2.6f, 2.6f}},
                             {0.68f, {0.92f, 0.92f}},
                             {0.76f, {1.06f, 1.06f}},
                             {0.85f, {1, 1}}},
                            engine::Ease::In)
                     .Color("", {{0, unseen}, {0.55f, unseen}, {0.62f, white}}));
  stamp.SetDefaultState("Stamp");
  return frame.popup;
}

// Builds the card with empty or zero values and gives each changing part to StageCleared, which
// fills them in from the game and the coin counter.
PopupBase& BuildBossDefeatedPopup(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = {620, 700};
  const PopupFrame frame =
      MakePopup(canvas, "BossDefeatedPopup", PopupBase::PopupType::BOSSDEFEATED, look);
  // The popup's first child has to be the full-screen dim. As children of it the pieces are drawn
  // over the dim but behind the card, which comes after it.
  if (auto dim = frame.popup.object().transform().children().front()) {
    celebration::AddConfetti(dim);
  }
  // A negative top lifts the star 86 above the card's edge; the remaining 74 of its 160 hang
  // inside, clear of the title at 92.
  celebration::AddStar(frame.panel, 160, -86);
  PopupTitle(context.texts, "BossDefeatedTitle", frame, 92);
  auto& told = frame.popup.object().AddComponent<StageCleared>();
  told.game = context.links.game;
  // Looked up once, now, so the CoinFlight must be in the scene before this popup is built.
  told.coins = context.scene.FindObjectOfType<CoinFlight>(true);
  // The words with the stage's number in them, kept hidden; the shown text gets the number.
  engine::UIText& words = PopupText(context.texts, "BossDefeatedCleared", frame, 176, 54);
  words.object().SetActive(false);
  told.clearedWords = words.ref<engine::UIText>();
  TextLook clearedLook;
  clearedLook.size = 36;
  clearedLook.color = colors::kInk;
  engine::UIText& cleared = Label(frame.panel, "BossDefeatedStage", clearedLook);
  // The same place and height as the hidden words, so the line sits where the title and boxes
  // leave room for it: from 176 to 230.
  Place(cleared.object(), {frame.panelSize.x - 70, 54}, 176);
  told.cleared = cleared.ref<engine::UIText>();

  // What the stage won, and what comes next.
  const Ref<engine::Object> won =
      CaptionedBox(context, frame, "BossDefeatedCoins", kClearedBox, -142, 256);
  Place(IconImage(won, "BossDefeatedCoinIcon", art::IconKind::Coin, 90).object(), {90, 90}, 60);
  TextLook number;
  number.size = 60;
  number.color = colors::kInk;
  engine::UIText& coins = Label(won, "BossDefeatedCoinsWon", number);
  // Stands until StageCleared writes the stage's coins here.
  coins.text = "+0";
  Place(coins.object(), {230, 70}, 152);
  told.coinsWon = coins.ref<engine::UIText>();

  const Ref<engine::Object> upNext =
      CaptionedBox(context, frame, "BossDefeatedText", kClearedBox, 142, 256);
  constexpr Vec2 kView{200, 156};
  engine::UIImage& backdrop = engine::CreateImage(upNext, "BossDefeatedNextStage");
  backdrop.raycastTarget = false;
  Place(backdrop.object(), kView, 60);
  // A child of the backdrop, so it is drawn over it. At 130 in a view 156 high it leaves 13 above
  // and below.
  engine::UIImage& target = engine::CreateImage(backdrop.object().ref(), "BossDefeatedNextTarget");
  target.preserveAspect = true;
  target.raycastTarget = false;
  PlaceCentered(target.object(), {130, 130});
  told.nextBackdrop = backdrop.ref<engine::UIImage>();
  told.nextTarget = target.ref<engine::UIImage>();
  if (auto game = context.links.game) {
    // The event is bound through a reference to the component. Without a game the popup is still
    // built, but nothing here calls Fill.
    game->OnGameStart.AddListener(told.ref<StageCleared>(), &StageCleared::Fill);
  }

  engine::Button& next =
      PopupButton(context.texts, frame, "BossDefeatedContinue", "BossDefeatedContinueButton",
                  {440, 128}, 500, art::ButtonColor::Green);
  // Only this popup closes: the save offer may open in its place.
  next.onClick.AddListener(frame.motion.ref<PopupMotion>(), &PopupMotion::Close);
  // Added after the popup's own closing, so the helper is told once that has begun.
  next.onClick.AddListener(context.helper, &UIControllerHelper::CloseBossDefeeatedPopUp);
  return frame.popup;
}
