/*
 * Pointer clicks and calls from code share Click(), which raises onClick before telling UIClicks.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UIClicks.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
  Click();
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  UIClicks::Tell(scene(), object());
  return true;
}

}  // namespace engine
