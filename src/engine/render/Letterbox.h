#pragma once
// Fits the logical screen into an output of any size: one uniform scale,
// centred, with bars on the two sides that are left over.
#include "engine/core/Math.h"

namespace engine {

struct Letterbox {
  float scale = 1;    // output pixels a logical pixel
  Vec2 offset{0, 0};  // output pixel of the logical screen's top-left corner
  Vec2 logicalSize{720, 1280};

  static Letterbox Fit(Vec2 outputSize, Vec2 logicalSize = {720, 1280});
  Vec2 ToOutput(Vec2 logical) const { return offset + logical * scale; }
  Vec2 ToLogical(Vec2 output) const { return (output - offset) * (1 / scale); }
  Rect ToOutput(Rect logical) const;
  // The output rectangle the logical screen covers.
  Rect screenArea() const { return ToOutput(Rect{0, 0, logicalSize.x, logicalSize.y}); }
};

}  // namespace engine
