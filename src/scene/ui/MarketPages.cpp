// The crossbow page and the arrow page of the market, wired to the shop.
#include "engine/core/Object.h"
#include "progress/ShopController.h"
#include "scene/ui/MarketBuild.h"

namespace market {

using namespace ui_kit;

namespace {

constexpr Vec2 kInfoButton{270, 84};
constexpr Vec2 kActionButton{300, 96};
constexpr float kArrowPreviewScale = 2.2f;  // the arrow's picture keeps its own size, drawn larger

// Puts a button at the right column of the action row. The take and use buttons made here and the
// InUseMarker share that one spot, so the shop must show one of the three at a time. InUseMarker
// repeats the size 300 by 96 as a literal: change both together.
engine::Button& ActionButton(TextBook& book, const std::string& key,
                             const Ref<engine::Object>& card, const std::string& name,
                             art::ButtonColor color) {
  return RowButton(book, key, card, name, kActionButton, kActionRowCentre, kColumn, color);
}

// A coin just left of a price label, its child so that it hides with it.
engine::UIImage& CoinBeside(engine::UIText& price, const std::string& name) {
  // The offset counts from the label's left edge: the coin starts 66 to the left and is 58 wide,
  // which leaves a gap of 8 before the digits.
  engine::UIImage& coin = IconImage(price.object().ref(), name, art::IconKind::Coin, 58);
  engine::RectOf(coin.object())->Anchor({0, 0.5f}, {58, 58}, {-66, 0});
  return coin;
}

// The info row's left column for crossbows: "Speed 28" on a dark pill.
void BuildSpeedFigure(PageContext& context, const Ref<engine::Object>& card, ShopController& shop) {
  engine::UIImage& root = engine::CreateImage(card, "SpeedLblRoot", colors::kTopBar);
  // The corner radius 32 is half the height of 64, which gives the pill round ends.
  root.sprite = ui_art::Flat({290, 64}, 32);
  root.raycastTarget = false;
  AtRow(root.object(), {290, 64}, kInfoRowCentre, -kColumn);
  TextLook caption;
  caption.size = 30;
  caption.color = Color::Rgb(0xd9cdf5);
  caption.align = engine::TextAlign::MiddleLeft;
  engine::UIText& label =
      Translated(context.texts, "MarketSpeed", root.object().ref(), "SpeedCaption", caption);
  engine::RectOf(label.object())->Anchor({0, 0.5f}, {170, 50}, {22, 0});
  TextLook number;
  number.size = 38;
  number.color = colors::kGold;
  number.align = engine::TextAlign::MiddleRight;
  engine::UIText& figure = Label(root.object().ref(), "SpeedLbl", number);
  // The caption is aligned left from one end of the pill and the figure right from the other, so a
  // short word or a single digit leaves its free space in the middle.
  engine::RectOf(figure.object())->Anchor({1, 0.5f}, {80, 50}, {-22, 0});
  shop.SpeedLblRoot = root.object().ref();
  shop.SpeedLbl = figure.ref<engine::UIText>();
}

// The mark of a granted arrow: a gift on a gold pill.
void BuildGrantedMark(PageContext& context, const Ref<engine::Object>& card, ShopController& shop) {
  // The label's width follows from these sizes: 250 - 14 - 48 - 12 - 14 = 162. Anchored 14 from
  // the right end, it begins at 74, which is the inset, the icon and the gap added up.
  constexpr Vec2 kMark{250, 64};
  constexpr float kIcon = 48, kInset = 14, kGap = 12;
  engine::UIImage& mark = engine::CreateImage(card, "GrantedArrowMark", colors::kGold);
  mark.sprite = ui_art::Flat(kMark, kMark.y / 2);
  mark.raycastTarget = false;
  AtRow(mark.object(), kMark, kInfoRowCentre, -kColumn);
  engine::UIImage& gift =
      IconImage(mark.object().ref(), "GrantedArrowIcon", art::IconKind::Gift, kIcon, colors::kInk);
  engine::RectOf(gift.object())->Anchor({0, 0.5f}, {kIcon, kIcon}, {kInset, 0});
  TextLook look;
  look.size = 30;
  look.color = colors::kInk;
  engine::UIText& label =
      Translated(context.texts, "MarketGift", mark.object().ref(), "GrantedArrowLabel", look);
  // The word keeps clear of the gift: it starts a gap after the icon.
  const float labelWidth = kMark.x - kInset - kIcon - kGap - kInset;
  engine::RectOf(label.object())->Anchor({1, 0.5f}, {labelWidth, 48}, {-kInset, 0});
  // This holds the whole pill, with the gift and the word on it, so switching it off hides all
  // three.
  shop.PriceArrIcon2 = mark.object().ref();
}

}  // namespace

void BuildCrossbowPage(PageContext& context, const Ref<engine::Object>& card,
                       ShopController& shop) {
  TextBook& book = context.texts;
  const auto shopRef = shop.ref<ShopController>();
  // The label that PreviewBackdrop returns is the small one in the card's corner. The glow is made
  // in the same call, before the picture below, and so lies behind it.
  shop.currCrossbowTXT = PreviewBackdrop(card, "Crossbow").ref<engine::UIText>();
  engine::UIImage& view = engine::CreateImage(card, "ViewCrossbow");
  view.preserveAspect = true;
  view.raycastTarget = false;
  AtRow(view.object(), {280, 280}, kPreviewCentre);
  shop.ViewCrossbow = view.ref<engine::UIImage>();

  BuildSpeedFigure(context, card, shop);
  engine::Button& detail =
      RowButton(book, "MarketCrossbowDetails", card, "ShowDetailCrossbowButton", kInfoButton,
                kInfoRowCentre, kColumn, art::ButtonColor::Blue);
  detail.onClick.AddListener(shopRef, &ShopController::ShowDetailCrossBow);
  // The shop gets the button's object rather than the button itself, which lets it show or hide
  // the whole thing, caption included.
  shop.ShowDetailCrossbowBTN = detail.object().ref();

  // Crossbows are granted: the price is what the crossbow is worth, struck through.
  engine::UIText& price = PriceLabel(card, "PriceCrossbow");
  CoinBeside(price, "PriceCrossbowCoin");
  engine::UIImage& strike =
      engine::CreateImage(price.object().ref(), "PriceCrossbowStrike", colors::kDanger);
  // A child of the price, so it hides with it and is drawn over the digits. Its length is fixed:
  // it runs from 6 left of the label's edge to 114 inside it, however many digits the price has.
  strike.sprite = ui_art::Flat({120, 7}, 3.5f);
  strike.raycastTarget = false;
  engine::RectOf(strike.object())->Anchor({0, 0.5f}, {120, 7}, {-6, 2});
  shop.PriceCrossbow = price.ref<engine::UIText>();

  engine::Button& take =
      ActionButton(book, "MarketFree", card, "BuyCrossbowButton", art::ButtonColor::Green);
  take.onClick.AddListener(shopRef, [](ShopController& s) { s.BuyCrossbow(); });
  shop.BuyCrossbowBTN = take.object().ref();
  engine::Button& use = ActionButton(book, "MarketCrossbowUse", card, "SelectCrossbowButton",
                                     art::ButtonColor::Orange);
  use.onClick.AddListener(shopRef, [](ShopController& s) { s.SetCrossbow(); });
  shop.SelectCrossbowBTN = use.object().ref();
  // The marker is built as a button only for its looks: it is not interactable and gets no
  // listener.
  shop.SelectedCrossbowBTN =
      InUseMarker(book, "MarketCrossbowInUse", card, "SelectedCrossbowButton").object().ref();

  // The last argument marks the list as crossbows. Every button of the row then counts as a
  // crossbow, whatever kind its entry carries.
  BuildItemRow(card, "Crossbow", shop.CrossBows, true);
}

// The arrow page follows the crossbow page step by step, with three differences: the picture is
// scaled instead of fitted to a box, a gift mark stands where the speed figure would be, and the
// price is not struck through. shop.Arrows must be filled beforehand for the same reason as
// shop.CrossBows.
void BuildArrowPage(PageContext& context, const Ref<engine::Object>& card, ShopController& shop) {
  TextBook& book = context.texts;
  const auto shopRef = shop.ref<ShopController>();
  shop.currArrowTXT = PreviewBackdrop(card, "Arrow").ref<engine::UIText>();
  engine::UIImage& view = engine::CreateImage(card, "ViewArrow");
  view.preserveAspect = true;
  view.raycastTarget = false;
  // Centred on its point, so that the shop's resizing and the scale keep it in place.
  engine::RectTransform& rect = *view.rectTransform();
  rect.anchorMin = rect.anchorMax = {0.5f, 0};
  rect.pivot = {0.5f, 0.5f};
  rect.SetAnchoredPosition({0, kPreviewCentre});
  // The scale works around the pivot set above, so the picture grows evenly to all sides: one 100
  // units wide is drawn 220 wide and keeps its centre.
  view.transform().localScale = {kArrowPreviewScale, kArrowPreviewScale};
  shop.ViewArrow = view.ref<engine::UIImage>();

  BuildGrantedMark(context, card, shop);
  engine::Button& detail = RowButton(book, "MarketArrowDetails", card, "ShowDetailArrowButton",
                                     kInfoButton, kInfoRowCentre, kColumn, art::ButtonColor::Blue);
  detail.onClick.AddListener(shopRef, &ShopController::ShowDetailArrow);
  shop.ShowDetailArrowBTN = detail.object().ref();

  engine::UIText& price = PriceLabel(card, "PriceArrow");
  shop.PriceArrow = price.ref<engine::UIText>();
  // The coin would hide with the price anyway. Its own reference lets the shop switch the coin
  // alone and leave the label's text standing.
  shop.PriceArrIcon = CoinBeside(price, "PriceArrowCoin").object().ref();

  engine::Button& take =
      ActionButton(book, "MarketGet", card, "GetForCoinsArrowButton", art::ButtonColor::Green);
  take.onClick.AddListener(shopRef, [](ShopController& s) { s.BuyArrow(); });
  shop.GetForCoinsArrowBTN = take.object().ref();
  engine::Button& use =
      ActionButton(book, "MarketArrowUse", card, "SelectArrowButton", art::ButtonColor::Orange);
  use.onClick.AddListener(shopRef, &ShopController::SetArrow);
  shop.SelectArrowBTN = use.object().ref();
  shop.SelectedArrowBTN =
      InUseMarker(book, "MarketArrowInUse", card, "SelectedArrowButton").object().ref();

  // With false here each arrow keeps its own kind, and the row can get the marks that tell granted
  // arrows from bought ones.
  BuildItemRow(card, "Arrow", shop.Arrows, false);
}

}  // namespace market
