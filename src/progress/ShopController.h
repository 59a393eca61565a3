#pragma once
// The market: the crossbow and arrow catalogues with their unlock states, and
// the launch speed each crossbow gives its arrows.
#include <vector>

#include "engine/core/Component.h"
#include "progress/PurchaseElement.h"

class ShopController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ShopController";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<PurchaseElement> CrossBows;
  std::vector<PurchaseElement> Arrows;
  std::vector<int> CrossbowsSpeed;
  std::vector<int> CrossbowsSpeedInShop;
  bool inGame = false;

  void Awake() override { InitPurchase(); }
  void InitPurchase();
};
