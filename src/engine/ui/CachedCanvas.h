#pragma once
// The canvas an object draws in (CanvasOf, Graphic.h), looked up again only
// after the scene's hierarchy changed: drawing orders ask every frame.
#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class Object;

class CachedCanvas {
 public:
  const Canvas* Of(const Object& object) const;

 private:
  mutable Ref<Canvas> canvas_;
  mutable uint64_t version_ = ~uint64_t{0};
};

}  // namespace engine
