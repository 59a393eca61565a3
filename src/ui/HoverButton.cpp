/*
 * Switches the animator by a number stored under PlPref. The first Start stores 0, DisableAnim
 * stores 1, and a later Start that reads 1 turns the animator off.
 */
#include "ui/HoverButton.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Platform.h"

void HoverButton::Start() {
  auto& store = engine::Platform::prefs();
  // A stored 0 matches neither branch, so the animator keeps the enabled state it already has.
  if (!store.HasKey(PlPref)) {
    if (auto animator = anim) animator->SetEnabled(true);
    store.SetInt(PlPref, 0);
    store.Save();
  } else if (store.GetInt(PlPref) == 1) {
    if (auto animator = anim) animator->SetEnabled(false);
  }
}

void HoverButton::DisableAnim() {
  if (auto animator = anim) {
    animator->Stop();
    animator->SetEnabled(false);
  }
  auto& store = engine::Platform::prefs();
  store.SetInt(PlPref, 1);
  store.Save();
}

const engine::OperationTable& HoverButton::Operations() const {
  static const engine::OperationTable table = engine::OperationTable::Of<HoverButton>(
      {{"DisableAnim", engine::Op(&HoverButton::DisableAnim)}}, &Component::Operations());
  return table;
}
