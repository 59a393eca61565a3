/*
 * Paints one button of the market's list and passes its press on. The shop writes indexElement and
 * calls the tint methods while refreshing; SelectItem sends the index and kind back through
 * ChangeSelection, whose refresh repaints the buttons. An image that is not set is skipped.
 */
#include "progress/ShopBTNElem.h"

#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/ui/UIImage.h"
#include "progress/ShopController.h"

namespace {
void Tint(const engine::Ref<engine::UIImage>& image, engine::Color color) {
  if (auto shown = image) shown->color = color;
}
}  // namespace

void ShopBTNElem::SetStateElement(int state) {
  // Anything but 0 counts as unlocked.
  Tint(PurchaseImage, state != 0 ? Purchased : NotPurchased);
}

void ShopBTNElem::StartIndicate() {
  Tint(SelectionImage, Selected);
}

void ShopBTNElem::StopIndicate() {
  Tint(SelectionImage, NotSelected);
}

void ShopBTNElem::StartIndicateCurrent() {
  Tint(UseImage, Used);
}

void ShopBTNElem::StopIndicateCurrent() {
  Tint(UseImage, UnUsed);
}

void ShopBTNElem::SelectItem() {
  if (ShopController* shop = SingletonObj<ShopController>::Instance()) {
    shop->ChangeSelection(indexElement, purchase);
  }
}

// Run from Awake, and also offered by name through the table below.
void ShopBTNElem::getGo() {
  thisObj = object().ref();
}

const engine::OperationTable& ShopBTNElem::Operations() const {
  static const engine::OperationTable table =
      engine::OperationTable::Of<ShopBTNElem>({{"SelectItem", engine::Op(&ShopBTNElem::SelectItem)},
                                               {"getGo", engine::Op(&ShopBTNElem::getGo)}},
                                              &Component::Operations());
  return table;
}
