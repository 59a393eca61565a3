#pragma once
// The panel with an item's picture, name and description in the player's
// language. It opens by activating its animated container and closes with
// the container's "Out".
#include <vector>

#include "common/PurchaseType.h"
#include "engine/core/Component.h"
#include "progress/Detail.h"

namespace engine {
class Animator;
class UIImage;
class UIText;
}  // namespace engine

class DetailPanelController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DetailPanelController";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<Detail> DetailListArrow;     // indexed like the shop's Arrows
  std::vector<Detail> DetailListCrossbow;  // indexed like the shop's CrossBows
  engine::Ref<engine::UIText> NameLBL, DescriptionLBL;
  engine::Ref<engine::UIImage> IconRnRArr, IconRnRCross;
  engine::Ref<engine::Animator> animContainer;
  engine::Ref<engine::Object> BuyArrBTN, BuyCrossBTN;  // on the panel; the scene wires them

  // For kind Arrow only opens the panel, with what it showed last.
  void ShowDetail(int ind, PurchaseType type);
  void CloseDetail();

  const engine::OperationTable& Operations() const override;
};
