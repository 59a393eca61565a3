/*
 * Builds a popup's entrance and exit as two animator clips and keeps its buttons from taking
 * presses while either runs. Attach adds the animator, the press group and this component to one
 * object, where the other methods look them up. Close plays "Out", whose last event deactivates
 * the popup, and Reopen goes back to "In" before that happens.
 */
#include "ui/PopupMotion.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/InteractableGroup.h"

PopupMotion& PopupMotion::Attach(engine::Object& popup, engine::Color dim, float stay,
                                 const std::string& dimName, const std::string& panelName) {
  auto& animator = popup.AddComponent<engine::Animator>();
  animator.unscaledTime = true;  // a popup over a held game still opens and closes
  const engine::Color clear = dim.WithAlpha(0);
  // The clip must last until its "Close" event: with a stay of 2 the panel reaches full size at
  // 0.28 s and the event comes at 2 s. With no stay it ends with the entrance.
  auto in = engine::Clip("In", std::max(kInTime, stay))
                .Scale(panelName, {{0, {0.82f, 0.82f}}, {kInTime, {1, 1}}}, engine::Ease::OutBack)
                .Color(dimName, {{0, clear}, {kInTime * 0.7f, dim}});
  if (stay > 0) in.Event(stay, "Close");
  animator.AddState(std::move(in));
  animator.AddState(
      engine::Clip("Out", kOutTime)
          .Scale(panelName, {{0, {1, 1}}, {kOutTime, {0.86f, 0.86f}}}, engine::Ease::In)
          .Color(dimName, {{0, dim}, {kOutTime, clear}})
          .Event(kOutTime, "Deactivate"));
  animator.SetDefaultState("In");
  // HoldPresses works through this group and does nothing if it is absent.
  popup.AddComponent<engine::InteractableGroup>();
  return popup.AddComponent<PopupMotion>();
}

void PopupMotion::OnEnable() {
  const bool gameShowing = scene().time().frameCount > 0;
  opening_ = gameShowing ? kInTime : 0;
  HoldPresses(gameShowing);
}

// The same clock as the animator's. "Out" may be played on the animator
// itself (by the market's panels, the offer, the rate prompt).
void PopupMotion::Update() {
  if (opening_ > 0) opening_ -= scene().time().unscaledDeltaTime;
  // Worked out afresh each frame, so the hold ends by itself once the entrance has run out and
  // "Out" is not playing.
  HoldPresses(opening_ > 0 || leaving());
}

bool PopupMotion::leaving() const {
  const auto* animator = object().GetComponent<engine::Animator>();
  return animator && animator->IsPlaying() && animator->currentState() == "Out";
}

void PopupMotion::Close() {
  if (!object().activeInHierarchy()) return;
  auto* animator = object().GetComponent<engine::Animator>();
  if (animator && scene().time().frameCount > 0) {
    // The entrance may be cut short here; from now on leaving() keeps the hold.
    opening_ = 0;
    HoldPresses(true);
    animator->Play("Out");
  } else {
    Deactivate();
  }
}

void PopupMotion::Reopen() {
  // leaving() is true only with an animator present, so the Play below needs no null check.
  if (!object().activeInHierarchy() || !leaving()) return;
  opening_ = kInTime;
  HoldPresses(true);
  object().GetComponent<engine::Animator>()->Play("In");
}

void PopupMotion::Deactivate() {
  object().SetActive(false);
}

void PopupMotion::HoldPresses(bool hold) {
  if (auto* group = object().GetComponent<engine::InteractableGroup>()) group->interactable = !hold;
}

const engine::OperationTable& PopupMotion::Operations() const {
  static const engine::OperationTable table = engine::OperationTable::Of<PopupMotion>(
      {{"Close", engine::Op(&PopupMotion::Close)},
       {"Reopen", engine::Op(&PopupMotion::Reopen)},
       {"Deactivate", engine::Op(&PopupMotion::Deactivate)}},
      &Component::Operations());
  return table;
}
