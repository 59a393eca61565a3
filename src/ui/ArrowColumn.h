#pragma once
// The icon column both arrow indicators share: icons stacked upwards under a
// container, the highest one removed first.
#include <vector>

#include "engine/core/Scene.h"

class ArrowColumn {
 public:
  // Destroys the previous icons and builds `amount` new ones, icon i at
  // height spacing x (amount - i) in the container's local units.
  void Rebuild(engine::Scene& scene, const engine::Template& icon,
               const engine::Ref<engine::Object>& container, int amount, float spacing);
  void Spend(engine::Scene& scene);
  void RefreshVisibility();
  int spent() const { return spent_; }
  const std::vector<engine::Ref<engine::Object>>& icons() const { return icons_; }

 private:
  std::vector<engine::Ref<engine::Object>> icons_;
  int spent_ = 0;
};
