#pragma once
// A UTF-8 text in a rectangle: font, size in logical pixels, colour,
// alignment, wrapping inside the rectangle, and best fit (the largest size
// from minSize to maxSize at which the whole text fits), with an optional
// outline and drop shadow. Texts do not catch the pointer unless asked to.
//
// A text is laid out once: its lines and the size best fit chose are kept
// until its string, font, sizes, wrapping, spacing or rectangle change.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The shared TextRenderer's measures, as the interface lays its texts out.
const TextMeasure& SharedTextMeasure();

class UIText : public Graphic {
 public:
  UIText() { raycastTarget = false; }

  std::string text;
  FontId font = kFontRegular;
  float fontSize = 32;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  float lineSpacing = 1;
  bool outline = false;
  Color outlineColor{0, 0, 0, 0.6f};
  float outlineWidth = 2;
  bool shadow = false;
  Color shadowColor{0, 0, 0, 0.4f};
  Vec2 shadowOffset{2, 3};

  // The lines and the size the text is drawn at, inside the current
  // rectangle, as `measure` measures them (worked out afresh).
  TextLayout Layout(const TextMeasure& measure) const;
  // The layout in its own rectangle at rest, whatever the scales above it
  // are doing for the moment (a popup springing open).
  TextLayout LayoutAtRest(const TextMeasure& measure) const;
  // The same as the shared TextRenderer measures them: the layout drawn,
  // kept between frames.
  const TextLayout& Layout() const;
  // Where each line's top-left corner goes on screen, for that layout.
  std::vector<Vec2> LinePositions(const TextLayout& layout) const;

  // One text command a line, measured by the shared TextRenderer.
  void Draw(DrawList& list) const override;
  void DrawWith(DrawList& list, const TextMeasure& measure) const;

  std::string_view TypeName() const override { return "UIText"; }

 private:
  struct LayoutInputs {
    std::string text;
    FontId font;
    float fontSize, minSize, maxSize, lineSpacing;
    bool wrap, bestFit;
    Vec2 box;
    uint64_t fontsVersion;
  };
  bool Keeps(const LayoutInputs& kept, Vec2 box, uint64_t fontsVersion) const;
  TextLayout LayoutIn(Vec2 box, const TextMeasure& measure) const;
  const TextLayout& KeptLayout(Rect r) const;
  float FirstLineTop(const TextLayout& layout, Rect r) const;
  bool Visible() const;
  void Emit(DrawList& list, const TextLayout& layout, Rect r) const;

  mutable std::optional<LayoutInputs> laidOutFor_;
  mutable TextLayout layout_;
};

}  // namespace engine
