/*
 * Builds the world-to-screen mapping from the object's position and finds the scene's main camera.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

ScreenView Camera::view() const {
  ScreenView v;
  v.center = transform().position().xy();
  // A half height of 6.4 gives 1280 / 2 / 6.4 = 100 pixels a unit; zero or less keeps ScreenView's
  // default and avoids a division by zero.
  if (orthographicSize > 0) v.pixelsPerUnit = kLogicalScreen.y / 2 / orthographicSize;
  v.screenSize = kLogicalScreen;
  return v;
}

Ref<Camera> Camera::Main(const Scene& scene) {
  for (const auto& object : scene.objects()) {
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (!component->enabled()) continue;
      if (auto camera = std::dynamic_pointer_cast<Camera>(component)) return camera;
    }
  }
  return {};
}

}  // namespace engine
