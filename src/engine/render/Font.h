#pragma once
// One TrueType font read by stb_truetype, in font units: the glyph of each
// code point, advances, kerning and the vertical metrics, each looked up once
// and kept; and glyph coverage rasterised at a scale. Measuring in font units
// and scaling afterwards gives the same widths at every size, on every target.
//
// Not thread-safe (the lookups are cached): the text code runs on the main thread.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/VerticalHints.h"

struct stbtt_fontinfo;

namespace engine {

// A glyph's coverage (0..255 a pixel, rows top to bottom) placed relative to
// its pen position on the baseline, y down.
struct GlyphBitmap {
  int left = 0, top = 0;
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;
};

class Font {
 public:
  struct PlacedGlyph {
    int glyph;
    int pen;  // font units from the start of the run
  };

  // Null when the bytes are not a single TrueType or OpenType font that can
  // be read.
  static std::unique_ptr<Font> FromBytes(std::vector<uint8_t> bytes);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Pixels a font unit when the em is `size` pixels.
  float ScaleFor(float size) const;
  // Font units above (positive) and below (negative) the baseline, and the
  // gap between lines.
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }
  int lineGap() const { return lineGap_; }

  // Advance of a UTF-8 line in font units, kerning included.
  int Width(std::string_view text) const;
  // The glyphs of a UTF-8 line and their pen positions; returns the advance.
  int Place(std::string_view text, std::vector<PlacedGlyph>& out) const;

  // The glyph at `scale` pixels a font unit, its pen `shiftX` pixels (0..1)
  // right of a pixel edge, its heights hinted (VerticalHints). With
  // `outline` pixels, the glyph grown by that much on every side (a stroke
  // around it, its inside filled).
  GlyphBitmap Rasterize(int glyph, float scale, float shiftX, int outline) const;

 private:
  explicit Font(std::vector<uint8_t> bytes);
  int Glyph(char32_t code) const;
  int Advance(int glyph) const;
  int Kerning(int left, int right) const;
  template <typename Visit>
  int Walk(std::string_view text, Visit&& visit) const;
  VerticalHints ReadZones() const;

  std::vector<uint8_t> bytes_;  // stb_truetype reads the font from here
  std::unique_ptr<stbtt_fontinfo> info_;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  VerticalHints hints_;
  mutable std::unordered_map<char32_t, int> glyphs_;
  mutable std::vector<int> advances_;  // by glyph; kUnknown until read
  mutable std::unordered_map<uint64_t, int> kerning_;
};

}  // namespace engine
