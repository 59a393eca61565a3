/*
 * Rewrites its text on each update from the scene's frame counter, skipping a null reference.
 */
#include "FrameLabel.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/UIText.h"

namespace busy {

void FrameLabel::Update() {
  if (engine::UIText* label = text.get()) {
    label->text = "frame " + std::to_string(scene().time().frameCount);
  }
}

}  // namespace busy
