#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return RectOf(object());
}

Rect Graphic::WorldRect() const {
  const RectTransform* rect = rectTransform();
  return rect ? rect->WorldRect() : Rect{};
}

}  // namespace engine
