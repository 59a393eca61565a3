#pragma once
// Fits the logical screen into an output of any size: one uniform scale,
// centred in the output's safe area (all of it unless a phone's notch or
// home bar takes some). What is left over around it is still screen: the
// shape (ScreenShape) says how much of it, in logical pixels.
#include "engine/core/Math.h"
#include "engine/core/ScreenShape.h"

namespace engine {

struct Letterbox {
  float scale = 1;    // output pixels a logical pixel
  Vec2 offset{0, 0};  // output pixel of the logical screen's top-left corner
  Vec2 logicalSize{720, 1280};
  Vec2 outputSize{720, 1280};
  Rect safeOutput{0, 0, 720, 1280};  // output pixels clear of notches

  static Letterbox Fit(Vec2 outputSize, Vec2 logicalSize = {720, 1280});
  // The same inside `safe`, a rectangle of the output.
  static Letterbox Fit(Vec2 outputSize, Vec2 logicalSize, Rect safe);
  Vec2 ToOutput(Vec2 logical) const { return offset + logical * scale; }
  Vec2 ToLogical(Vec2 output) const { return (output - offset) * (1 / scale); }
  Rect ToOutput(Rect logical) const;
  Rect ToLogical(Rect output) const;
  // The output rectangle the logical screen covers.
  Rect screenArea() const { return ToOutput(Rect{0, 0, logicalSize.x, logicalSize.y}); }
  // The whole output.
  Rect outputArea() const { return {0, 0, outputSize.x, outputSize.y}; }
  // The whole output and its safe area in logical pixels.
  ScreenShape shape() const { return {ToLogical(outputArea()), ToLogical(safeOutput)}; }
};

}  // namespace engine
