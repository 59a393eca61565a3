/*
 * Keeps an element's unlock state in the preferences store under its own PlayerPrefId, with
 * StatePurchase as the copy in memory and as the first value while the key is missing.
 */
#include "progress/PurchaseElement.h"

#include "engine/platform/Platform.h"
#include "progress/ShopBTNElem.h"

PurchaseType PurchaseElement::Kind() const {
  if (auto button = preference) return button->purchase;
  return kind;
}

void PurchaseElement::InitStats() {
  auto& store = engine::Platform::prefs();
  if (!store.HasKey(PlayerPrefId)) {
    store.SetInt(PlayerPrefId, StatePurchase);
    store.Save();
  } else {
    StatePurchase = store.GetInt(PlayerPrefId);
  }
}

bool PurchaseElement::Unlocked() const {
  const auto& store = engine::Platform::prefs();
  return (store.HasKey(PlayerPrefId) ? store.GetInt(PlayerPrefId) : StatePurchase) != 0;
}

void PurchaseElement::BuyElement() {
  // Set along with the key, so readers of StatePurchase agree with the store without another
  // InitStats.
  StatePurchase = 1;
  auto& store = engine::Platform::prefs();
  store.SetInt(PlayerPrefId, 1);
  store.Save();
}
