#pragma once
// A button of the market's item list: three tinted layers tell whether its
// element is unlocked, selected and in use; pressing it selects the element.
#include "common/PurchaseType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class UIImage;
}

class ShopBTNElem : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ShopBTNElem";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Color Purchased{1, 1, 1, 1}, NotPurchased{0.3f, 0.3f, 0.35f, 1};
  engine::Color Selected{1, 0.8f, 0.25f, 1}, NotSelected{1, 1, 1, 0};
  engine::Color Used{0.27f, 0.76f, 0.35f, 1}, UnUsed{1, 1, 1, 0};
  engine::Ref<engine::UIImage> PurchaseImage, SelectionImage, UseImage;
  int indexElement = 0;  // written by the shop on every refresh
  PurchaseType purchase = PurchaseType::Arrow;
  engine::Ref<engine::Object> thisObj;

  void Awake() override { getGo(); }

  void SetStateElement(int state);
  void StartIndicate();
  void StopIndicate();
  void StartIndicateCurrent();
  void StopIndicateCurrent();
  // The button's press: the shop selects this element.
  void SelectItem();
  void getGo();

  const engine::OperationTable& Operations() const override;
};
