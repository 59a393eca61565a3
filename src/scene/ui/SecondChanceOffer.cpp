/*
 * Builds the second chance's part of the lost-level popup in three steps that share one
 * SecondChanceTimer. BuildSecondChanceOffer creates the buttons and the countdown and leaves
 * references to them in the timer; WireSecondChance reads those references without testing them,
 * so it must come second. FinishSecondChance finds the timer again through the UI controller, so
 * the popup has to be registered by then, and adds the caption, the refusal button and the
 * banner's shop button. Paying for a continue, by either way, ends in the same step: the popup is
 * hidden and the game continues.
 */
#include "scene/ui/SecondChanceOffer.h"

#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "game/GameController.h"
#include "progress/NotEnoughtCoinBanner.h"
#include "progress/SecondChanceTimer.h"
#include "scene/ui/PopupFrame.h"
#include "scene/ui/RewardedOffer.h"
#include "scene/ui/UiKit.h"
#include "services/RewardedAdButton.h"
#include "ui/HiddenOnScreen.h"
#include "ui/RowPartner.h"
#include "ui/UIController.h"
#include "ui/UIControllerHelper.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

namespace {

constexpr Vec2 kOfferButton{260, 120};
// With pills 260 wide, centres at -140 and 140 leave a gap of 20 between them and span 540 of the
// 560 wide row.
constexpr float kOfferDx = 140;  // each offer's distance from the middle while both show
constexpr float kOfferTop = 318;
constexpr float kButtonsTop = 64;

// A pill with an icon and no words: the coin's icon leaves room for the price.
engine::Button& OfferButton(const Ref<engine::Object>& parent, const std::string& name, float dx,
                            art::ButtonColor color, art::IconKind icon) {
  engine::UIImage& pill = engine::CreateImage(parent, name);
  pill.sprite = art::PillButton(kOfferButton.x, kOfferButton.y, color);
  Place(pill.object(), kOfferButton, kButtonsTop, dx);
  engine::Button& button = pill.object().AddComponent<engine::Button>();
  button.targetGraphic = pill.ref<engine::Graphic>();
  engine::UIImage& mark = IconImage(pill.object().ref(), name + "Icon", icon, 68);
  // The Play icon marks the pill without a price, so it is centred. The coin moves 56 to the left
  // and covers -90 to -22; the price box, 120 wide around 36, starts at -24.
  const bool alone = icon == art::IconKind::Play;
  engine::RectOf(mark.object())->Anchor({0.5f, 0.5f}, {68, 68}, {alone ? 0.0f : -56.0f, -6});
  return button;
}

void BuildCoinContinue(SecondChanceTimer& timer, const Ref<engine::Object>& offer) {
  engine::Button& button = OfferButton(offer, "PriceContinueButton", -kOfferDx,
                                       art::ButtonColor::Green, art::IconKind::Coin);
  // Short of coins the pill is tinted by its disabled colour, and stays pressable.
  button.colors.disabled = engine::Color::Rgb(0xc8c8c8, 0.55f);
  TextLook look;
  look.size = 54;
  look.outline = true;
  engine::UIText& price = Label(button.object().ref(), "PriceContinLBL", look);
  engine::RectOf(price.object())->Anchor({0.5f, 0.5f}, {120, 70}, {36, -6});
  timer.PriceContinBTN = button.ref<engine::Button>();
  timer.PriceContinLBL = price.ref<engine::UIText>();
}

void BuildCountdown(SecondChanceTimer& timer, const Ref<engine::Object>& panel) {
  constexpr float kDisc = 128;
  engine::UIImage& disc = engine::CreateImage(panel, "Timer", colors::kDanger);
  disc.sprite = ui_art::Disc(kDisc);
  disc.raycastTarget = false;
  // The disc hangs 24 below the pills: 318 + 64 + 120 + 24 = 526. It ends at 654, which leaves 28
  // above the refusal button at 682; moving one means checking the other.
  Place(disc.object(), {kDisc, kDisc}, kOfferTop + kButtonsTop + kOfferButton.y + 24);
  TextLook look;
  look.size = 64;
  look.outline = true;
  look.shadow = true;
  engine::UIText& figure = Label(disc.object().ref(), "indicator", look);
  figure.rectTransform()->Stretch(8, 8, 8, 14);
  timer.Timer = disc.object().ref();
  timer.indicator = figure.ref<engine::UIText>();
}

// Looks through the direct children only and returns the first of that name, or an empty
// reference. The parent itself is not tested, so the caller must pass a live one.
Ref<engine::Object> Child(const Ref<engine::Object>& parent, const std::string& name) {
  for (const auto& child : parent->transform().children()) {
    if (child && child->name == name) return child;
  }
  return {};
}

// Also false while there is no UI controller.
bool OnTheGame() {
  auto ui = UIController::instance;
  return ui && ui->IsCurrentScreen(ScreenBase::ScreenType::GAME_PLAY);
}

}  // namespace

void BuildSecondChanceOffer(const PopupFrame& frame, SecondChanceTimer& timer) {
  engine::RectTransform& offer = engine::CreateRect(frame.panel, "Continue");
  Place(offer.object(), {560, kButtonsTop + kOfferButton.y}, kOfferTop);
  timer.Continue = offer.object().ref();
  BuildCoinContinue(timer, timer.Continue);
  engine::Button& ads = OfferButton(timer.Continue, "ContinueForAdsButton", kOfferDx,
                                    art::ButtonColor::Blue, art::IconKind::Play);
  timer.CointinueForAds = ads.ref<engine::Button>();
  // This puts the RewardedAdButton on the pill. WireSecondChance looks it up there and would skip
  // the advertisement's listener if it were missing.
  MakeRewardedOffer(ads);
  // On a boss there is no coin continue: the advertisement's button stands alone in the middle.
  auto& pair = timer.PriceContinBTN->object().AddComponent<RowPartner>();
  pair.partner = engine::RectOf(ads.object())->ref<engine::RectTransform>();
  // The same distance BuildCoinContinue and the pill above use, so the pair keeps its spacing when
  // both show.
  pair.partnerBeside = kOfferDx;
  BuildCountdown(timer, frame.panel);
}

void WireSecondChance(const PageContext& context, SecondChanceTimer& timer) {
  const auto self = timer.ref<SecondChanceTimer>();
  timer.PriceContinBTN->onClick.AddListener(self, &SecondChanceTimer::CoinContinueBtn);
  // The advertisement started here pays a continue, whatever an earlier one was for.
  if (auto* offer = timer.CointinueForAds->object().GetComponent<RewardedAdButton>()) {
    // The countdown is paused even if the game reference has gone; only the coin flag depends on
    // it.
    offer->OnAdStarting.AddListener(self, [game = context.links.game](SecondChanceTimer& t) {
      if (auto g = game) g->SetIsCoinAd(false);
      t.PauseTimer();
    });
  }
  timer.EndTimerEvent.AddListener(self, &SecondChanceTimer::ShowRestart);

  // A continue paid for, with coins or with an advertisement, resumes the level.
  auto resume = [](UIControllerHelper& helper) {
    // The popup is hidden before the level goes on. The game is looked up at the moment of the
    // continue, so none has to exist while the page is built.
    helper.hidePopUp();
    if (GameController* game = SingletonObj<GameController>::Instance()) game->Continue();
  };
  timer.OnContinueEvent.AddListener(context.helper, resume);
  if (auto game = context.links.game)
    game->OnContinueGameSuccess.AddListener(context.helper, resume);
}

void FinishSecondChance(PageContext& context, const market::MarketParts& market) {
  auto popup = context.ui->ReturnPopUp(PopupBase::PopupType::SECONDCHANCE);
  auto timer = popup ? popup->GetRef<SecondChanceTimer>() : Ref<SecondChanceTimer>();
  // The panel is not stored anywhere; it is recovered as the parent of the Continue row, so that
  // row must stay a direct child of the panel. A missing popup, timer or row all end in the error
  // below, before anything is added.
  auto panel =
      timer && timer->Continue ? timer->Continue->transform().parent() : Ref<engine::Object>();
  if (!panel) {
    engine::Log::Error("Interface: the second chance has no offer to finish");
    return;
  }
  TextLook caption;
  caption.size = 40;
  caption.color = colors::kInk;
  // The caption takes the top 52 of the row, and the pills start at 64, which leaves 12 between
  // them.
  Place(Translated(context.texts, "ContinueOffer", timer->Continue, "ContinueOfferCaption", caption)
            .object(),
        {540, 52}, 0);
  engine::Button& skip = PillButton(context.texts, "NoThanks", panel, "NoThanksButton", {360, 92},
                                    art::ButtonColor::Grey);
  Place(skip.object(), {360, 92}, 682);
  // Starts hidden and is handed to the timer, which holds the only reference kept here.
  skip.object().SetActive(false);
  skip.onClick.AddListener(timer, &SecondChanceTimer::SkipOffer);
  timer->NoThanks = skip.object().ref();

  timer->banner = market.banner;
  auto banner = market.banner;
  // Without the banner or its button row the offer is still complete up to this point; only the
  // way to the market is left out.
  if (!banner || !market.bannerButtons) return;
  // Short of coins during play: the banner leads to the market, and back.
  engine::Button& shop = IconButton(market.bannerButtons, "BannerShopButton", 100,
                                    art::IconKind::Bag, art::ButtonColor::Orange);
  engine::RectOf(shop.object())->Anchor({1, 0.5f}, {100, 100}, {0, 0});
  shop.onClick.AddListener(context.helper, [](UIControllerHelper& helper) {
    helper.transitionMarket(true);
    helper.ShowMarket();
  });
  shop.onClick.AddListener(banner, &NotEnoughtCoinBanner::Close);
  // In the market itself the banner has no market to lead to.
  auto& notInMarket = market.bannerButtons->AddComponent<HiddenOnScreen>();
  // Hides the shop button alone, so the banner's other buttons stay usable in the market.
  notInMarket.targets = {shop.object().ref()};
  // Closing the banner over the second chance gives the countdown back.
  if (auto close = Child(market.bannerButtons, "BannerCloseButton")) {
    if (auto* button = close->GetComponent<engine::Button>()) {
      button->onClick.AddListener(timer, [](SecondChanceTimer& t) {
        // The countdown resumes only if the popup is showing, the timer is not already at work and
        // the play screen is in front. The banner can also be closed in the market, where the time
        // must not run on behind it.
        if (t.object().activeInHierarchy() && !t.work && OnTheGame()) t.UnPauseTimer();
      });
    }
  }
}
