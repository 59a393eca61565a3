#pragma once
// Keeps a button's attention animation running until the player has used the
// button once; the preferences store remembers it across restarts.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class HoverButton : public engine::Component {
 public:
  static constexpr const char* kTypeName = "HoverButton";
  std::string_view TypeName() const override { return kTypeName; }

  std::string PlPref;  // this button's own key: 0 still animating, 1 used
  engine::Ref<engine::Animator> anim;

  void Start() override;
  // The button's press: the animation stops for good.
  void DisableAnim();

  const engine::OperationTable& Operations() const override;
};
