#pragma once
// Paints the camera's background in the colours of the stage being played.
#include "engine/core/Component.h"

namespace scene {

class StageBackdrop : public engine::Component {
 public:
  void ShowStage(int stage);
  // The game flow's level start: the current stage's colours.
  void OnLevelStart();
  std::string_view TypeName() const override { return "StageBackdrop"; }
};

}  // namespace scene
