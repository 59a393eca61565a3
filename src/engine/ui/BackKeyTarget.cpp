/*
 * Goes through the drawn elements from last to first and climbs from each graphic to its nearest
 * active target; the first one found takes the key, whether or not its button can be pressed.
 */
#include "engine/ui/BackKeyTarget.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

BackKeyTarget* TargetAbove(const Object& object) {
  for (const Transform* t = &object.transform(); t; t = t->parentTransform()) {
    auto* target = t->object().GetComponent<BackKeyTarget>();
    // A disabled target does not end the climb, so one further up can still answer.
    if (target && target->isActiveAndEnabled()) return target;
  }
  return nullptr;
}

// The target of the last drawn graphic that lies under one.
BackKeyTarget* Topmost(Scene& scene) {
  const std::vector<UIElement> drawn = scene.System<UISystem>().Elements();
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    const Graphic* graphic = it->graphic.get();
    if (!graphic) continue;
    if (BackKeyTarget* target = TargetAbove(graphic->object())) return target;
  }
  return nullptr;
}

}  // namespace

bool BackKeyTarget::TakeBackKey(Scene& scene) {
  Input& input = scene.input();
  if (!input.BackKeyDown()) return false;
  BackKeyTarget* target = Topmost(scene);
  if (!target) return false;
  // Cleared before the click, so that onClick listeners already find it off.
  input.backPressed = false;
  if (auto pressed = target->button) pressed->Click();  // it refuses while it cannot be pressed
  return true;
}

}  // namespace engine
