#pragma once
// The settings' speaker: sound waves while the sound switch is on, a crossed
// speaker while it is off. Refreshed when the settings appear and after each
// press of the switch.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class Slider;
class UIImage;
}  // namespace engine

class SpeakerIcon : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SpeakerIcon";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::UIImage> image;
  engine::SpritePtr on, off;

  void OnEnable() override { Refresh(); }
  void Refresh();
};
