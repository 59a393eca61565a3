/*
 * Turns pointer events on a world object into a button that sinks and sends. A press stores the
 * position and lowers the object, and a release or click puts it back. An unlocked click then
 * sends the message, raises ClickEvent and tells UIClicks, in that order. The pressed flag is
 * static, so all these buttons share it.
 */
#include "ui/SimpleButton.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIClicks.h"
#include "engine/ui/UISystem.h"

void SimpleButton::Awake() {
  // The pointer reaches world colliders through the interface's routing.
  scene().System<engine::UISystem>();
}

void SimpleButton::OnPointerDown(const engine::PointerEvent&) {
  // Set before the lock is checked, so a press on a locked button counts as well.
  isSimpleButtonPressed = true;
  if (isLocked) return;
  engine::Transform& t = transform();
  prevY = t.localPosition;
  // Down follows the button's own rotation: one turned by a quarter sinks sideways within its
  // parent.
  const engine::Vec2 up = engine::Rotate({0, 1}, t.localRotation);
  t.localPosition = t.localPosition - engine::Vec3(up * kSink);
  sunk_ = true;
}

// Also after a press that was locked or unlocked meanwhile: a sunk button
// always comes back, one that never moved never jumps.
void SimpleButton::Restore() {
  if (!sunk_) return;
  transform().localPosition = prevY;
  sunk_ = false;
}

void SimpleButton::OnPointerUp(const engine::PointerEvent&) {
  Invoke("ClearState", kPressedTail);
  Restore();
}

void SimpleButton::OnPointerClick(const engine::PointerEvent&) {
  Invoke("ClearState", kPressedTail);
  if (isLocked) return;
  // Back in place before anything is sent, so receivers find the button at its resting position.
  Restore();
  if (auto target = messageTarget; target && !message.empty()) {
    const engine::MessageArg sender =
        includeSender ? engine::MessageArg(object().ref().weak()) : engine::MessageArg();
    target->SendMessage(message, sender);
  }
  ClickEvent.Invoke();
  engine::UIClicks::Tell(scene(), object());
}

void SimpleButton::ClearState() {
  isSimpleButtonPressed = false;
}

void SimpleButton::Unfreez() {
  engine::Log::Info("Unfreez");
  isLocked = false;
}

const engine::OperationTable& SimpleButton::Operations() const {
  using engine::Op;
  static const engine::OperationTable table = engine::OperationTable::Of<SimpleButton>(
      {{"ClearState", Op(&SimpleButton::ClearState)}, {"Unfreez", Op(&SimpleButton::Unfreez)}},
      &Component::Operations());
  return table;
}
