/*
 * Raises the plain click event first, then the one carrying the widget.
 */
#include "engine/ui/UIClicks.h"

namespace engine {

void UIClicks::Tell(Scene& scene, Object& widget) {
  auto* clicks = scene.FindSystem<UIClicks>();
  if (!clicks) return;
  clicks->clicked.Invoke();
  clicks->widgetClicked.Invoke(widget);
}

}  // namespace engine
