#pragma once
// Keeps the sound switch's label in the player's language. The switch's two
// captions are translated texts of their own, kept hidden; whenever the
// settings appear or the language changes, they become the switch's label
// variants and the label shows the one for the switch's state.
#include "engine/core/Component.h"

namespace engine {
class Slider;
class UIText;
}  // namespace engine
class SwitchControll;

class SwitchLabelLanguage : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SwitchLabelLanguage";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<SwitchControll> control;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::UIText> offCaption;
  engine::Ref<engine::UIText> onCaption;

  void OnEnable() override { Refresh(); }
  // The dropdown's change handler (after the language manager's).
  void OnLanguageChosen(int) { Refresh(); }
  void Refresh();
};
