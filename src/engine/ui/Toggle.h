#pragma once
// An on/off widget: a click flips it. `graphic` (a check mark) is shown only while on.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  // Notifies onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnEnable() override;
  void OnPointerClick(const PointerEvent&) override;

  std::string_view TypeName() const override { return "Toggle"; }

 private:
  void ShowGraphic();
  bool isOn_ = false;
};

}  // namespace engine
