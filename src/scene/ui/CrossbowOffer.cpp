/*
 * Builds the whole offer once, hidden, and hands it to the game as PopUpRand. The popup's root
 * carries the motion, the DetailPanelController and the PopUpShopRandom together, so the detail
 * panel's animator is the popup's own. The card holds two alternative contents, one with a
 * crossbow and one for when none is left, which PopUpShopRandom gets as withOffer and
 * withoutOffer. The close button belongs to both and only its label changes.
 */
#include "scene/ui/CrossbowOffer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/GameController.h"
#include "progress/DetailPanelController.h"
#include "progress/PopUpShopRandom.h"
#include "scene/ui/UiKit.h"
#include "ui/LabelSizeGroup.h"
#include "ui/PopupMotion.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

namespace {

// The card's height is nearly used up: the close button ends at 832 + 100 = 932, so a taller part
// above it needs a taller card.
constexpr Vec2 kPanel{600, 940};

// The crossbow's picture, name and description, laid out like the market's detail panel.
void BuildDetail(DetailPanelController& detail, const Ref<engine::Object>& panel) {
  // The glow comes before the icon to be drawn behind it, and shares its centre: 136 + 145 and 151
  // + 130 are both 281.
  engine::UIImage& glow = engine::CreateImage(panel, "OfferGlow");
  glow.sprite = ui_art::Disc(290);
  glow.color = Color::Rgb(0xffc83d, 0.35f);
  glow.raycastTarget = false;
  Place(glow.object(), {290, 290}, 136);
  engine::UIImage& icon = engine::CreateImage(panel, "OfferCrossbowIcon");
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  Place(icon.object(), {260, 260}, 151);
  // The image has no sprite yet; the detail controller gets it here, as it gets the two empty
  // texts below.
  detail.IconRnRCross = icon.ref<engine::UIImage>();

  TextLook name;
  name.size = 54;
  name.color = colors::kInk;
  engine::UIText& title = Label(panel, "OfferCrossbowName", name);
  Place(title.object(), {kPanel.x - 60, 72}, 442);
  TextLook body;
  body.size = 32;
  body.color = colors::kInkSoft;
  body.wrap = true;
  engine::UIText& description = Label(panel, "OfferCrossbowDescription", body);
  Place(description.object(), {kPanel.x - 80, 150}, 528);
  detail.NameLBL = title.ref<engine::UIText>();
  detail.DescriptionLBL = description.ref<engine::UIText>();
}

// With every crossbow owned the popup says so instead, under a trophy.
Ref<engine::Object> BuildNothingLeft(PageContext& context, const Ref<engine::Object>& panel) {
  // A holder of its own, stretched over the card, lets trophy and text be switched with one
  // SetActive.
  engine::RectTransform& holder = engine::CreateRect(panel, "OfferNone");
  holder.Stretch();
  const Ref<engine::Object> none = holder.object().ref();
  Place(IconImage(none, "OfferNoneTrophy", art::IconKind::Trophy, 240, colors::kGold).object(),
        {240, 240}, 150);
  TextLook look;
  look.size = 56;
  look.color = colors::kInk;
  look.wrap = true;
  Place(Translated(context.texts, "OfferNone", none, "OfferNoneText", look).object(),
        {kPanel.x - 80, 200}, 460);
  return none;
}

}  // namespace

void BuildCrossbowOffer(PageContext& context, const market::MarketParts& market) {
  engine::RectTransform& root = engine::CreateRect(context.parts.popupCanvas, "CrossbowOfferPopup");
  root.Stretch();
  const Ref<engine::Object> popup = root.object().ref();
  engine::UIImage& dim = engine::CreateImage(popup, "Dim", colors::kDim);
  dim.rectTransform()->Stretch();
  dim.rectTransform()->fillsScreen = true;
  engine::UIImage& card = Card(popup, "Panel", kPanel);
  PlaceCentered(card.object(), kPanel, {0, -20});
  const Ref<engine::Object> panel = card.object().ref();
  // "Out" ends by deactivating the popup, which lets play go on.
  PopupMotion::Attach(root.object(), colors::kDim);
  // Holds what goes away when nothing is left to offer: title, picture, texts and take button. The
  // close button hangs on the card itself and so stays.
  engine::RectTransform& content = engine::CreateRect(panel, "OfferContent");
  content.Stretch();
  const Ref<engine::Object> offered = content.object().ref();

  TextLook heading;
  heading.size = 60;
  heading.color = colors::kInk;
  Place(Translated(context.texts, "OfferTitle", offered, "OfferTitle", heading).object(),
        {kPanel.x - 60, 80}, 44);
  // The detail panel is the popup itself, so that its "Out" closes the whole offer.
  auto& detail = root.object().AddComponent<DetailPanelController>();
  BuildDetail(detail, offered);
  // The market's detail panel must have its list before this runs; without that panel the offer's
  // list stays as it was created.
  if (auto shown = market.detail) detail.DetailListCrossbow = shown->DetailListCrossbow;
  detail.animContainer = root.object().GetRef<engine::Animator>();

  auto& offer = root.object().AddComponent<PopUpShopRandom>();
  offer.detPanel = detail.ref<DetailPanelController>();
  const auto offerRef = offer.ref<PopUpShopRandom>();
  engine::Button& take = PillButton(context.texts, "OfferTake", offered, "OfferTakeButton",
                                    {400, 116}, art::ButtonColor::Green);
  Place(take.object(), {400, 116}, 700);
  // The purchase is added before the closing, so that it is handled while the offer is still up.
  take.onClick.AddListener(offerRef, &PopUpShopRandom::onBuyPressBtn);
  take.onClick.AddListener(offerRef, &PopUpShopRandom::ClosePopUp);
  constexpr Vec2 kClose{400, 100};
  engine::Button& close = PillButton(context.texts, "OfferClose", panel, "OfferCloseButton", kClose,
                                     art::ButtonColor::Grey);
  Place(close.object(), kClose, 832);
  close.onClick.AddListener(offerRef, &PopUpShopRandom::ClosePopUp);
  close.onClick.AddListener(context.links.game, &GameController::ClosePopupCrossbow);

  // With nothing to turn down, the close button agrees instead.
  const Ref<engine::Object> notNow =
      close.object().GetComponentInChildren<engine::UIText>()->object().ref();
  const Ref<engine::Object> nothingLeft = BuildNothingLeft(context, panel);
  engine::UIText& agree =
      PillLabel(context.texts, "OfferOk", close, "OfferCloseButtonOkLabel", kClose);
  LabelSizeGroup::Join({&take, &close}).Add(agree);
  offer.withOffer = {offered, notNow};
  offer.withoutOffer = {nothingLeft, agree.object().ref()};
  // The popup starts in its usual state, with a crossbow to offer; the other content stays hidden
  // until it is needed.
  for (const auto& part : offer.withoutOffer) part->SetActive(false);

  root.object().SetActive(false);
  // The reference is set although the popup is inactive, since the game needs it to show the popup
  // later.
  if (auto game = context.links.game) game->PopUpRand = offerRef;
}
