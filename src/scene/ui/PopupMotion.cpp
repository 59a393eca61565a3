/*
 * Builds a popup's opening and closing clips and switches between them. Attach makes "In" the
 * default state, Close plays "Out", and the clips call back into the component through events
 * given by name. Operations turns those names into methods, so the strings in the clips and in the
 * table must match.
 */
#include "scene/ui/PopupMotion.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"

namespace {
constexpr float kInTime = 0.28f;
constexpr float kOutTime = 0.18f;
}  // namespace

PopupMotion& PopupMotion::Attach(engine::Object& popup, engine::Color dim, float stay) {
  auto& animator = popup.AddComponent<engine::Animator>();
  const engine::Color clear = dim.WithAlpha(0);
  // The clip lasts at least as long as stay, so the "Close" event falls inside it: a stay of 2
  // gives a clip of 2 seconds, a stay of 0 one of 0.28. The dim is full at 0.28 * 0.7 = 0.196
  // seconds, before the panel settles.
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
  return popup.AddComponent<PopupMotion>();
}

void PopupMotion::Close() {
  if (!object().activeInHierarchy()) return;
  if (auto* animator = object().GetComponent<engine::Animator>()) {
    animator->Play("Out");
  } else {
    // With no Animator there is no clip to fire "Deactivate", so the popup is hidden at once.
    Deactivate();
  }
}

void PopupMotion::Deactivate() {
  object().SetActive(false);
}

const engine::OperationTable& PopupMotion::Operations() const {
  // Built once, on the first call, and shared by all instances; the base component's table is
  // passed along with it.
  static const engine::OperationTable table = engine::OperationTable::Of<PopupMotion>(
      {{"Close", engine::Op(&PopupMotion::Close)},
       {"Deactivate", engine::Op(&PopupMotion::Deactivate)}},
      &Component::Operations());
  return table;
}
