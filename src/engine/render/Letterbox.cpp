/*
 * Works out the scale and offset that centre the logical screen in the safe area, then maps
 * rectangles both ways with them.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(Vec2 outputSize, Vec2 logicalSize) {
  return Fit(outputSize, logicalSize, {0, 0, outputSize.x, outputSize.y});
}

Letterbox Letterbox::Fit(Vec2 outputSize, Vec2 logicalSize, Rect safe) {
  Letterbox box;
  box.logicalSize = logicalSize;
  box.outputSize = outputSize;
  box.safeOutput = safe;
  // An empty size keeps scale 1 and offset 0, so ToLogical has no zero scale to divide by.
  if (safe.w <= 0 || safe.h <= 0 || logicalSize.x <= 0 || logicalSize.y <= 0) {
    box.outputSize = box.logicalSize;
    box.safeOutput = {0, 0, logicalSize.x, logicalSize.y};
    return box;
  }
  // The smaller ratio fits both axes: 720x1280 in 1080x2400 gives min(1.5, 1.875) = 1.5, leaving
  // 240 pixels above and below.
  box.scale = std::min(safe.w / logicalSize.x, safe.h / logicalSize.y);
  box.offset = {safe.x + (safe.w - logicalSize.x * box.scale) / 2,
                safe.y + (safe.h - logicalSize.y * box.scale) / 2};
  return box;
}

// The offset moves only the corner; sizes just scale.
Rect Letterbox::ToOutput(Rect logical) const {
  const Vec2 origin = ToOutput(Vec2{logical.x, logical.y});
  return {origin.x, origin.y, logical.w * scale, logical.h * scale};
}

Rect Letterbox::ToLogical(Rect output) const {
  const Vec2 origin = ToLogical(Vec2{output.x, output.y});
  return {origin.x, origin.y, output.w / scale, output.h / scale};
}

}  // namespace engine
