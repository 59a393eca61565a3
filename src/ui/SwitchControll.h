#pragma once
// The sound switch's label, and the switch's press.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Slider;
class UIText;
}  // namespace engine

class SwitchControll : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SwitchControll";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<engine::UIText> Label;
  std::vector<std::string> LabelVariants;  // 0 while sound is off, 1 while it is on

  void SetText(engine::Slider& slider);
  void OnClickSwitch(engine::Slider& slider);

 private:
  void ShowVariant(size_t index);
};
