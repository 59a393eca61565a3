#pragma once
// Shows the face of the current stage's boss, each time its image appears.
#include "engine/core/Component.h"

namespace engine {
class UIImage;
}
class GameController;

class CurrentBossFace : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CurrentBossFace";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<GameController> game;
  engine::Ref<engine::UIImage> target;

  void OnEnable() override;
};
