#pragma once
// The shape of the screen a scene is shown on, in logical pixels of the 720 x
// 1280 play field (origin its top-left corner, y down). The field itself
// always keeps its size; a taller, wider or notched screen shows more around
// it: `visible` is all of the screen, `safe` the part a phone leaves clear
// of its notch, rounded corners and home bar. Both hold the whole field.
// Interface canvases lay out in the safe area; backdrops can reach the whole
// screen (RectTransform::fillsScreen).
#include "engine/core/Math.h"

namespace engine {

inline constexpr Rect kPlayField{0, 0, 720, 1280};

struct ScreenShape {
  Rect visible = kPlayField;
  Rect safe = kPlayField;
  bool operator==(const ScreenShape&) const = default;
};

}  // namespace engine
