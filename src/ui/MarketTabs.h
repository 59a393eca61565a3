#pragma once
// The market's two pages, crossbows and arrows, one shown at a time. Each
// time the market appears or a tab is chosen, the shown page is refreshed
// from the shop, so its buttons match the coins and the items of the moment.
#include <array>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class UIImage;
}

class MarketTabs : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MarketTabs";
  std::string_view TypeName() const override { return kTypeName; }

  enum Page { Crossbows = 0, Arrows = 1 };

  std::array<engine::Ref<engine::Object>, 2> pages;
  std::array<engine::Ref<engine::UIImage>, 2> tabs;
  engine::SpritePtr chosenLook, otherLook;
  Page shown = Crossbows;

  void OnEnable() override { Show(shown); }
  void ShowCrossbows() { Show(Crossbows); }
  void ShowArrows() { Show(Arrows); }
  void Show(Page page);

  const engine::OperationTable& Operations() const override;
};
