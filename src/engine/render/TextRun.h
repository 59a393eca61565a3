#pragma once
// One line of text as art: white pixels with the glyphs' coverage as alpha,
// at a real pixel size, composed from a GlyphCache size. The sprite keeps
// only the coverage (a byte a pixel) and draws its RGBA pixels for a backend.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Sprite.h"

namespace engine {

struct TextRun {
  SpritePtr sprite;   // null when the line has nothing to draw
  Vec2 origin{0, 0};  // where the pen starts on the baseline, in the sprite's pixels
  float advance = 0;  // pixels from the pen's start to its end
  explicit operator bool() const { return sprite != nullptr; }
};

// The line at the size's pixel size and outline; `glyphs` is scratch space.
TextRun ComposeRun(const Font& font, GlyphCache::Size& size, std::string_view text,
                   std::vector<Font::PlacedGlyph>& glyphs);

}  // namespace engine
