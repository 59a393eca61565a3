/*
 * Passes a click on to the scene's listeners, if it has the system.
 */
#include "engine/ui/UIClicks.h"

namespace engine {

void UIClicks::Tell(Scene& scene) {
  if (auto* clicks = scene.FindSystem<UIClicks>()) clicks->clicked.Invoke();
}

}  // namespace engine
