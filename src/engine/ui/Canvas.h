#pragma once
// The root of a screen-space interface: it covers the whole 720 x 1280 logical
// screen (origin top-left, y down). Canvases with a higher sortingOrder draw on
// top and receive the pointer first; equal orders go by creation. A canvas
// nested under another object is still a full-screen root of its own.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

inline constexpr Rect kUiScreenRect{0, 0, 720, 1280};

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
