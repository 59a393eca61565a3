#pragma once
// Shows the name of the current stage's boss. The names are translated texts
// of their own, kept hidden; each time this text appears it copies the one of
// the stage being played, with its font.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class UIText;
}
class GameController;

class CurrentBossName : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CurrentBossName";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<GameController> game;
  std::vector<engine::Ref<engine::UIText>> names;  // one per stage
  engine::Ref<engine::UIText> target;

  void OnEnable() override;
};
