/*
 * Folds pointer events, enabling and the interactable flag into one tint for the target graphic,
 * worked out afresh from the flags after each change.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/InteractableGroup.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Drops a press in progress, so a widget switched back on does not return as pressed.
  if (!interactable) pressed_ = false;
  RefreshTransition();
}

RectTransform* Selectable::rectTransform() const {
  return RectOf(object());
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && InteractableGroup::AllowsPresses(object());
}

void Selectable::OnEnable() {
  RefreshTransition();
}

void Selectable::OnDisable() {
  // UISystem delivers nothing to an inactive component, so no exit or release would clear these
  // later.
  pressed_ = hovered_ = false;
  RefreshTransition();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  RefreshTransition();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  RefreshTransition();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  RefreshTransition();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  RefreshTransition();
}

void Selectable::RefreshTransition() {
  Graphic* graphic = targetGraphic ? targetGraphic.get() : object().GetComponent<Graphic>();
  if (!graphic) return;
  // Tests only the widget's own flag: a group that holds presses back does not grey it.
  if (!interactable_) {
    graphic->transitionColor = colors.disabled;
  } else if (pressed_ && hovered_) {
    graphic->transitionColor = colors.pressed;
  } else if (hovered_ || pressed_) {
    // Also covers a press that has slid off the widget.
    graphic->transitionColor = colors.highlighted;
  } else {
    graphic->transitionColor = colors.normal;
  }
}

}  // namespace engine
