#pragma once
// A text that cycles through its strings at a fixed pace while it is shown,
// going on where it stopped when it is shown again.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class UIText;
}

class AnimText : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AnimText";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<std::string> TextStates;  // at least one
  float Delay = 0.3f;                   // seconds per string
  engine::Ref<engine::UIText> text;
  int stateIndex = 0;  // taken modulo the number of strings

  void OnEnable() override;

 private:
  engine::Routine Animation();
  void ShowState();
};
