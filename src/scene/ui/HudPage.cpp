// The heads-up display over the play field. Everything that takes a press
// sits above y = 180 so that the field below takes every tap as a shot (the
// first level's tap hint is a text, which takes none; the one exception is
// the speaker in the world's bottom-right corner, SoundToggle.h), and the
// bottom 100 pixels stay free for a banner advertisement.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/GameController.h"
#include "scene/SoundBank.h"
#include "scene/ui/CoinFlight.h"
#include "scene/ui/InterfacePages.h"
#include "scene/ui/TapHint.h"
#include "scene/ui/UiKit.h"
#include "scene/ui/WinCheer.h"
#include "ui/AnimText.h"
#include "ui/CurrentBossName.h"
#include "ui/HitPops.h"
#include "ui/UIControllerHelper.h"
#include "ui/dotController.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

namespace {

constexpr float kDot = 22;
constexpr float kDotGap = 14;

// Decoration takes no presses: only the pause button answers the finger here.
engine::UIImage& Decor(const Ref<engine::Object>& parent, const std::string& name, Color color) {
  engine::UIImage& image = engine::CreateImage(parent, name, color);
  image.raycastTarget = false;
  return image;
}

// Lights up bigger than it is and settles: a dot just reached.
engine::Animator& AddPop(engine::Object& object, float size = 1.9f) {
  auto& motion = object.AddComponent<engine::Animator>();
  motion.AddState(
      engine::Clip("Pop", 0.45f)
          .Scale("", {{0, {1, 1}}, {0.12f, {size, size}}, {0.45f, {1, 1}}}, engine::Ease::Out));
  return motion;
}

// A level won: its dot flashes white, swells and settles in the stage's
// colour while a wave of that colour spreads from it.
void AddFill(engine::UIImage& dot, Color lit) {
  engine::UIImage& wave = Decor(dot.object().ref(), "Wave", lit.WithAlpha(0));
  wave.sprite = ui_art::Disc(kDot);
  wave.rectTransform()->Stretch();
  auto* motion = dot.object().GetComponent<engine::Animator>();
  motion->AddState(
      engine::Clip("Fill", 0.6f)
          .Scale("", {{0, {1, 1}}, {0.12f, {2.2f, 2.2f}}, {0.6f, {1, 1}}}, engine::Ease::Out)
          .Color("", {{0, Color::Rgb(0xffffff)}, {0.3f, lit}})
          .Scale("Wave", {{0, {1, 1}}, {0.6f, {3.2f, 3.2f}}}, engine::Ease::Out)
          .Color("Wave", {{0, lit.WithAlpha(0.7f)}, {0.6f, lit.WithAlpha(0)}}));
}

// One stage's row of dots, one per ordinary level, and a skull for its boss.
dotController& BuildDotRow(const Ref<engine::Object>& parent, int stage, int levels) {
  engine::RectTransform& row = engine::CreateRect(parent, "StageDots" + std::to_string(stage + 1));
  const float width = static_cast<float>(levels + 1) * (kDot + kDotGap) - kDotGap;
  Place(row.object(), {width, 30}, 110);
  auto& dots = row.object().AddComponent<dotController>();
  dots.first = StageAccent(stage);
  dots.second = engine::Color::Rgb(0xffffff, 0.3f);
  for (int k = 0; k < levels; ++k) {
    engine::UIImage& dot = Decor(row.object().ref(), "Dot" + std::to_string(k + 1), dots.second);
    dot.sprite = ui_art::Disc(kDot);
    engine::RectOf(dot.object())
        ->Anchor({0, 0.5f}, {kDot, kDot}, {static_cast<float>(k) * (kDot + kDotGap), 0});
    AddPop(dot.object());
    AddFill(dot, dots.first);
    dots.dots.push_back(dot.ref<engine::UIImage>());
  }
  engine::UIImage& boss = IconImage(row.object().ref(), "BossDot", art::IconKind::Skull, 30);
  engine::RectOf(boss.object())->Anchor({1, 0.5f}, {30, 30}, {4, 0});
  AddPop(boss.object());
  return dots;
}

void BuildStageMarker(PageContext& context, const Ref<engine::Object>& hud) {
  engine::RectTransform& stage = engine::CreateRect(hud, "StageMarker");
  Place(stage.object(), {340, 150}, 16);
  const Ref<engine::Object> marker = stage.object().ref();
  TextLook caption;
  caption.size = 26;
  caption.color = engine::Color::Rgb(0xeadffb);
  caption.outline = true;
  Place(Translated(context.texts, "StageCaption", marker, "StageCaption", caption).object(),
        {300, 34}, 4);
  TextLook number;
  number.size = 58;
  number.outline = true;
  number.shadow = true;
  engine::UIText& stageNumber = Label(marker, "StageNumber", number);
  stageNumber.text = "1/6";
  Place(stageNumber.object(), {300, 66}, 44);
  context.helper->simpleStage = marker;
  context.helper->StageNumber = stageNumber.ref<engine::UIText>();
  const auto& counts = context.links.levelsPerStage;
  for (size_t s = 0; s < counts.size(); ++s) {
    dotController& row = BuildDotRow(marker, static_cast<int>(s), counts[s]);
    row.object().SetActive(s == 0);
    context.helper->dotsList.push_back(row.ref<dotController>());
  }
}

// Where the target turns, between the heads-up display and the crossbow.
void BuildWinCheer(PageContext& context, const Ref<engine::Object>& hud) {
  constexpr float kTargetOnScreen = 420;  // the target's centre, 2.2 units above the middle
  auto& cheer = hud->AddComponent<WinCheer>();
  cheer.game = context.links.game;
  cheer.helper = context.helper;
  cheer.bank = context.scene.FindObjectOfType<scene::SoundBank>();
  if (auto skull = context.scene.Find("BossMarkerSkull", true)) {
    cheer.bossSkull = skull->GetRef<engine::Animator>();
  }
  if (auto game = context.links.game) {
    game->OnGameStart.AddListener(cheer.ref<WinCheer>(), &WinCheer::LevelStarted);
  }
  for (const auto& row : context.helper->dotsList) {
    auto skull = row ? row->object().transform().children().back() : Ref<engine::Object>();
    cheer.bossDots.push_back(skull ? skull->GetRef<engine::Animator>() : Ref<engine::Animator>());
  }
  TextLook look;
  look.size = 84;
  look.color = colors::kGold;
  look.outline = true;
  look.shadow = true;
  engine::UIText& word = Label(hud, "WinCheerWord", look);
  engine::RectOf(word.object())->Anchor({0.5f, 0}, {620, 120}, {0, kTargetOnScreen - 60});
  word.object().SetActive(false);  // seen only while it cheers
  auto& motion = word.object().AddComponent<engine::Animator>();
  const Color shown = colors::kGold, gone = colors::kGold.WithAlpha(0);
  const Vec2 at{0, kTargetOnScreen - 60};
  motion.AddState(
      // Up in a pop, then rising slowly and fading out as the next target
      // comes in, 4 s after the win.
      engine::Clip("Cheer", 4.1f)
          .Scale(
              "",
              {{0, {0.3f, 0.3f}}, {0.2f, {0.3f, 0.3f}}, {0.45f, {1.15f, 1.15f}}, {0.65f, {1, 1}}},
              engine::Ease::Out)
          .Position("", {{0, at}, {0.65f, at}, {4.1f, at + Vec2{0, -90}}})
          .Color("", {{0, gone}, {0.2f, gone}, {0.4f, shown}, {3.4f, shown}, {4.1f, gone}})
          .Active("", {{0, true}, {4.1f, false}}));
  cheer.word = word.ref<engine::UIText>();
  cheer.wordMotion = motion.ref<engine::Animator>();

  engine::RectTransform& words = engine::CreateRect(hud, "WinCheerWords");
  for (const char* key : {"Cheer1", "Cheer2", "Cheer3", "BossCheer"}) {
    engine::UIText& variant = Translated(context.texts, key, words.object().ref(), key, look);
    variant.rectTransform()->SetSize({620, 120});
    cheer.words.push_back(variant.ref<engine::UIText>());
  }
  cheer.bossWord = cheer.words.back();
  cheer.words.pop_back();
  words.object().SetActive(false);
}

// A beaten boss lights the whole screen for a moment (state "Flash").
void BuildBossWinFlash(const Ref<engine::Object>& hud) {
  const Color white = Color::Rgb(0xffffff);
  engine::UIImage& flash = Decor(hud, "BossWinFlash", white.WithAlpha(0));
  flash.rectTransform()->Stretch();
  auto& motion = flash.object().AddComponent<engine::Animator>();
  motion.AddState(engine::Clip("Flash", 0.45f)
                      .Color("", {{0, white.WithAlpha(0.75f)}, {0.45f, white.WithAlpha(0)}},
                             engine::Ease::Out));
}

// Shown instead of the stage marker during a boss level.
void BuildBossMarker(PageContext& context, const Ref<engine::Object>& hud) {
  engine::RectTransform& boss = engine::CreateRect(hud, "BossMarker");
  Place(boss.object(), {380, 150}, 16);
  const Ref<engine::Object> marker = boss.object().ref();
  TextLook caption;
  caption.size = 30;
  caption.color = colors::kDanger;
  caption.outline = true;
  Place(Translated(context.texts, "BossCaption", marker, "BossCaption", caption).object(),
        {300, 38}, 2);
  engine::UIImage& skull = IconImage(marker, "BossMarkerSkull", art::IconKind::Skull, 58);
  Place(skull.object(), {58, 58}, 42);
  AddPop(skull.object(), 1.6f);
  TextLook name;
  name.size = kHudBossNameSize;
  name.outline = true;
  name.shadow = true;
  engine::UIText& shown = Label(marker, "BossMarkerName", name);
  Place(shown.object(), kHudBossNameBox, 104);
  auto& current = shown.object().AddComponent<CurrentBossName>();
  current.game = context.links.game;
  current.target = shown.ref<engine::UIText>();
  context.helper->bossStage = marker;
  boss.object().SetActive(false);
}

// The level's coins, hidden until they fly to `landing` (CoinFlight.h).
void BuildCoinFlight(PageContext& context, const Ref<engine::Object>& hud,
                     engine::UIImage& landing) {
  constexpr int kCoins = 8;
  engine::RectTransform& field = engine::CreateRect(hud, "CoinFlightField");
  field.Stretch();
  auto& flight = hud->AddComponent<CoinFlight>();
  flight.game = context.links.game;
  flight.stats = context.links.stats;
  flight.helper = context.helper;
  flight.bank = context.scene.FindObjectOfType<scene::SoundBank>();
  flight.field = field.ref<engine::RectTransform>();
  flight.counterCoin = landing.rectTransform()->ref<engine::RectTransform>();
  flight.counterBounce = AddPop(landing.object(), 1.35f).ref<engine::Animator>();
  for (int i = 0; i < kCoins; ++i) {
    engine::UIImage& coin =
        IconImage(field.object().ref(), "FlyingCoin" + std::to_string(i), art::IconKind::Coin, 56);
    engine::RectOf(coin.object())->Anchor({0, 0}, {56, 56});
    auto& motion = coin.object().AddComponent<engine::Animator>();
    coin.object().SetActive(false);
    flight.coins.push_back(motion.ref<engine::Animator>());
  }
}

void BuildCoinCounter(PageContext& context, const Ref<engine::Object>& hud) {
  engine::UIImage& pill = Decor(hud, "CoinCounter", colors::kTopBar);
  pill.sprite = ui_art::Flat({180, 68}, 34);
  engine::RectOf(pill.object())->Anchor({1, 0}, {180, 68}, {-24, 42});
  engine::UIImage& coin =
      IconImage(pill.object().ref(), "CoinCounterIcon", art::IconKind::Coin, 56);
  engine::RectOf(coin.object())->Anchor({0, 0.5f}, {56, 56}, {6, 0});
  BuildCoinFlight(context, hud, coin);
  TextLook look;
  look.size = 38;
  look.shadow = true;
  engine::UIText& amount = Label(pill.object().ref(), "CoinAmount", look);
  amount.rectTransform()->Stretch(66, 6, 14, 6);
  amount.text = "0";  // the counter reads its own text back as a number
  context.helper->CoinAmount = amount.ref<engine::UIText>();
}

// The "+1"s of hits and coins, hidden until they pop (HitPops.h).
void BuildHitPops(const Ref<engine::Object>& hud) {
  engine::RectTransform& field = engine::CreateRect(hud, "HitPopField");
  field.Stretch();
  auto& pops = hud->AddComponent<HitPops>();
  pops.field = field.ref<engine::RectTransform>();
  TextLook look;
  look.size = 46;
  look.color = colors::kGold;
  look.outline = true;
  const Color shown = colors::kGold, gone = colors::kGold.WithAlpha(0);
  auto pop = [&](const std::string& name, Vec2 from, Vec2 rise, bool coin) {
    engine::RectTransform& at = engine::CreateRect(field.object().ref(), name);
    at.Anchor({0, 0}, {0, 0});
    engine::RectTransform& body = engine::CreateRect(at.object().ref(), name + "Body");
    body.Anchor({0.5f, 0.5f}, {140, 60}, from);
    engine::UIText& label = Label(body.object().ref(), name + "Label", look);
    label.text = "+1";
    label.raycastTarget = false;
    label.color = gone;
    engine::RectOf(label.object())
        ->Anchor({0.5f, 0.5f}, {coin ? 70.0f : 140.0f, 60}, {coin ? 22.0f : 0, 0});
    auto clip = engine::Clip("Pop", 0.6f)
                    .Position("", {{0, from}, {0.6f, from + rise}}, engine::Ease::Out)
                    .Scale("", {{0, {0.5f, 0.5f}}, {0.1f, {1.2f, 1.2f}}, {0.2f, {1, 1}}})
                    .Color(name + "Label", {{0, shown}, {0.4f, shown}, {0.6f, gone}});
    if (coin) {
      engine::UIImage& icon =
          IconImage(body.object().ref(), name + "Coin", art::IconKind::Coin, 40);
      engine::RectOf(icon.object())->Anchor({0.5f, 0.5f}, {40, 40}, {-28, 0});
      icon.color = Color::Rgb(0xffffff, 0);
      clip.Color(name + "Coin", {{0, Color{}}, {0.4f, Color{}}, {0.6f, Color::Rgb(0xffffff, 0)}});
    }
    auto& motion = body.object().AddComponent<engine::Animator>();
    motion.AddState(std::move(clip));
    return HitPops::Pop{at.ref<engine::RectTransform>(), motion.ref<engine::Animator>()};
  };
  // A point rises beside the target, clear of the arrows' way; a coin's over the coin.
  for (int i = 0; i < 4; ++i) {
    pops.points.push_back(pop("PointPop" + std::to_string(i), {86, 10}, {24, -80}, false));
  }
  for (int i = 0; i < 3; ++i) {
    pops.coins.push_back(pop("CoinPop" + std::to_string(i), {0, -10}, {0, -70}, true));
  }
}

}  // namespace

namespace {

// Above the crossbow, out of the way of arrows and presses (texts take none).
void BuildTapHint(const Ref<engine::Object>& hud) {
  auto& hint = hud->AddComponent<TapHint>();
  const TextSlot& slot = TapHint::TextSlots().front();
  engine::UIText& text = Label(hud, "TapHintText", slot.look);
  engine::RectOf(text.object())->Anchor({0.5f, 1}, slot.box, {0, -330});
  text.object().SetActive(false);  // the hint shows itself when a first shot is due
  auto& cycle = text.object().AddComponent<AnimText>();
  cycle.text = text.ref<engine::UIText>();
  cycle.Delay = 0.45f;
  hint.label = text.object().ref();
  hint.cycle = cycle.ref<AnimText>();
}

}  // namespace

ScreenBase& BuildHud(PageContext& context, const Ref<engine::Object>& canvas) {
  ScreenBase& screen = MakeScreen(canvas, "GamePlayScreen", ScreenBase::ScreenType::GAME_PLAY);
  const Ref<engine::Object> hud = screen.object().ref();
  engine::UIImage& shade = Decor(hud, "HudShade", {});
  shade.sprite = ui_art::Gradient(colors::kTopBar, colors::kTopBar.WithAlpha(0));
  shade.rectTransform()->StretchHorizontally(0, 180);

  engine::Button& pause =
      IconButton(hud, "PauseButton", 88, art::IconKind::Pause, art::ButtonColor::Blue);
  engine::RectOf(pause.object())->Anchor({0, 0}, {88, 88}, {24, 32});
  // A finger finds it over a wider square than the button is drawn.
  engine::UIImage& reach =
      engine::CreateImage(pause.object().ref(), "PauseButtonReach", Color::Rgb(0xffffff, 0));
  PlaceCentered(reach.object(), {kHudButtonReach, kHudButtonReach});
  pause.onClick.AddListener(context.helper, &UIControllerHelper::showEnd);
  pause.onClick.AddListener(context.links.game, [](GameController& g) { g.Playing(false); });

  BuildStageMarker(context, hud);
  BuildBossMarker(context, hud);
  BuildCoinCounter(context, hud);
  BuildTapHint(hud);
  BuildHitPops(hud);
  BuildWinCheer(context, hud);
  BuildBossWinFlash(hud);
  // The menu shows first: it has the time to paint what play shows at once.
  PaintPicturesAhead(screen.object());
  return screen;
}
