#pragma once
// Clips the drawing and the pointer hits of everything below this object
// (itself included) to its rectangle: the viewport of a scroll view.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"
#include "engine/ui/CachedCanvas.h"

namespace engine {

class Mask : public Component, public Drawable {
 public:
  DrawOrder drawOrder() const override;
  void Draw(DrawList& list) const override;
  void DrawAfterChildren(DrawList& list) const override;
  // The hit test clips to live masks only.
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "Mask"; }

 private:
  CachedCanvas canvas_;
};

}  // namespace engine
