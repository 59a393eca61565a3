/*
 * Turns the object's world pose into one screen quad for the draw list. Size and position go
 * through the list's view; the sign of the scale is taken out of the size and becomes a mirror
 * flag, so the quad's size is never negative.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite || color.a <= 0) return;
  const Transform& t = transform();
  const Vec2 scale = t.lossyScale();
  const Vec2 world = size.value_or(sprite->worldSize());
  const ScreenView& view = list.view();
  const Vec2 pixels{std::fabs(world.x * scale.x) * view.pixelsPerUnit,
                    std::fabs(world.y * scale.y) * view.pixelsPerUnit};
  // Two mirrors cancel: flipX with a scale.x of -1 draws the sprite unmirrored.
  const bool mirrorX = flipX != (scale.x < 0), mirrorY = flipY != (scale.y < 0);
  // A mirrored sprite turns about its mirrored pivot.
  Vec2 pivot = sprite->pivot();
  // A pivot at 0.2 from the left lies at 0.8 once mirrored.
  if (mirrorX) pivot.x = 1 - pivot.x;
  if (mirrorY) pivot.y = 1 - pivot.y;
  const Vec2 at = view.WorldToScreen(t.position().xy());
  list.Quad({.sprite = sprite,
             .dest = {at.x - pivot.x * pixels.x, at.y - pivot.y * pixels.y, pixels.x, pixels.y},
             .rotation = -t.rotation(),
             .pivot = pivot,
             .tint = color,
             .flipX = mirrorX,
             .flipY = mirrorY});
}

}  // namespace engine
