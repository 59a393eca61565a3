/*
 * Repeats the canvas lookup only when the hierarchy version changes; the object is not compared,
 * so each instance should serve one object.
 */
#include "engine/ui/CachedCanvas.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

const Canvas* CachedCanvas::Of(const Object& object) const {
  const uint64_t version = object.scene().hierarchyVersion();
  if (version != version_) {
    Canvas* canvas = CanvasOf(object);
    canvas_ = canvas ? canvas->ref<Canvas>() : Ref<Canvas>();
    version_ = version;
  }
  return canvas_.get();
}

}  // namespace engine
