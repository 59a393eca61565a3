/*
 * Connects a graphic to its surroundings: UISystem knows it while it is enabled, its layer comes
 * from the nearest canvas, and its rectangle from the RectTransform beside it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

Canvas* CanvasOf(const Object& object) {
  // Starts at the object itself, so a nested canvas wins over those above it.
  for (const Transform* t = &object.transform(); t; t = t->parentTransform()) {
    if (auto* canvas = t->object().GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

DrawOrder Graphic::drawOrder() const {
  const Canvas* canvas = this->canvas();
  return {DrawSpace::Screen, canvas ? canvas->sortingOrder : 0, 0};
}

RectTransform* Graphic::rectTransform() const {
  return RectOf(object());
}

void Graphic::OnEnable() {
  scene().System<UISystem>().Join(*this);
}

void Graphic::OnDisable() {
  scene().System<UISystem>().Leave(*this);
}

Rect Graphic::WorldRect() const {
  const RectTransform* rect = rectTransform();
  return rect ? rect->WorldRect() : Rect{};
}

}  // namespace engine
