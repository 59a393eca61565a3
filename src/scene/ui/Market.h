#pragma once
// The market's content, built into the MARKET page that the interface makes
// (its title, background and back button stay as they are): a tab for each
// catalogue, the selected item's preview with its buttons, a scrolling row
// of the catalogue's items, the item detail panel, and the banner that tells
// how many coins are missing (on the popup canvas, so that the second chance
// can show it over its popup too). It wires the shop found through its
// singleton, which must already carry its catalogue.
//
// Call it inside the scene's build scope after every page and popup is
// built: its texts are the last records of the language table.
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
struct PageContext;
class ShopController;
class DetailPanelController;
class NotEnoughtCoinBanner;

namespace market {

struct MarketParts {
  engine::Ref<ShopController> shop;
  engine::Ref<DetailPanelController> detail;
  engine::Ref<NotEnoughtCoinBanner> banner;
  // The banner's row of buttons, where a way to more coins can go beside its close button.
  engine::Ref<engine::Object> bannerButtons;
};

MarketParts BuildMarket(PageContext& context);

}  // namespace market
