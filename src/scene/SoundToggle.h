#pragma once
// The sound switch on the play field itself: a round speaker in the world,
// at the bottom right beside the crossbow, out of the arrows' way. It is a
// SimpleButton (it sinks while pressed), flips the same switch as the
// settings, and shows the speaker on or crossed out as the sound is.
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}
struct InterfaceParts;

class SoundToggleIcon : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SoundToggleIcon";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<engine::SpriteRenderer> icon;
  engine::SpritePtr on, off;

  void Update() override;
};

namespace scene {

inline constexpr engine::Vec2 kSoundTogglePosition{2.92f, -4.7f};  // world units
// Drawn 80 logical pixels across; a finger finds it over a circle that holds
// a square of 88 x 88 around its middle.
inline constexpr float kSoundTogglePlate = 80;
inline constexpr float kSoundToggleRadius = 0.63f;

// Call inside the main scene's build scope, after the interface.
void BuildSoundToggle(engine::Scene& scene, const InterfaceParts& parts);

}  // namespace scene
