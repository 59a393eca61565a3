#pragma once
// One entry of a shop catalogue and its stored unlock state.
#include <memory>
#include <string>

#include "common/PurchaseType.h"
#include "engine/render/Sprite.h"

struct PurchaseElement {
  std::string PlayerPrefId;
  int StatePurchase = 0;  // 0 locked, 1 unlocked; the scene's value is the first state
  float CoinPrica = 200;
  std::shared_ptr<const engine::Sprite> spritePurchase;
  PurchaseType kind = PurchaseType::Arrow;

  // Loads the stored state, or stores the first one.
  void InitStats();
  // Unlocks and stores.
  void BuyElement();
};
