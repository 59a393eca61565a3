/*
 * Keeps a list of icons and a count of the spent ones: entries below spent_ are used up, the rest
 * still stand. Rebuild resets both, Spend moves the count on by one, and RefreshVisibility derives
 * what shows from it.
 */
#include "ui/ArrowColumn.h"

void ArrowColumn::Rebuild(engine::Scene& scene, const engine::Template& icon,
                          const engine::Ref<engine::Object>& container, int amount, float spacing) {
  spent_ = 0;
  for (const auto& old : icons_) {
    if (old) scene.Destroy(old);
  }
  icons_.assign(static_cast<size_t>(std::max(0, amount)), {});
  if (!icon) return;
  for (int i = 0; i < amount; ++i) {
    auto made = scene.Instantiate(icon, container);
    if (!made) continue;
    // With amount 3 and spacing 0.5, icons 0, 1 and 2 sit at 1.5, 1.0 and 0.5, so spending from
    // index 0 takes the top one.
    made->transform().localPosition = {0, spacing * static_cast<float>(amount - i), 0};
    icons_[static_cast<size_t>(i)] = made;
  }
}

void ArrowColumn::Spend(engine::Scene& scene) {
  if (static_cast<size_t>(spent_) >= icons_.size()) return;
  if (auto icon = icons_[static_cast<size_t>(spent_)]) scene.Destroy(icon);
  spent_ += 1;
}

void ArrowColumn::RefreshVisibility() {
  for (size_t i = 0; i < icons_.size(); ++i) {
    if (auto icon = icons_[i]) icon->SetActive(static_cast<int>(i) >= spent_);
  }
}
