#pragma once
// The settings' row with the player's display name and the button that
// draws another one, for a social service that names its players (the row
// stays hidden for one that does not). Before the first sign-in the row
// says where a name comes from and the button waits.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class UIText;
}  // namespace engine

class PlayerNameRow : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PlayerNameRow";
  std::string_view TypeName() const override { return kTypeName; }

  // Set by the builder.
  engine::Ref<engine::Object> row;  // shown only for a service that names its players
  engine::Ref<engine::UIText> name;
  engine::Ref<engine::UIText> noName;  // hidden: what the name says before the first sign-in
  engine::Ref<engine::Button> drawButton;

  void Awake() override;
  void Update() override;

 private:
  void Draw();

  bool drawing_ = false;
};
