#include "engine/ui/Canvas.h"

#include "engine/core/Scene.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::Awake() {
  scene().System<UISystem>();
}

}  // namespace engine
