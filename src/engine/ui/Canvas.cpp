#include "engine/ui/Canvas.h"

#include "engine/core/Scene.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::Awake() {
  scene().System<UISystem>();
  scene().NoteHierarchyChanged();  // the objects below draw in this canvas now
}

void Canvas::OnEnable() {
  scene().System<UISystem>().Join(*this);
}

void Canvas::OnDisable() {
  scene().System<UISystem>().Leave(*this);
}

}  // namespace engine
