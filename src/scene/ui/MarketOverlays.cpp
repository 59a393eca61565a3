// The market's item detail panel and the coin shortfall banner: a dim
// backdrop that takes every press and a card that eases in and out.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/BackKeyTarget.h"
#include "progress/DetailPanelController.h"
#include "progress/NotEnoughtCoinBanner.h"
#include "scene/ui/MarketBuild.h"
#include "ui/PopupMotion.h"

namespace market {

using namespace ui_kit;

namespace {

// The root spans the parent and takes the controller and the back key target; the panel is the
// card on which the content is built.
struct Overlay {
  Ref<engine::Object> root;
  Ref<engine::Object> panel;
};

// Children "Dim" and "Panel" as PopupMotion animates them; starts inactive.
Overlay MakeOverlay(const Ref<engine::Object>& parent, const std::string& name, Vec2 panelSize) {
  engine::RectTransform& root = engine::CreateRect(parent, name);
  root.Stretch();
  engine::UIImage& dim = engine::CreateImage(root.object().ref(), "Dim", colors::kDim);
  dim.rectTransform()->Stretch();
  dim.rectTransform()->fillsScreen = true;
  engine::UIImage& card = Card(root.object().ref(), "Panel", panelSize);
  PlaceCentered(card.object(), panelSize, {0, -20});
  PopupMotion::Attach(root.object(), colors::kDim);
  // Only the root is switched off. The callers go on adding their controller and content to it
  // while it is inactive.
  root.object().SetActive(false);
  return {root.object().ref(), card.object().ref()};
}

// Used for both the arrow and the crossbow icon, which therefore occupy the same spot on the card.
engine::UIImage& DetailIcon(const Ref<engine::Object>& panel, const std::string& name) {
  engine::UIImage& icon = engine::CreateImage(panel, name);
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  Place(icon.object(), {250, 250}, 36);
  return icon;
}

}  // namespace

// Builds the widgets and hands them to the controller, but leaves its two lists of details empty;
// BuildMarket fills those after this returns.
DetailPanelController& BuildDetailPanel(PageContext& context, const Ref<engine::Object>& page) {
  constexpr Vec2 kPanel{600, 780};
  const Overlay overlay = MakeOverlay(page, "DetailPanel", kPanel);
  auto& detail = overlay.root->AddComponent<DetailPanelController>();
  engine::UIImage& glow = engine::CreateImage(overlay.panel, "DetailGlow");
  glow.sprite = ui_art::Disc(270);
  glow.color = Color::Rgb(0xb9a8d4, 0.45f);
  glow.raycastTarget = false;
  // Shares its centre with the icons: 26 + 270 / 2 and 36 + 250 / 2 are both 161 below the card's
  // top. Moving or resizing one means adjusting the other.
  Place(glow.object(), {270, 270}, 26);
  detail.IconRnRArr = DetailIcon(overlay.panel, "DetailArrowIcon").ref<engine::UIImage>();
  detail.IconRnRCross = DetailIcon(overlay.panel, "DetailCrossbowIcon").ref<engine::UIImage>();

  TextLook name;
  name.size = 54;
  name.color = colors::kInk;
  engine::UIText& title = Label(overlay.panel, "DetailName", name);
  Place(title.object(), {kPanel.x - 60, 76}, 300);
  TextLook body;
  body.size = 32;
  body.color = colors::kInkSoft;
  body.wrap = true;
  engine::UIText& description = Label(overlay.panel, "DetailDescription", body);
  // The rows are fixed and do not follow the text's length: the name takes 300 to 376, the
  // description 390 to 640 and the button 656 to 756, which leaves 24 of the card's 780.
  Place(description.object(), {kPanel.x - 80, 250}, 390);
  detail.NameLBL = title.ref<engine::UIText>();
  detail.DescriptionLBL = description.ref<engine::UIText>();

  engine::Button& close = PillButton(context.texts, "DetailClose", overlay.panel,
                                     "DetailCloseButton", {300, 100}, art::ButtonColor::Grey);
  Place(close.object(), {300, 100}, 656);
  close.onClick.AddListener(detail.ref<DetailPanelController>(),
                            &DetailPanelController::CloseDetail);
  overlay.root->AddComponent<engine::BackKeyTarget>().button = close.ref<engine::Button>();
  // No Animator is added in this function; it picks up the one that earlier calls put on the root,
  // so this line has to stay after them.
  detail.animContainer = overlay.root->GetRef<engine::Animator>();
  return detail;
}

// The text for the missing coins gets no words here: the banner receives the label together with
// the translations. The returned row lets the caller add buttons without knowing the banner's
// layout.
BannerParts BuildBanner(PageContext& context, const Ref<engine::Object>& canvas,
                        std::vector<LangTextUIPrefs> texts) {
  constexpr Vec2 kPanel{580, 520};
  const Overlay overlay = MakeOverlay(canvas, "NotEnoughCoinsBanner", kPanel);
  auto& banner = overlay.root->AddComponent<NotEnoughtCoinBanner>();
  engine::UIImage& coin = IconImage(overlay.panel, "NotEnoughCoinsIcon", art::IconKind::Coin, 130);
  Place(coin.object(), {130, 130}, 34);
  TextLook heading;
  heading.size = 50;
  heading.color = colors::kInk;
  engine::UIText& title =
      Translated(context.texts, "BannerTitle", overlay.panel, "NotEnoughCoinsTitle", heading);
  Place(title.object(), {kPanel.x - 60, 70}, 178);
  TextLook body;
  body.size = 36;
  body.color = colors::kInkSoft;
  body.wrap = true;
  engine::UIText& missing = Label(overlay.panel, "NotEnoughCoinsText", body);
  // From the top, the icon ends at 164, the heading takes 178 to 248, this text 254 to 364 and the
  // buttons 388 to 488 of the card's 520.
  Place(missing.object(), {kPanel.x - 70, 110}, 254);

  // The row is 520 wide and its centred close button 280, so 120 stays free on each side; a wider
  // neighbour needs the close button moved.
  engine::RectTransform& buttons = engine::CreateRect(overlay.panel, "BannerButtons");
  Place(buttons.object(), {kPanel.x - 60, 100}, 388);
  engine::Button& close = PillButton(context.texts, "BannerClose", buttons.object().ref(),
                                     "BannerCloseButton", {280, 100}, art::ButtonColor::Green);
  PlaceCentered(close.object(), {280, 100});
  close.onClick.AddListener(banner.ref<NotEnoughtCoinBanner>(), &NotEnoughtCoinBanner::Close);
  overlay.root->AddComponent<engine::BackKeyTarget>().button = close.ref<engine::Button>();

  banner.nameTF = missing.ref<engine::UIText>();
  banner.Container = overlay.root->GetRef<engine::Animator>();
  // The parameter is this function's own copy, so moving from it does not touch the list that
  // BuildMarket passed.
  banner.langs = std::move(texts);
  return {banner, buttons.object().ref()};
}

}  // namespace market
