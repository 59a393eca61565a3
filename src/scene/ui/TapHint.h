#pragma once
// The "tap to shoot" hint of a new run: shown on the first level until its
// first arrow flies, in the player's language, pulsing between its lines.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "scene/ui/TextSources.h"

class AnimText;

namespace ui_kit {

class TapHint : public engine::Component {
 public:
  // The hint's lines, each as it shows, in the language table's order.
  static const std::vector<TextSlot>& TextSlots();

  engine::Ref<engine::Object> label;  // carries the AnimText
  engine::Ref<AnimText> cycle;

  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "TapHint"; }

 private:
  std::vector<std::function<std::string()>> lines_;
};

}  // namespace ui_kit
