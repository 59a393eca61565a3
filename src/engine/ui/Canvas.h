#pragma once
// The root of a screen-space interface: it covers the screen's safe area, in
// logical pixels of the play field (origin top-left, y down; ScreenShape). Canvases with a higher
// sortingOrder draw on top and receive the pointer first; equal orders go by creation. A canvas
// nested under another object is still a full-screen root of its own.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  int sortingOrder = 0;

  // Makes sure the scene routes the pointer through the interface.
  void Awake() override;
  // Joins and leaves the interface's pointer routing (UISystem).
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "Canvas"; }
};

}  // namespace engine
