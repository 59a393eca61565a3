// The market's shared pieces: the page card, the preview's backdrop, row
// buttons and price labels, and the scrolling row of list buttons.
//
// The row keeps the layout a snap scroller expects: the panels are children
// of the scroll view's content, panel 0 at local x 0 and each next one a
// panel width plus the gap further right, so that the content's anchored x
// of minus a panel's local x brings that panel to the middle of the view.
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "progress/ShopBTNElem.h"
#include "scene/ui/MarketBuild.h"

namespace market {

using namespace ui_kit;

namespace {

constexpr Vec2 kRowSize{640, 145};
// The scrolling view between the step buttons.
constexpr float kViewWidth = kRowSize.x - 2 * (kStepButton + 2 * kStepButtonMargin);
// An item and its gap make one step of 124 + 14 = 138. Panel positions, the content's width and
// the scroller's gap all rest on these two constants.
constexpr float kItemSize = 124;
constexpr float kItemGap = 14;
constexpr Color kItemBack = Color::Rgb(0x2d2350);
constexpr Color kRowBack = Color::Rgb(0x140e26, 0.45f);

// One panel of the row with its list button.
ShopBTNElem& BuildItem(const Ref<engine::Object>& content, const std::string& prefix, int index,
                       float anchorX, const PurchaseElement& element) {
  const std::string id = std::to_string(index);
  engine::RectTransform& panel = engine::CreateRect(content, prefix + "Panel" + id);
  // Each panel hangs from the same anchor point, the middle of the view while the content is
  // unscrolled. Only the offset differs: panel 0 at 0, panel 1 at 138, panel 2 at 276.
  panel.anchorMin = panel.anchorMax = {anchorX, 0.5f};
  panel.sizeDelta = {kItemSize, kItemSize};
  panel.SetAnchoredPosition({index * (kItemSize + kItemGap), 0});
  const Ref<engine::Object> holder = panel.object().ref();
  const std::string name = prefix + "Item" + id;

  // The frame fills the panel and lies under a back that is 10 smaller, so just a rim 5 wide
  // shows. Colouring the frame is what draws the selection ring.
  engine::UIImage& frame = engine::CreateImage(holder, name + "Frame");
  frame.sprite = ui_art::Flat({kItemSize, kItemSize}, 26);
  frame.raycastTarget = false;
  frame.rectTransform()->Stretch();

  const float inner = kItemSize - 10;
  engine::UIImage& back = engine::CreateImage(holder, name, kItemBack);
  back.sprite = ui_art::Flat({inner, inner}, 22);
  PlaceCentered(back.object(), {inner, inner});
  engine::UIImage& picture = engine::CreateImage(back.object().ref(), name + "Picture");
  picture.sprite = element.spritePurchase;
  picture.preserveAspect = true;
  // A picture that took presses would cover the button on the back behind it.
  picture.raycastTarget = false;
  PlaceCentered(picture.object(), {inner - 8, inner - 8});
  engine::UIImage& inUse = IconImage(back.object().ref(), name + "InUse", art::IconKind::Check, 38);
  engine::RectOf(inUse.object())->Anchor({1, 1}, {38, 38}, {-2, -2});

  engine::Button& button = back.object().AddComponent<engine::Button>();
  button.targetGraphic = back.ref<engine::Graphic>();
  ShopBTNElem& item = back.object().AddComponent<ShopBTNElem>();
  // White leaves the picture's own colours as they are, while the dark tint turns it into a
  // silhouette. For the check mark, alpha 0 hides it without switching its object off.
  item.Purchased = Color::Rgb(0xffffff);
  item.NotPurchased = Color::Rgb(0x3a3252);  // a locked item is a dark silhouette
  item.Selected = colors::kGold;
  item.NotSelected = Color::Rgb(0xffffff, 0.08f);
  item.Used = colors::kSwitchOn;
  item.UnUsed = Color::Rgb(0xffffff, 0);
  item.PurchaseImage = picture.ref<engine::UIImage>();
  item.SelectionImage = frame.ref<engine::UIImage>();
  item.UseImage = inUse.ref<engine::UIImage>();
  // The index is the entry's place in the list and also the panel's place in the row. The two must
  // stay the same for a press to select the right item.
  item.indexElement = index;
  button.onClick.AddListener(item.ref<ShopBTNElem>(), &ShopBTNElem::SelectItem);
  return item;
}

// Decides what a button sells. The crossbow list overrules the entry's kind. In the arrow list an
// entry that calls itself a crossbow is logged and treated as a plain Arrow, and other kinds such
// as PaydArrow pass through. The entry itself is not changed.
PurchaseType ListKind(const PurchaseElement& element, bool crossbows) {
  if (crossbows) return PurchaseType::Crossbow;
  if (element.kind == PurchaseType::Crossbow) {
    engine::Log::Warning("Market: arrow " + element.PlayerPrefId + " says it is a crossbow");
    return PurchaseType::Arrow;
  }
  return element.kind;
}

}  // namespace

// Places by the middle of a row instead of by the top edge, so pieces of different heights line
// up. With centreY 500, a button 96 high gets its top at 452 and a pill 64 high at 468. dx counts
// from the card's middle.
void AtRow(engine::Object& object, Vec2 size, float centreY, float dx) {
  engine::RectOf(object)->Anchor({0.5f, 0}, size, {dx, centreY - size.y / 2});
}

// The card starts inactive, so a page stays unseen until something activates it, as
// MarketTabs::Show does with its pages.
Ref<engine::Object> MakePageCard(const Ref<engine::Object>& parent, const std::string& name) {
  engine::UIImage& card = Card(parent, name, kCardSize, Color::Rgb(0x241a40, 0.92f));
  card.raycastTarget = false;
  Place(card.object(), kCardSize, kCardTop);
  card.object().SetActive(false);
  return card.object().ref();
}

// Makes the glow behind the preview and returns the position label in the card's top right corner.
// Call it before creating the preview picture, or the glow is drawn over the picture.
engine::UIText& PreviewBackdrop(const Ref<engine::Object>& card, const std::string& prefix) {
  engine::UIImage& glow = engine::CreateImage(card, prefix + "PreviewGlow", colors::kGold);
  glow.sprite = ui_art::Disc(300);
  glow.color = Color::Rgb(0x8e6bd8, 0.35f);
  glow.raycastTarget = false;
  AtRow(glow.object(), {300, 300}, kPreviewCentre);
  TextLook look;
  look.size = 34;
  look.color = Color::Rgb(0xd9cdf5);
  look.align = engine::TextAlign::MiddleRight;
  engine::UIText& position = Label(card, prefix + "Position", look);
  engine::RectOf(position.object())->Anchor({1, 0}, {130, 50}, {-28, 22});
  return position;
}

engine::Button& RowButton(TextBook& book, const std::string& key, const Ref<engine::Object>& card,
                          const std::string& name, Vec2 size, float centreY, float dx,
                          art::ButtonColor color) {
  engine::Button& button = PillButton(book, key, card, name, size, color);
  AtRow(button.object(), size, centreY, dx);
  return button;
}

engine::Button& InUseMarker(TextBook& book, const std::string& key, const Ref<engine::Object>& card,
                            const std::string& name) {
  engine::Button& marker = RowButton(book, key, card, name, {300, 96}, kActionRowCentre, kColumn,
                                     art::ButtonColor::Grey);
  // A button that is not interactable takes its disabled tint; white leaves the grey art at full
  // strength.
  marker.colors.disabled = Color::Rgb(0xffffff);  // a solid marker, not a faded button
  marker.SetInteractable(false);
  return marker;
}

engine::UIText& PriceLabel(const Ref<engine::Object>& card, const std::string& name) {
  TextLook look;
  look.size = 54;
  look.color = colors::kGold;
  look.outline = true;
  look.align = engine::TextAlign::MiddleLeft;
  engine::UIText& price = Label(card, name, look);
  // The shift of 40 makes room for the coin that CoinBeside hangs on the left. Measured from the
  // column's centre, the coin begins at 40 - 95 - 66 = -121 and the label ends at 135, so the pair
  // looks roughly centred.
  AtRow(price.object(), {190, 76}, kActionRowCentre, -kColumn + 40);
  return price;
}

// Builds the row from back to front: the strip, the scroll view on it, a panel for each entry, and
// last the snap scroller, which needs the finished panels. The list is changed on the way, as each
// entry gets a link to its button.
void BuildItemRow(const Ref<engine::Object>& card, const std::string& prefix,
                  std::vector<PurchaseElement>& list, bool crossbows) {
  engine::UIImage& back = engine::CreateImage(card, prefix + "RowBack", kRowBack);
  back.sprite = ui_art::Flat(kRowSize, 28);
  back.raycastTarget = false;
  Place(back.object(), kRowSize, kItemRowTop);
  engine::ScrollRect& row = engine::CreateScrollView(card, prefix + "Row", true, false);
  Place(row.object(), {kViewWidth, kRowSize.y}, kItemRowTop);
  auto content = row.content;
  // Room for the first and the last panel to stand in the middle of the view.
  const float step = kItemSize + kItemGap;
  // One item gives exactly the view's width, and each further one adds 138. Three items make the
  // content 276 wider than the view, which is also panel 2's offset, so the scroll ends with the
  // last panel in the middle.
  const float width = kViewWidth - kItemSize - kItemGap + step * static_cast<float>(list.size());
  content->sizeDelta = {width, 0};
  // Anchors are fractions of the content's width, so half the view is divided by that width. The
  // first panel then stands in the middle of the view however long the list is.
  const float anchorX = kViewWidth / 2 / width;
  std::vector<Ref<engine::Object>> panels;
  for (size_t i = 0; i < list.size(); ++i) {
    ShopBTNElem& item =
        BuildItem(content->object().ref(), prefix, static_cast<int>(i), anchorX, list[i]);
    item.purchase = ListKind(list[i], crossbows);
    list[i].preference = item.ref<ShopBTNElem>();
    // The item sits on the inner image, so its parent is the panel. The scroller needs the panel,
    // because the panel's local x is what differs along the row.
    panels.push_back(item.object().transform().parent());
  }
  AddSnapScroller(card, prefix, row, panels, list, crossbows,
                  {kItemRowTop, kRowSize.x, kRowSize.y, kItemGap});
}

}  // namespace market
