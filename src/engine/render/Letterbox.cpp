/*
 * Computes the scale and offset that fit a logical screen into an output, and maps rectangles
 * through them.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(Vec2 outputSize, Vec2 logicalSize) {
  Letterbox box;
  box.logicalSize = logicalSize;
  if (outputSize.x <= 0 || outputSize.y <= 0 || logicalSize.x <= 0 || logicalSize.y <= 0) {
    return box;
  }
  // An output of 1080 x 2400 gives min(1.5, 1.875) = 1.5, leaving bars of 240 pixels above and
  // below.
  box.scale = std::min(outputSize.x / logicalSize.x, outputSize.y / logicalSize.y);
  box.offset = {(outputSize.x - logicalSize.x * box.scale) / 2,
                (outputSize.y - logicalSize.y * box.scale) / 2};
  return box;
}

Rect Letterbox::ToOutput(Rect logical) const {
  const Vec2 origin = ToOutput(Vec2{logical.x, logical.y});
  return {origin.x, origin.y, logical.w * scale, logical.h * scale};
}

}  // namespace engine
