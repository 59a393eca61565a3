#pragma once
// The "tap to shoot" hint of a new run: shown on the first level until its
// first arrow flies, in the player's language, cycling through its lines.
#include "engine/core/Component.h"

class AnimText;

namespace ui_kit {

class TapHint : public engine::Component {
 public:
  engine::Ref<engine::Object> label;  // carries the AnimText
  engine::Ref<AnimText> cycle;

  void Update() override;
  std::string_view TypeName() const override { return "TapHint"; }

 private:
  int language_ = -1;
};

}  // namespace ui_kit
