#pragma once
// How a run of text looks: font, size in logical pixels, placement in its box,
// and the outline or shadow that keeps titles readable on busy backgrounds.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// A font registered with the TextRenderer. Regular and Bold always exist
// (DejaVu Sans); the localisation may register and pick others per language.
struct FontId {
  int index = 0;
  constexpr bool operator==(const FontId&) const = default;
};
inline constexpr FontId kFontRegular{0};
inline constexpr FontId kFontBold{1};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  FontId font = kFontRegular;
  float size = 32;  // logical pixels (the font's point size at scale 1)
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = false;       // break at spaces to fit the box's width; '\n' always breaks
  float lineSpacing = 1;   // a factor of the font's line height
  float outlineWidth = 0;  // logical pixels; 0 = none
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadowOffset{0, 0};  // logical pixels; (0, 0) = no shadow
  Color shadowColor{0, 0, 0, 0.5f};
};

}  // namespace engine
