/*
 * Gives a group of labels one size limit, the smallest size at which any of them fits. Each member
 * keeps the limit it had when added, and Update shares again when the joined texts change.
 */
#include "ui/LabelSizeGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"

void LabelSizeGroup::Add(engine::UIText& label) {
  members.push_back({label.ref<engine::UIText>(), label.maxSize});
}

// Needs at least one button; the group is added to the first one's parent. Buttons without a label
// are skipped.
LabelSizeGroup& LabelSizeGroup::Join(const std::vector<engine::Button*>& buttons) {
  auto holder = buttons.front()->transform().parent();
  auto& group = holder->AddComponent<LabelSizeGroup>();
  for (engine::Button* button : buttons) {
    if (auto* label = button->object().GetComponentInChildren<engine::UIText>(true)) {
      group.Add(*label);
    }
  }
  group.Share();
  return group;
}

float LabelSizeGroup::Share() {
  float shared = 0;
  std::string shown;
  for (const Member& m : members) {
    auto label = m.label;
    if (!label) continue;
    // The original limit comes back before measuring; otherwise the last shared size would cap the
    // result and labels could never grow again.
    label->maxSize = m.style;
    const float fits = label->LayoutAtRest(engine::SharedTextMeasure()).fontSize;
    // Zero means nothing measured yet. Fits of 40, 28 and 36 share 28.
    shared = shared == 0 ? fits : std::min(shared, fits);
    shown += label->text + '\n';
  }
  for (const Member& m : members) {
    if (auto label = m.label) label->maxSize = shared;
  }
  shown_ = std::move(shown);
  return shared;
}

void LabelSizeGroup::Update() {
  std::string shown;
  for (const Member& m : members) {
    if (auto label = m.label) shown += label->text + '\n';
  }
  if (shown != shown_) Share();
}

// Searches every object in the scene. The pointer leads into `members`, so a later Add may
// invalidate it.
const LabelSizeGroup::Member* LabelSizeGroup::MemberFor(const engine::UIText& label) {
  for (const auto& object : label.scene().objects()) {
    const auto* group = object->GetComponent<LabelSizeGroup>();
    if (!group) continue;
    for (const Member& m : group->members) {
      if (m.label.get() == &label) return &m;
    }
  }
  return nullptr;
}
