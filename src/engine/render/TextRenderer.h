#pragma once
// Text on stb_truetype with DejaVu Sans (Latin with accents, Cyrillic;
// UTF-8), the same on every target. Measures in logical pixels from the
// font's own units, so a width is the same at any window size; renders runs
// as white art at the real pixel size of the display (a TextCommand's
// logical size times the backend's pixel scale), placed on whole display
// pixels so they stay crisp. Tint colours the white runs when they are drawn.
//
// Kept between frames: the widths of the lines measured (in font units, for
// every size), the rasterised glyphs of the sizes drawn lately (GlyphCache)
// and the runs, by (text, font, pixel size, outline), with a
// least-recently-used cap: a text that does not change is not drawn again.
//
// A missing font file is logged once; measuring then estimates widths and
// drawing draws nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextRun.h"
#include "engine/render/TextStyle.h"

namespace engine {

// What the text code has done since it started (tests and profiles).
struct TextStats {
  uint64_t linesMeasured = 0;
  uint64_t widthsWorkedOut = 0;  // of those, not found kept
  uint64_t runsComposed = 0;
  uint64_t glyphSizesOpened = 0;
};

class TextRenderer {
 public:
  // Registers Regular and Bold DejaVu Sans (found in the usual font folders).
  explicit TextRenderer(size_t cacheCapacity = 256);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The process-wide instance the frame renderer and the interface share.
  static TextRenderer& Shared();

  // Registers a font file under a name (or replaces the font of that name);
  // returns its id. A file that cannot be read is logged; its text draws nothing.
  FontId AddFont(std::string name, const std::string& path);
  // The same from the bytes of a font file (a packaged file system, a
  // download); `source` names them in the log.
  FontId AddFontData(std::string name, std::vector<uint8_t> bytes, const std::string& source);
  // "Regular", "Bold" or a registered name; unknown names log and give Regular.
  FontId FindFont(std::string_view name) const;
  bool available(FontId font) const;
  // Changes whenever a font is added or replaced: layouts made before are stale.
  uint64_t fontsVersion() const;

  // Width and height of one line (no '\n' handling) at `size` logical pixels.
  Vec2 Measure(std::string_view text, FontId font, float size) const;
  // Distance between two baselines at `size` logical pixels.
  float LineHeight(FontId font, float size) const;
  // Breaks at '\n', and (when maxWidth > 0) at spaces so that each line fits
  // maxWidth; a single word wider than maxWidth keeps its own line.
  std::vector<std::string> Wrap(std::string_view text, FontId font, float size,
                                float maxWidth) const;

  // One line as white art at `pixelSize` real pixels (the outline, when
  // given, grows the art by that many pixels on every side). Empty for text
  // with nothing to draw or a missing font.
  TextRun RenderRun(std::string_view text, FontId font, float pixelSize, int outlinePixels = 0);

  // Turns a text command into sprite quads in logical pixels for a display
  // with `pixelScale` real pixels a logical pixel: shadow, outline, then fill.
  void AppendQuads(const TextCommand& text, float pixelScale, std::vector<QuadCommand>& out);

  size_t cachedRuns() const;
  TextStats stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
