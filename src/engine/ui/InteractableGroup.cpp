/*
 * One enabled group that is switched off, anywhere from the object to the root, refuses presses;
 * an inner group that allows them cannot override it.
 */
#include "engine/ui/InteractableGroup.h"

#include "engine/core/Object.h"

namespace engine {

bool InteractableGroup::AllowsPresses(const Object& object) {
  for (const Transform* t = &object.transform(); t; t = t->parentTransform()) {
    const auto* group = t->object().GetComponent<InteractableGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace engine
