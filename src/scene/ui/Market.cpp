/*
 * Fills the market page that already exists and wires the shop to what is built there. BuildMarket
 * finds the page and the shop, gives the shop's items their pictures, then builds the balance, the
 * two tabs with their pages, the detail panel and the banner. The pictures have to come early,
 * because AttachIcons later copies them from the shop's lists into the detail panel's entries. The
 * references to the panel and the banner end up both in the shop and in the returned MarketParts.
 */
#include "scene/ui/Market.h"

#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "progress/DetailPanelController.h"
#include "progress/NotEnoughtCoinBanner.h"
#include "progress/ShopController.h"
#include "scene/art/GameArt.h"
#include "scene/ui/MarketBuild.h"
#include "scene/ui/MarketCatalogue.h"
#include "ui/LiveNumberText.h"
#include "ui/MarketTabs.h"
#include "ui/UIController.h"

namespace market {

using namespace ui_kit;

namespace {

constexpr Vec2 kTabSize{300, 86};

// Takes the first screen of the market type, skipping null entries; the result is empty when there
// is none, which BuildMarket checks.
Ref<engine::Object> MarketPage(const PageContext& context) {
  for (const auto& screen : context.ui->allScreens) {
    if (screen && screen->screenType == ScreenBase::ScreenType::MARKET)
      return screen->object().ref();
  }
  return {};
}

// The data check matched the catalogue to the art before the game started;
// an item beyond it shows no picture rather than another item's.
template <size_t N>
void GivePictures(std::vector<PurchaseElement>& list, const std::array<art::SpritePtr, N>& art) {
  for (size_t i = 0; i < list.size(); ++i) {
    // With 12 items and 10 pictures, items 0 to 9 get theirs, while 10 and 11 each log a warning
    // and keep the sprite they had.
    if (i < N) {
      list[i].spritePurchase = art[i];
    } else {
      engine::Log::Warning("Market: " + list[i].PlayerPrefId + " has no picture");
    }
  }
}

// The detail panel shows each item's shop picture; the texts come one per item.
void AttachIcons(std::vector<Detail>& details, const std::vector<PurchaseElement>& list,
                 const std::string& what) {
  if (details.size() != list.size()) {
    engine::Log::Warning("Market: the catalogue has " + std::to_string(list.size()) + " " + what +
                         " but texts for " + std::to_string(details.size()));
    // The loop below reads both lists with one index, so they must be equally long. With 12 items
    // and 10 texts, two default entries are added at the end; with 14 texts, the last two are
    // dropped.
    details.resize(list.size());
  }
  for (size_t i = 0; i < list.size(); ++i) details[i].Icon = list[i].spritePurchase;
}

void BuildBalance(PageContext& context, const Ref<engine::Object>& page) {
  engine::UIImage& pill = engine::CreateImage(page, "MarketCoinBalance", colors::kTopBar);
  pill.sprite = ui_art::Flat({200, 64}, 32);
  pill.raycastTarget = false;
  engine::RectOf(pill.object())->Anchor({1, 0}, {200, 64}, {-24, 30});
  engine::UIImage& coin =
      IconImage(pill.object().ref(), "MarketCoinBalanceIcon", art::IconKind::Coin, 54);
  engine::RectOf(coin.object())->Anchor({0, 0.5f}, {54, 54}, {6, 0});
  TextLook look;
  look.size = 36;
  look.shadow = true;
  engine::UIText& amount = Label(pill.object().ref(), "MarketCoinAmount", look);
  // The coin icon ends at 6 + 54 = 60 from the pill's left edge, so an inset of 66 keeps the
  // number 6 clear of it.
  amount.rectTransform()->Stretch(66, 6, 16, 6);
  auto& live = pill.object().AddComponent<LiveNumberText>();
  live.stats = context.links.stats;
  live.target = amount.ref<engine::UIText>();
  live.rolls = true;
}

MarketTabs& BuildTabs(PageContext& context, const Ref<engine::Object>& page) {
  auto& tabs = page->AddComponent<MarketTabs>();
  tabs.chosenLook = art::PillButton(kTabSize.x, kTabSize.y, art::ButtonColor::Orange);
  tabs.otherLook = art::PillButton(kTabSize.x, kTabSize.y, art::ButtonColor::Grey);
  const char* const keys[] = {"MarketTabCrossbows", "MarketTabArrows"};
  const char* const names[] = {"CrossbowsTabButton", "ArrowsTabButton"};
  // Parallel to keys and names: entry i of all three arrays belongs to the same tab, so a
  // reordering has to be made in each of them.
  void (MarketTabs::*const shows[])() = {&MarketTabs::ShowCrossbows, &MarketTabs::ShowArrows};
  for (int i = 0; i < 2; ++i) {
    engine::Button& tab =
        PillButton(context.texts, keys[i], page, names[i], kTabSize, art::ButtonColor::Grey);
    // The buttons are 300 wide with their centres 165 off the middle, so each starts 15 from it
    // and the gap between them is 30.
    Place(tab.object(), kTabSize, 222, i == 0 ? -165.0f : 165.0f);
    tabs.tabs[i] = tab.object().GetRef<engine::UIImage>();
    tab.onClick.AddListener(tabs.ref<MarketTabs>(), shows[i]);
  }
  return tabs;
}

}  // namespace

MarketParts BuildMarket(PageContext& context) {
  MarketParts parts;
  const Ref<engine::Object> page = MarketPage(context);
  ShopController* shop = SingletonObj<ShopController>::Instance();
  // Leaves before anything is built or changed, so the caller gets four empty references and must
  // check them before use.
  if (!page || !shop) {
    engine::Log::Error("Market: no market page or no shop; the market stays empty");
    return parts;
  }
  const art::GameArt& art = art::GameArt::Shared();
  GivePictures(shop->CrossBows, art.crossbowPreviews);
  GivePictures(shop->Arrows, art.arrowPreviews);

  BuildBalance(context, page);
  MarketTabs& tabs = BuildTabs(context, page);
  tabs.pages[MarketTabs::Crossbows] = MakePageCard(page, "CrossbowPage");
  BuildCrossbowPage(context, tabs.pages[MarketTabs::Crossbows], *shop);
  tabs.pages[MarketTabs::Arrows] = MakePageCard(page, "ArrowPage");
  BuildArrowPage(context, tabs.pages[MarketTabs::Arrows], *shop);

  CatalogueTexts texts = LoadCatalogueTexts();
  DetailPanelController& detail = BuildDetailPanel(context, page);
  // Only the two item lists are moved out; texts.notEnoughCoins stays intact for BuildBanner
  // below.
  detail.DetailListCrossbow = std::move(texts.crossbows);
  detail.DetailListArrow = std::move(texts.arrows);
  AttachIcons(detail.DetailListCrossbow, shop->CrossBows, "crossbows");
  AttachIcons(detail.DetailListArrow, shop->Arrows, "arrows");
  BannerParts banner = BuildBanner(context, context.parts.popupCanvas, texts.notEnoughCoins);

  shop->dtk = detail.ref<DetailPanelController>();
  shop->banner = banner.banner.ref<NotEnoughtCoinBanner>();
  parts.shop = shop->ref<ShopController>();
  parts.detail = shop->dtk;
  parts.banner = shop->banner;
  parts.bannerButtons = banner.buttons;
  return parts;
}

}  // namespace market
