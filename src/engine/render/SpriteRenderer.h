#pragma once
// Draws a sprite at its object's world pose (position, rotation, lossy scale)
// through the main camera. Order: sortingLayer, then orderInLayer, then
// creation. A negative scale flips like flipX / flipY.
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Tint.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component, public Drawable, public Tintable {
 public:
  SpritePtr sprite;
  Color color;
  int sortingLayer = 0;
  int orderInLayer = 0;
  bool flipX = false;
  bool flipY = false;
  // World size before the object's scale; the sprite's own size when empty.
  std::optional<Vec2> size;

  Color tint() const override { return color; }
  void SetTint(Color c) override { color = c; }

  DrawOrder drawOrder() const override { return {DrawSpace::World, sortingLayer, orderInLayer}; }
  void Draw(DrawList& list) const override;

  std::string_view TypeName() const override { return "SpriteRenderer"; }
};

}  // namespace engine
