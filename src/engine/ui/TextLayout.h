#pragma once
// Breaking a UTF-8 text into lines inside a box, and finding the largest font
// size at which it fits (best fit), so long German and Russian texts stay in
// their boxes. Measuring is the text backend's job, behind TextMeasure.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Utf8.h"

namespace engine {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Width in logical pixels of one line of `text` at `size` logical pixels.
  virtual float Width(std::string_view text, FontId font, float size) const = 0;
  // Distance between the baselines of two lines at `size`.
  virtual float LineHeight(FontId font, float size) const = 0;
};

struct TextLayoutRequest {
  std::string_view text;
  FontId font = kFontRegular;
  float fontSize = 32;
  bool wrap = true;
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  float lineSpacing = 1;  // a factor of the font's line height
};

struct TextLine {
  std::string text;
  float width = 0;
};

struct TextLayout {
  float fontSize = 0;
  float lineHeight = 0;  // including lineSpacing
  std::vector<TextLine> lines;
  bool brokeWord = false;  // a word wider than the box was cut across lines
  float height() const { return lineHeight * static_cast<float>(lines.size()); }
  // The widest line.
  float width() const;
};

TextLayout LayoutText(const TextLayoutRequest& request, Vec2 box, const TextMeasure& measure);

}  // namespace engine
