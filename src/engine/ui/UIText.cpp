#include "engine/ui/UIText.h"

namespace engine {

TextLayout UIText::Layout(const TextMeasure& measure) const {
  const Rect r = WorldRect();
  const TextLayoutRequest request{text,    font,    fontSize, wrap,
                                  bestFit, minSize, maxSize,  lineSpacing};
  return LayoutText(request, {r.w, r.h}, measure);
}

std::vector<Vec2> UIText::LinePositions(const TextLayout& layout) const {
  const Rect r = WorldRect();
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  const float top = r.y + (r.h - layout.height()) * static_cast<float>(row) / 2;
  std::vector<Vec2> positions;
  positions.reserve(layout.lines.size());
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const float x = r.x + (r.w - layout.lines[i].width) * static_cast<float>(column) / 2;
    positions.push_back({x, top + layout.lineHeight * static_cast<float>(i)});
  }
  return positions;
}

}  // namespace engine
