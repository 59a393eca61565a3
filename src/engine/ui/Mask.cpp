/*
 * Pushes a clip before the children draw and pops it after them, so nested masks nest their clips.
 * Enabling or disabling a mask tells UISystem that the set of masks changed.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

DrawOrder Mask::drawOrder() const {
  const Canvas* canvas = canvas_.Of(object());
  return {DrawSpace::Screen, canvas ? canvas->sortingOrder : 0, 0};
}

void Mask::OnEnable() {
  scene().System<UISystem>().MasksChanged();
}

void Mask::OnDisable() {
  scene().System<UISystem>().MasksChanged();
}

void Mask::Draw(DrawList& list) const {
  const RectTransform* rect = RectOf(object());
  // Without a rectangle it still pushes a clip, the visible screen, so that PopClip() has its
  // match.
  list.PushClip(rect ? rect->WorldRect() : scene().screen().visible);
}

void Mask::DrawAfterChildren(DrawList& list) const {
  list.PopClip();
}

}  // namespace engine
