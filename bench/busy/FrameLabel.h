#pragma once
// The busy scene's changing label: "frame N", N the frames run so far.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UIText;
}

namespace busy {

class FrameLabel : public engine::Component {
 public:
  engine::Ref<engine::UIText> text;

  void Update() override;
  std::string_view TypeName() const override { return "FrameLabel"; }
};

}  // namespace busy
