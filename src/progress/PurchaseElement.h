#pragma once
// One entry of a shop catalogue and its stored unlock state.
#include <memory>
#include <string>

#include "common/PurchaseType.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class ShopBTNElem;

struct PurchaseElement {
  std::string PlayerPrefId;
  int StatePurchase = 0;  // 0 locked, 1 unlocked; the scene's value is the first state
  float CoinPrica = 200;
  std::shared_ptr<const engine::Sprite> spritePurchase;
  // The element's button in the market's list; its `purchase` is the kind the shop goes by.
  engine::Ref<ShopBTNElem> preference;
  // The catalogue's kind, handed to the list button when the market is built.
  PurchaseType kind = PurchaseType::Arrow;

  // The kind of the list button, or the catalogue's while there is no button.
  PurchaseType Kind() const;
  // Loads the stored state, or stores the first one.
  void InitStats();
  // Whether the player owns it, by the stored state (or the first one while
  // nothing is stored), before or after InitStats.
  bool Unlocked() const;
  // Unlocks and stores.
  void BuyElement();
};
