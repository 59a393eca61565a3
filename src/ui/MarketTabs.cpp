/*
 * Switches the market between two pages. Show activates one page and deactivates the other, gives
 * their tabs the matching sprites, and then has the shop refresh what is now visible. The Page
 * values double as indexes into both arrays.
 */
#include "ui/MarketTabs.h"

#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/ui/UIImage.h"
#include "progress/ShopController.h"

void MarketTabs::Show(Page page) {
  shown = page;
  for (int i = 0; i < 2; ++i) {
    if (auto shownPage = pages[i]) shownPage->SetActive(i == page);
    if (auto tab = tabs[i]) tab->sprite = i == page ? chosenLook : otherLook;
  }
  // Without a shop the pages still switch; only the refresh is skipped.
  ShopController* shop = SingletonObj<ShopController>::Instance();
  if (!shop) return;
  if (page == Arrows) {
    shop->UpdateArrow();
  } else if (!shop->inGame) {
    // While an in-game offer is pending, refreshing the crossbows would end it.
    shop->UpdateCrossBow();
  }
}

const engine::OperationTable& MarketTabs::Operations() const {
  static const engine::OperationTable table = engine::OperationTable::Of<MarketTabs>(
      {{"ShowCrossbows", engine::Op(&MarketTabs::ShowCrossbows)},
       {"ShowArrows", engine::Op(&MarketTabs::ShowArrows)}},
      &Component::Operations());
  return table;
}
