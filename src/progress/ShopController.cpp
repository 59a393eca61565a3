#include "progress/ShopController.h"

void ShopController::InitPurchase() {
  for (auto& arrow : Arrows) arrow.InitStats();
  for (auto& crossbow : CrossBows) crossbow.InitStats();
}
