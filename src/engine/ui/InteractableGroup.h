#pragma once
// Holds back the presses of every widget below this object (itself
// included) while `interactable` is off, without changing how they look:
// a panel still easing in, whose buttons a tap meant for the panel before it
// must not reach.
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class InteractableGroup : public Component {
 public:
  bool interactable = true;

  // Whether no enabled group on `object` or above it holds presses back.
  static bool AllowsPresses(const Object& object);

  std::string_view TypeName() const override { return "InteractableGroup"; }
};

}  // namespace engine
