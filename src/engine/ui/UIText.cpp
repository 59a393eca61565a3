/*
 * Lays a string out inside its rectangle and turns the lines into text commands. Draw takes the
 * layout from a one-entry cache measured by the shared renderer, while DrawWith and the Layout
 * overload with a measure work it out afresh; both drawing paths end in Emit. The cache is filled
 * from const methods, and the reference Layout() returns is to that member, so a later call with
 * changed inputs overwrites what it shows.
 */
#include "engine/ui/UIText.h"

#include "engine/ui/RectTransform.h"

#include "engine/render/TextRenderer.h"

namespace engine {

namespace {

class SharedRendererMeasure : public TextMeasure {
 public:
  float Width(std::string_view text, FontId font, float size) const override {
    return TextRenderer::Shared().Measure(text, font, size).x;
  }
  float LineHeight(FontId font, float size) const override {
    return TextRenderer::Shared().LineHeight(font, size);
  }
};

}  // namespace

const TextMeasure& SharedTextMeasure() {
  static const SharedRendererMeasure measure;
  return measure;
}

TextLayout UIText::LayoutIn(Vec2 box, const TextMeasure& measure) const {
  const TextLayoutRequest request{text,    font,    fontSize, wrap,
                                  bestFit, minSize, maxSize,  lineSpacing};
  return LayoutText(request, box, measure);
}

TextLayout UIText::Layout(const TextMeasure& measure) const {
  const Rect r = WorldRect();
  return LayoutIn({r.w, r.h}, measure);
}

// Uses the local rectangle in place of the world one, and falls back to the world one when there
// is no RectTransform.
TextLayout UIText::LayoutAtRest(const TextMeasure& measure) const {
  const RectTransform* rect = rectTransform();
  if (!rect) return Layout(measure);
  const Rect r = rect->LocalRect();
  return LayoutIn({r.w, r.h}, measure);
}

// Holds every input of LayoutIn plus the fonts' version, compared exactly. Alignment, colours,
// outline and shadow are absent because Emit applies them after layout; a new field that affects
// line breaking or size must be added here and in LayoutInputs.
bool UIText::Keeps(const LayoutInputs& kept, Vec2 box, uint64_t fontsVersion) const {
  return kept.text == text && kept.font == font && kept.fontSize == fontSize &&
         kept.minSize == minSize && kept.maxSize == maxSize && kept.lineSpacing == lineSpacing &&
         kept.wrap == wrap && kept.bestFit == bestFit && kept.box == box &&
         kept.fontsVersion == fontsVersion;
}

const TextLayout& UIText::Layout() const {
  return KeptLayout(WorldRect());
}

const TextLayout& UIText::KeptLayout(Rect r) const {
  const Vec2 box{r.w, r.h};
  const uint64_t version = TextRenderer::Shared().fontsVersion();
  if (!laidOutFor_ || !Keeps(*laidOutFor_, box, version)) {
    layout_ = LayoutIn(box, SharedTextMeasure());
    laidOutFor_ = LayoutInputs{text,        font, fontSize, minSize, maxSize,
                               lineSpacing, wrap, bestFit,  box,     version};
  }
  return layout_;
}

// TextAlign counts row by row, three to a row, so LowerCenter (7) gives row 2. With a 100 high box
// and a 40 high layout the text starts 60 * 2 / 2 = 60 down; a layout taller than the box makes
// the offset negative for the middle and lower rows.
float UIText::FirstLineTop(const TextLayout& layout, Rect r) const {
  const int row = static_cast<int>(alignment) / 3;
  return r.y + (r.h - layout.height()) * static_cast<float>(row) / 2;
}

std::vector<Vec2> UIText::LinePositions(const TextLayout& layout) const {
  const Rect r = WorldRect();
  const int column = static_cast<int>(alignment) % 3;
  const float top = FirstLineTop(layout, r);
  std::vector<Vec2> positions;
  positions.reserve(layout.lines.size());
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    // The free width is shared out by column: a 150 wide line in a 200 wide box starts 0, 25 or 50
    // in.
    const float x = r.x + (r.w - layout.lines[i].width) * static_cast<float>(column) / 2;
    positions.push_back({x, top + layout.lineHeight * static_cast<float>(i)});
  }
  return positions;
}

bool UIText::Visible() const {
  return !text.empty() && drawColor().a > 0 && canvas();
}

void UIText::Draw(DrawList& list) const {
  if (!Visible()) return;
  const Rect r = WorldRect();
  Emit(list, KeptLayout(r), r);
}

void UIText::DrawWith(DrawList& list, const TextMeasure& measure) const {
  if (!Visible()) return;
  const Rect r = WorldRect();
  Emit(list, LayoutIn({r.w, r.h}, measure), r);
}

// One command a line, each line's box the text's width so that the renderer
// aligns the run it draws.
void UIText::Emit(DrawList& list, const TextLayout& layout, Rect r) const {
  TextStyle style;
  style.font = font;
  style.size = layout.fontSize;
  // The cast needs HAlign to number left, centre and right as 0, 1 and 2.
  style.hAlign = static_cast<HAlign>(static_cast<int>(alignment) % 3);
  if (outline) {
    style.outlineWidth = outlineWidth;
    style.outlineColor = outlineColor;
  }
  if (shadow) {
    style.shadowOffset = shadowOffset;
    style.shadowColor = shadowColor;
  }
  const Color c = drawColor();
  const float top = FirstLineTop(layout, r);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    // A blank line sends no command, but still counts in i, so the lines below keep their place.
    if (layout.lines[i].text.empty()) continue;
    const float y = top + layout.lineHeight * static_cast<float>(i);
    list.Text(layout.lines[i].text, {r.x, y, r.w, layout.lineHeight}, style, c);
  }
}

}  // namespace engine
