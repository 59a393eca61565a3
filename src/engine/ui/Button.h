#pragma once
// A pressable widget: a click is a press and a release over the same button.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent&) override;
  // Raises onClick as a click would, when the button is interactable and
  // active; returns whether it did. The script driver clicks through the
  // pointer instead (UIDriver.h), so that covered buttons stay unreachable.
  bool Click();

  std::string_view TypeName() const override { return "Button"; }
};

}  // namespace engine
