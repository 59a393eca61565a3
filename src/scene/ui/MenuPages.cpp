// The main menu, the shop's page and the page no one shows yet.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/GameController.h"
#include "scene/ui/InterfacePages.h"
#include "scene/ui/MenuGift.h"
#include "scene/ui/PopupWiring.h"
#include "scene/ui/RewardedOffer.h"
#include "scene/ui/UiKit.h"
#include "services/RewardedAdButton.h"
#include "ui/HoverButton.h"
#include "ui/LiveNumberText.h"
#include "ui/UIControllerHelper.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

// The screen's root stretches over the whole canvas and carries the ScreenBase. Callers parent
// their content to that same object, so the content goes active and inactive with the screen.
ScreenBase& MakeScreen(const Ref<engine::Object>& canvas, const std::string& name,
                       ScreenBase::ScreenType type) {
  engine::RectTransform& root = engine::CreateRect(canvas, name);
  root.Stretch();
  ScreenBase& screen = root.object().AddComponent<ScreenBase>();
  screen.screenType = type;
  return screen;
}

// The key is passed twice because it names both the language record and the text object.
void PageTitle(PageContext& context, const Ref<engine::Object>& page, const std::string& key,
               float top) {
  TextLook title;
  title.size = 76;
  title.outline = true;
  title.shadow = true;
  Place(Translated(context.texts, key, page, key, title).object(), {620, 100}, top);
}

namespace {

// The balance at the top right: a dark pill with a coin and the number.
void BuildCoinBalance(PageContext& context, const Ref<engine::Object>& page) {
  // The number label has two users: LiveNumberText writes to it as its target, and the helper
  // holds it as MainCoins.
  engine::UIImage& pill = engine::CreateImage(page, "CoinBalance", colors::kTopBar);
  pill.sprite = ui_art::Flat({210, 72}, 36);
  // The pill is only decoration, so it must not take presses meant for what lies under it.
  pill.raycastTarget = false;
  engine::RectOf(pill.object())->Anchor({1, 0}, {210, 72}, {-28, 36});
  engine::UIImage& coin =
      IconImage(pill.object().ref(), "CoinBalanceIcon", art::IconKind::Coin, 60);
  engine::RectOf(coin.object())->Anchor({0, 0.5f}, {60, 60}, {6, 0});
  TextLook look;
  look.size = 40;
  look.shadow = true;
  engine::UIText& amount = Label(pill.object().ref(), "CoinBalanceAmount", look);
  // The 72 on the left clears the coin, which starts at 6 and is 60 wide: it ends at 66, leaving 6
  // pixels before the number.
  amount.rectTransform()->Stretch(72, 6, 18, 6);
  amount.text = "0";
  auto& live = pill.object().AddComponent<LiveNumberText>();
  // No source is chosen here, so the component's default one applies; the end-of-game popup has to
  // pick RunPoints explicitly.
  live.stats = context.links.stats;
  live.target = amount.ref<engine::UIText>();
  live.rolls = true;
  context.helper->MainCoins = amount.ref<engine::UIText>();
}

// The three parts stack downwards without overlap: the emblem fills 150 to 470, the logo 470 to
// 610 and the tagline 618 to 674, which leaves room above the Play button at 760.
void BuildTitle(PageContext& context, const Ref<engine::Object>& page) {
  engine::UIImage& emblem = engine::CreateImage(page, "TitleEmblem");
  emblem.sprite = ui_art::Emblem(320);
  emblem.raycastTarget = false;
  Place(emblem.object(), {320, 320}, 150);
  TextLook logo;
  logo.size = 118;
  logo.color = engine::Color::Rgb(0xffd94a);
  logo.outline = true;
  logo.shadow = true;
  Place(Translated(context.texts, "TitleLogo", page, "TitleLogo", logo).object(), {660, 140}, 470);
  TextLook tagline;
  tagline.size = 32;
  tagline.color = engine::Color::Rgb(0xeadffb);
  tagline.shadow = true;
  Place(Translated(context.texts, "TitleTagline", page, "TitleTagline", tagline).object(),
        {640, 56}, 618);
}

// The shop button pulses while some arrow not yet owned is affordable.
void AddShopHint(engine::Object& button) {
  auto& animator = button.AddComponent<engine::Animator>();
  // Holds the scale at 1, so that leaving "Indicate" in mid-beat returns the button to its normal
  // size.
  animator.AddState(engine::Clip("Idle", 0.1f).Scale("", {{0, {1, 1}}}));
  // The beat peaks at 1.12 halfway, at 0.45 s, and ends on its starting scale, so the loop has no
  // visible seam.
  animator.AddState(
      engine::Clip("Indicate", 0.9f)
          .Loop()
          .Scale("", {{0, {1, 1}}, {0.45f, {1.12f, 1.12f}}, {0.9f, {1, 1}}}, engine::Ease::InOut));
}

// Until a new player has opened the shop once, a gold halo breathes behind
// its button; made before the button so that it is drawn under it.
engine::Animator& BuildShopHalo(const Ref<engine::Object>& row) {
  constexpr float kHalo = 170;
  // Alpha 0 keeps the halo invisible until its animator writes the first colour key.
  engine::UIImage& halo = engine::CreateImage(row, "ShopHalo", colors::kGold.WithAlpha(0));
  halo.sprite = ui_art::Disc(kHalo);
  halo.raycastTarget = false;
  engine::RectOf(halo.object())->Anchor({0, 0.5f}, {kHalo, kHalo}, {-5, 0});
  auto& animator = halo.object().AddComponent<engine::Animator>();
  const auto gold = [](float alpha) { return colors::kGold.WithAlpha(alpha); };
  // Colour and scale share the same three key times, so the halo is brightest exactly when it is
  // largest, at 0.7 s, and both return to their starting values for the loop.
  animator.AddState(
      engine::Clip("Halo", 1.4f)
          .Loop()
          .Color("", {{0, gold(0.1f)}, {0.7f, gold(0.75f)}, {1.4f, gold(0.1f)}})
          .Scale("", {{0, {0.85f, 0.85f}}, {0.7f, {1.05f, 1.05f}}, {1.4f, {0.85f, 0.85f}}},
                 engine::Ease::InOut));
  // As the default state the clip needs no Play call: the halo breathes as soon as its animator
  // runs.
  animator.SetDefaultState("Halo");
  return animator;
}

// The HoverButton sits on the shop button but drives the animator of a separate object, the halo.
// The button's own "Idle" and "Indicate" animator is therefore untouched when the hint ends.
void AddFirstVisitHint(engine::Button& shop, engine::Animator& halo) {
  auto& hint = shop.object().AddComponent<HoverButton>();
  hint.PlPref = "hover_shop";
  hint.anim = halo.ref<engine::Animator>();
  // Stopped mid-breath the halo would stay lit, so it goes as well.
  shop.onClick.AddListener(hint.ref<HoverButton>(), [](HoverButton& h) {
    h.DisableAnim();
    // The reference is tested first, because the click can come when the halo no longer exists.
    if (auto animator = h.anim) animator->object().SetActive(false);
  });
}

// The shop button ends up with two independent animations: the halo behind it for the first visit,
// and the scale pulse on the button itself, which the helper controls.
void BuildShopButton(PageContext& context, const Ref<engine::Object>& row) {
  engine::Animator& halo = BuildShopHalo(row);
  engine::Button& shop =
      IconButton(row, "ShopButton", 130, art::IconKind::Bag, art::ButtonColor::Orange);
  engine::RectOf(shop.object())->Anchor({0, 0.5f}, {130, 130}, {20, 0});
  AddFirstVisitHint(shop, halo);
  AddShopHint(shop.object());
  // This looks up the animator that AddShopHint has just added to the button, so it has to come
  // after that call.
  context.helper->ShopBtnAnim = shop.object().GetRef<engine::Animator>();
  shop.onClick.AddListener(context.helper, &UIControllerHelper::ShowMarket);
}

// Under the balance: a rewarded advertisement for a few coins.
void BuildCoinsForAd(PageContext& context, const Ref<engine::Object>& page) {
  constexpr Vec2 kSize{210, 84};
  engine::UIImage& pill = engine::CreateImage(page, "CoinsForAdButton");
  pill.sprite = art::PillButton(kSize.x, kSize.y, art::ButtonColor::Blue);
  // The balance pill above starts at 36 and is 72 tall, so it ends at 108; starting at 122 leaves
  // a gap of 14. Both pills share the 210 width and the 28 margin on the right.
  engine::RectOf(pill.object())->Anchor({1, 0}, kSize, {-28, 122});
  engine::Button& button = pill.object().AddComponent<engine::Button>();
  // This button is put together by hand because its face holds icons and texts side by side, so
  // its graphic has to be assigned here.
  button.targetGraphic = pill.ref<engine::Graphic>();
  const Ref<engine::Object> holder = pill.object().ref();
  engine::UIImage& video = IconImage(holder, "CoinsForAdVideo", art::IconKind::Play, 44);
  // Across the 210 pixels the play icon takes 16 to 60, the plus sign 62 to 86, the amount 84 to
  // 148 and the coin 150 to 194. A wider amount box would run into the coin.
  engine::RectOf(video.object())->Anchor({0, 0.5f}, {44, 44}, {16, -4});
  TextLook look;
  look.size = 36;
  look.outline = true;
  engine::UIText& plus = Label(holder, "CoinsForAdPlus", look);
  plus.text = "+";
  engine::RectOf(plus.object())->Anchor({0, 0.5f}, {24, 60}, {62, -4});
  engine::UIText& amount = Label(holder, "CoinsForAdAmount", look);
  // The amount gets no text here; the label is handed to the helper below as coinsAmmount.
  engine::RectOf(amount.object())->Anchor({0, 0.5f}, {64, 60}, {84, -4});
  engine::UIImage& coin = IconImage(holder, "CoinsForAdCoin", art::IconKind::Coin, 44);
  engine::RectOf(coin.object())->Anchor({1, 0.5f}, {44, 44}, {-16, -4});
  // The helper receives the whole pill, so its icons and texts go active or inactive together with
  // it.
  context.helper->GetCoinForAds = holder;
  context.helper->coinsAmmount = amount.ref<engine::UIText>();
  // The coin reward is marked before the advertisement, so that its reward pays coins.
  MakeRewardedOffer(button).OnAdStarting.AddListener(context.helper,
                                                     &UIControllerHelper::RewardCoin);
  // The game link may be empty here; the button is then still built, but GetCoins is not attached
  // to OnGetCoinsSuccess.
  if (auto game = context.links.game) {
    game->OnGetCoinsSuccess.AddListener(context.helper, &UIControllerHelper::GetCoins);
  }
}

// The row where the shop, the gift and the leaderboard buttons go; the gift's
// label comes first because the language table reserves its place.
void BuildLaterButtonRow(PageContext& context, const Ref<engine::Object>& page) {
  engine::RectTransform& row = engine::CreateRect(page, "MenuButtonRow");
  Place(row.object(), {620, 150}, 960);
  // The shop button has only an icon and takes nothing from the text book, so building it first
  // does not move the gift label from its place in the table.
  BuildShopButton(context, row.object().ref());
  engine::RectTransform& giftSlot = engine::CreateRect(row.object().ref(), "GiftSlot");
  // The slot is centred in the 620-wide row and spans 215 to 405, clear of the shop button, which
  // ends at 150.
  engine::RectOf(giftSlot.object())->Anchor({0.5f, 0.5f}, {190, 150});
  TextLook look;
  look.size = 26;
  look.shadow = true;
  engine::UIText& gift =
      Translated(context.texts, "GiftReady", giftSlot.object().ref(), "GiftReadyLabel", look);
  // One line above the slot, wider than it (over the shop's and the
  // leaderboard's tops), clear of the gift button even at the top of its pulse.
  engine::RectOf(gift.object())->Anchor({0.5f, 0}, {340, 40}, {0, -44});
  // The gift label is 40 tall and starts 44 above the slot. With the row at 960 it covers 916 to
  // 956, below the Play button's lower edge at 900.
  BuildGiftButton(context, giftSlot.object().ref(), gift);
}

}  // namespace

// The order of the calls that take translated texts matters here: Play, then the row with the gift
// label, and only then everything else.
ScreenBase& BuildMainMenu(PageContext& context, const Ref<engine::Object>& canvas) {
  ScreenBase& screen = MakeScreen(canvas, "MainMenuScreen", ScreenBase::ScreenType::MAIN_MENU);
  const Ref<engine::Object> page = screen.object().ref();
  Background(page, "MainMenuBackground");

  // The table starts with these two: Play is element 0, the gift label element 1.
  engine::Button& play =
      PillButton(context.texts, "Play", page, "PlayButton", {460, 140}, art::ButtonColor::Green);
  Place(play.object(), {460, 140}, 760);
  BuildLaterButtonRow(context, page);
  // Made after the row although it stands above it on the page: made earlier, its text would take
  // element 1 of the table from the gift label.
  engine::Button& resume = PillButton(context.texts, "Continue", page, "ContinueButton", {460, 140},
                                      art::ButtonColor::Green);
  // Continue has exactly the same box as Play, so the two are alternatives and only one should be
  // active at a time. The helper holds both in order to choose.
  Place(resume.object(), {460, 140}, 760);
  // Continuing a saved game also counts as a new run, so it too puts the second chance's price
  // back to its first step.
  WireNewRun(play, context);
  WireNewRun(resume, context);
  play.onClick.AddListener(context.links.game, &GameController::StNewGame);
  resume.onClick.AddListener(context.links.game, &GameController::StContinueGame);
  context.helper->play = play.object().ref();
  context.helper->playContinue = resume.object().ref();
  // Play is the one showing at the start; Continue stays hidden until something activates it.
  resume.object().SetActive(false);

  BuildTitle(context, page);
  BuildCoinBalance(context, page);
  BuildCoinsForAd(context, page);
  engine::Button& settings =
      IconButton(page, "SettingsButton", 96, art::IconKind::Gear, art::ButtonColor::Blue);
  engine::RectOf(settings.object())->Anchor({0, 0}, {96, 96}, {28, 24});
  settings.onClick.AddListener(context.helper, &UIControllerHelper::ShowSetting);
  return screen;
}

// Builds the shop page's background, title and way back. The back button covers 1020 to 1130, so
// content added to the page has the space between the title, which ends at 210, and there.
ScreenBase& BuildMarket(PageContext& context, const Ref<engine::Object>& canvas) {
  ScreenBase& screen = MakeScreen(canvas, "MarketScreen", ScreenBase::ScreenType::MARKET);
  const Ref<engine::Object> page = screen.object().ref();
  Background(page, "MarketBackground");
  PageTitle(context, page, "MarketTitle", 110);
  engine::Button& back = PillButton(context.texts, "MarketBack", page, "MarketBackButton",
                                    {360, 110}, art::ButtonColor::Grey);
  Place(back.object(), {360, 110}, 1020);
  // The counterpart of ShowMarket, which the main menu's shop button calls on the same helper.
  back.onClick.AddListener(context.helper, &UIControllerHelper::BackFromMarket);
  return screen;
}
