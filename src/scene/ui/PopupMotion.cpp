/*
 * Eases a popup in and out with two clips and blocks its buttons meanwhile. Attach adds the
 * animator, the group and this component; OnEnable then starts a countdown that Update runs down
 * before it lets presses through. Close plays "Out", whose last event calls Deactivate by name
 * through the operation table.
 */
#include "scene/ui/PopupMotion.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/InteractableGroup.h"

namespace {
constexpr float kOutTime = 0.18f;
}  // namespace

PopupMotion& PopupMotion::Attach(engine::Object& popup, engine::Color dim, float stay) {
  auto& animator = popup.AddComponent<engine::Animator>();
  const engine::Color clear = dim.WithAlpha(0);
  // The clip lasts as long as the popup stays: with a stay of 3 the motion is over at 0.28 s, the
  // last keys hold, and "Close" fires at 3 s.
  auto in = engine::Clip("In", std::max(kInTime, stay))
                .Scale("Panel", {{0, {0.82f, 0.82f}}, {kInTime, {1, 1}}}, engine::Ease::OutBack)
                .Color("Dim", {{0, clear}, {kInTime * 0.7f, dim}});
  if (stay > 0) in.Event(stay, "Close");
  animator.AddState(std::move(in));
  animator.AddState(engine::Clip("Out", kOutTime)
                        .Scale("Panel", {{0, {1, 1}}, {kOutTime, {0.86f, 0.86f}}}, engine::Ease::In)
                        .Color("Dim", {{0, dim}, {kOutTime, clear}})
                        .Event(kOutTime, "Deactivate"));
  animator.SetDefaultState("In");
  popup.AddComponent<engine::InteractableGroup>();
  return popup.AddComponent<PopupMotion>();
}

void PopupMotion::OnEnable() {
  const bool gameShowing = scene().time().frameCount > 0;
  opening_ = gameShowing ? kInTime : 0;
  HoldPresses(gameShowing);
}

// The same clock as the animator's.
void PopupMotion::Update() {
  // At 0 or below nothing is pending, so the presses are released once per entrance and not on
  // every frame.
  if (opening_ <= 0) return;
  opening_ -= scene().time().deltaTime;
  if (opening_ <= 0) HoldPresses(false);
}

void PopupMotion::Close() {
  if (!object().activeInHierarchy()) return;
  if (auto* animator = object().GetComponent<engine::Animator>()) {
    // Without this reset, closing during the entrance would let Update finish the countdown and
    // free the buttons in the middle of the exit.
    opening_ = 0;
    HoldPresses(true);
    animator->Play("Out");
  } else {
    // With no animator there is no "Out" clip to fire the event, so the popup is hidden at once.
    Deactivate();
  }
}

void PopupMotion::Deactivate() {
  object().SetActive(false);
}

void PopupMotion::HoldPresses(bool hold) {
  if (auto* group = object().GetComponent<engine::InteractableGroup>()) group->interactable = !hold;
}

// These names must match the clips' event names; the base component's table is passed along as the
// parent.
const engine::OperationTable& PopupMotion::Operations() const {
  static const engine::OperationTable table = engine::OperationTable::Of<PopupMotion>(
      {{"Close", engine::Op(&PopupMotion::Close)},
       {"Deactivate", engine::Op(&PopupMotion::Deactivate)}},
      &Component::Operations());
  return table;
}
