/*
 * Lays out one line of text and flattens its glyph bitmaps into a single coverage buffer. A first
 * pass positions each glyph and widens the box to hold it; a second copies the bitmaps into a
 * buffer of that final size, which then moves into the sprite's drawing callback.
 */
#include "engine/render/TextRun.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Stamp {
  const GlyphBitmap* bitmap;
  int x, y;  // the bitmap's top-left corner, pixels from the pen's start on the baseline
};

}  // namespace

TextRun ComposeRun(const Font& font, GlyphCache::Size& size, std::string_view text,
                   std::vector<Font::PlacedGlyph>& glyphs) {
  TextRun run;
  const float scale = size.scale();
  const int outline = size.key().outline;
  run.advance = float(font.Place(text, glyphs)) * scale;

  // The line's box (grown by the outline) and every glyph's, which may reach past it.
  int left = -outline, right = int(std::ceil(run.advance)) + outline;
  // Rows count downward from the baseline, so the top is negative; the font's descent is negated
  // to give a bottom below it.
  int top = -int(std::ceil(float(font.ascent()) * scale)) - outline;
  int bottom = int(std::ceil(float(-font.descent()) * scale)) + outline;
  std::vector<Stamp> stamps;
  stamps.reserve(glyphs.size());
  for (const Font::PlacedGlyph& placed : glyphs) {
    const float pen = float(placed.pen) * scale;
    int pixel = int(std::floor(pen));
    int phase = int(std::lround((pen - float(pixel)) * GlyphCache::kPhases));
    // Rounding can reach a whole pixel: with 4 phases, a pen at 10.9 gives pixel 10 and phase 4,
    // which becomes pixel 11, phase 0.
    if (phase == GlyphCache::kPhases) {
      ++pixel;
      phase = 0;
    }
    const GlyphBitmap& bitmap = size.Glyph(placed.glyph, phase);
    if (bitmap.width == 0) continue;
    const Stamp stamp{&bitmap, pixel + bitmap.left, bitmap.top};
    left = std::min(left, stamp.x);
    right = std::max(right, stamp.x + bitmap.width);
    top = std::min(top, stamp.y);
    bottom = std::max(bottom, stamp.y + bitmap.height);
    stamps.push_back(stamp);
  }
  // With nothing to draw, as for empty text, the advance is still set and the sprite stays null.
  if (stamps.empty()) return run;

  const int width = right - left, height = bottom - top;
  std::vector<uint8_t> alpha(size_t(width) * size_t(height), 0);
  for (const Stamp& s : stamps) {
    for (int y = 0; y < s.bitmap->height; ++y) {
      const uint8_t* from = s.bitmap->coverage.data() + size_t(y) * size_t(s.bitmap->width);
      uint8_t* to = alpha.data() + size_t(s.y - top + y) * size_t(width) + size_t(s.x - left);
      // Overlapping glyphs keep the stronger coverage: 200 over 100 stays 200, where a sum could
      // overflow the byte.
      for (int x = 0; x < s.bitmap->width; ++x) to[x] = std::max(to[x], from[x]);
    }
  }
  run.origin = {float(-left), float(-top)};
  run.sprite = Sprite::Deferred(width, height, float(size.key().size64) / 64, {0, 0}, 1,
                                [alpha = std::move(alpha)](Image& image) {
                                  uint8_t* pixel = image.data();
                                  for (const uint8_t a : alpha) {
                                    pixel[0] = pixel[1] = pixel[2] = 255;
                                    pixel[3] = a;
                                    pixel += 4;
                                  }
                                });
  return run;
}

}  // namespace engine
