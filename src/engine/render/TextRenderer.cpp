/*
 * Turns text commands into sprite quads, with two caches in Impl beside the glyph cache: line
 * widths in font units and composed runs. AppendQuads breaks a text with Wrap, which sizes each
 * candidate line through Measure and WidthUnits, then asks RenderRun for each line's art and
 * places it about a snapped pen. The caches know a font by its index, so replacing a font has to
 * empty them. Width and run lookups build their keys in one scratch string, so calls on one
 * instance, const ones too, must not overlap between threads.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

#include "engine/platform/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FontFiles.h"
#include "engine/render/GlyphCache.h"

namespace engine {

namespace {

// Lines measured are kept by font and text, in font units, so that one entry
// serves every size a best fit tries; past this many the cache starts afresh.
constexpr size_t kWidthsKept = 4096;

// Without a font, widths and heights are estimated from DejaVu Sans's shape.
constexpr float kEstimatedAdvance = 0.55f;
constexpr float kEstimatedHeight = 1.17f;

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx): "é" is C3 A9, and only C3
// counts, giving 1.
size_t CountCodePoints(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// Adds the raw bytes of the int, so numbers take a fixed width at the front of a key and cannot
// run into the text after them.
void AppendBytes(std::string& key, int value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

struct TextRenderer::Impl {
  struct FontEntry {
    std::string name;
    std::shared_ptr<const Font> font;  // null: the file could not be read
  };
  struct CachedRun {
    std::string key;
    TextRun run;
  };

  size_t capacity;
  std::vector<FontEntry> fonts;
  uint64_t fontsVersion = 0;
  GlyphCache glyphs;
  std::list<CachedRun> runs;  // most recently used first
  // The stored iterators stay good while runs are reordered, since a list's nodes do not move; a
  // run and its entry here must go together.
  std::unordered_map<std::string, std::list<CachedRun>::iterator> runIndex;
  std::unordered_map<std::string, int> widths;  // font units, by font and text
  std::string key;                              // scratch for lookups
  std::vector<Font::PlacedGlyph> placed;        // scratch for composing
  TextStats stats;

  // Null stands both for an id out of range and for a registered font whose file could not be
  // read, so callers need one check.
  const Font* FontAt(FontId id) const {
    if (id.index < 0 || id.index >= int(fonts.size())) return nullptr;
    return fonts[size_t(id.index)].font.get();
  }

  // Clears the results of every font, not just the replaced one. Runs already handed out keep
  // their art through their own SpritePtr.
  void ForgetFontResults() {
    runIndex.clear();
    runs.clear();
    glyphs.Clear();
    widths.clear();
  }

  int WidthUnits(const Font& font, FontId id, std::string_view text) {
    key.clear();
    AppendBytes(key, id.index);
    key.append(text);
    if (auto it = widths.find(key); it != widths.end()) return it->second;
    // Emptied before the insertion, so the new width is kept and the map never passes kWidthsKept
    // entries.
    if (widths.size() >= kWidthsKept) widths.clear();
    ++stats.widthsWorkedOut;
    return widths.emplace(key, font.Width(text)).first->second;
  }
};

TextRenderer::TextRenderer(size_t cacheCapacity) : impl_(std::make_unique<Impl>()) {
  // At least one run has to fit, because RenderRun returns the front of the list after trimming
  // it.
  impl_->capacity = std::max<size_t>(cacheCapacity, 1);
  // Ids follow the order of registration, so Regular gets 0 and Bold 1; swapping the two lines
  // would swap the faces behind those ids.
  AddFont("Regular", FindFontFile("DejaVuSans.ttf"));
  AddFont("Bold", FindFontFile("DejaVuSans-Bold.ttf"));
}

TextRenderer::~TextRenderer() = default;

TextRenderer& TextRenderer::Shared() {
  static TextRenderer shared;
  return shared;
}

FontId TextRenderer::AddFont(std::string name, const std::string& path) {
  return AddFontData(std::move(name), ReadFontFile(path), path);
}

FontId TextRenderer::AddFontData(std::string name, std::vector<uint8_t> bytes,
                                 const std::string& source) {
  std::shared_ptr<const Font> font = Font::FromBytes(std::move(bytes));
  if (!font) {
    Log::Error("Text: font \"" + name + "\" not found or not readable at " + source +
               " (install fonts-dejavu-core); its text will not be drawn");
  }
  // Counted for an unreadable font too: it still takes or replaces an entry, which changes how its
  // text measures.
  ++impl_->fontsVersion;
  for (size_t i = 0; i < impl_->fonts.size(); ++i) {
    if (impl_->fonts[i].name == name) {
      impl_->fonts[i].font = std::move(font);
      // The id stays the same, so without this the old font's widths and runs would still be found
      // under it.
      impl_->ForgetFontResults();
      return FontId{int(i)};
    }
  }
  impl_->fonts.push_back({std::move(name), std::move(font)});
  return FontId{int(impl_->fonts.size()) - 1};
}

FontId TextRenderer::FindFont(std::string_view name) const {
  for (size_t i = 0; i < impl_->fonts.size(); ++i) {
    if (impl_->fonts[i].name == name) return FontId{int(i)};
  }
  Log::Warning("Text: unknown font \"" + std::string(name) + "\"; using Regular");
  return kFontRegular;
}

bool TextRenderer::available(FontId font) const {
  return impl_->FontAt(font) != nullptr;
}

uint64_t TextRenderer::fontsVersion() const {
  return impl_->fontsVersion;
}

Vec2 TextRenderer::Measure(std::string_view text, FontId font, float size) const {
  ++impl_->stats.linesMeasured;
  const Font* f = impl_->FontAt(font);
  // Five letters at size 20 are estimated as 0.55 * 20 * 5 = 55 wide and 1.17 * 20 = 23.4 high.
  if (!f) return {kEstimatedAdvance * size * float(CountCodePoints(text)), kEstimatedHeight * size};
  const float scale = f->ScaleFor(size);
  return {float(impl_->WidthUnits(*f, font, text)) * scale,
          float(f->ascent() - f->descent()) * scale};
}

float TextRenderer::LineHeight(FontId font, float size) const {
  const Font* f = impl_->FontAt(font);
  if (!f) return kEstimatedHeight * size;
  return float(f->ascent() - f->descent() + f->lineGap()) * f->ScaleFor(size);
}

std::vector<std::string> TextRenderer::Wrap(std::string_view text, FontId font, float size,
                                            float maxWidth) const {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::string line;
    size_t pos = 0;
    // The test is <= so that an empty paragraph still makes one pass and gives an empty line:
    // "a\n\nb" becomes three lines.
    while (pos <= paragraph.size()) {
      size_t space = paragraph.find(' ', pos);
      if (space == std::string_view::npos) space = paragraph.size();
      const std::string_view word = paragraph.substr(pos, space - pos);
      std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      // A line that is still empty takes its word whatever the width, so an overlong word puts no
      // blank line before it. With the estimated widths at size 20 (11 a letter) and maxWidth 60,
      // "ab cd ef" breaks after "ab cd" (55), as the whole would be 88.
      if (maxWidth > 0 && !line.empty() && Measure(candidate, font, size).x > maxWidth) {
        lines.push_back(std::move(line));
        line = std::string(word);
      } else {
        line = std::move(candidate);
      }
      pos = space + 1;
    }
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

TextRun TextRenderer::RenderRun(std::string_view text, FontId font, float pixelSize,
                                int outlinePixels) {
  // Sizes are told apart in 64ths of a pixel: 16.5 becomes 1056, and closer sizes share a run.
  // Anything under 1/128 rounds to 0 and draws nothing.
  const int size64 = int(std::lround(pixelSize * 64));
  if (text.empty() || !available(font) || size64 <= 0) return {};
  const GlyphCache::SizeKey sizeKey{font.index, size64, std::max(outlinePixels, 0)};
  std::string& key = impl_->key;
  key.clear();
  AppendBytes(key, sizeKey.font);
  AppendBytes(key, sizeKey.size64);
  AppendBytes(key, sizeKey.outline);
  key.append(text);
  if (auto it = impl_->runIndex.find(key); it != impl_->runIndex.end()) {
    // Moves the run to the front without copying it, so the back of the list is the one used
    // longest ago.
    impl_->runs.splice(impl_->runs.begin(), impl_->runs, it->second);
    return it->second->run;
  }
  const std::shared_ptr<const Font>& f = impl_->fonts[size_t(font.index)].font;
  GlyphCache::Size& size = impl_->glyphs.Open(f, sizeKey);
  ++impl_->stats.runsComposed;
  // The scratch key must stay untouched until the emplace below: measuring a line in between would
  // overwrite it and file the run under the wrong key.
  impl_->runs.push_front({key, ComposeRun(*f, size, text, impl_->placed)});
  impl_->runIndex.emplace(key, impl_->runs.begin());
  while (impl_->runs.size() > impl_->capacity) {
    // The index entry goes first, because the key it is looked up by lives in the list node.
    impl_->runIndex.erase(impl_->runs.back().key);
    impl_->runs.pop_back();
  }
  return impl_->runs.front().run;
}

void TextRenderer::AppendQuads(const TextCommand& text, float pixelScale,
                               std::vector<QuadCommand>& out) {
  const TextStyle& style = text.style;
  const Font* font = impl_->FontAt(style.font);
  // Written as !(x > 0) so that NaN is turned away along with zero and negatives, before the
  // division by pixelScale.
  if (text.text.empty() || !font || !(pixelScale > 0) || !(style.size > 0)) return;
  const float pixelSize = style.size * pixelScale;
  const int outlinePixels = int(std::lround(style.outlineWidth * pixelScale));
  const float ascent = float(font->ascent()) * font->ScaleFor(style.size);
  const bool shadow = style.shadowOffset.x != 0 || style.shadowOffset.y != 0;
  // At 1.5 pixels a logical pixel, snap takes 10.2 to 15.3, rounds to 15 and gives back 10.
  const float inv = 1 / pixelScale;
  // Whole display pixels, so that a run's pixels land on the display's own.
  auto snap = [pixelScale, inv](float logical) { return std::round(logical * pixelScale) * inv; };
  // The pen sits on the baseline but dest starts at the top-left corner, so each run's own origin
  // is taken off; fill and outline art of different sizes then line up on one pen.
  auto quad = [inv](const TextRun& run, Vec2 pen, Color tint) {
    return QuadCommand{
        .sprite = run.sprite,
        .dest = {pen.x - run.origin.x * inv, pen.y - run.origin.y * inv,
                 float(run.sprite->width()) * inv, float(run.sprite->height()) * inv},
        .tint = tint};
  };

  std::vector<std::string> wrapped;
  std::string_view single = text.text;
  if (style.wrap || single.find('\n') != std::string_view::npos) {
    wrapped = Wrap(text.text, style.font, style.size, style.wrap ? text.box.w : 0);
  }
  // Wrap returns at least one line, so an empty list can only mean that the text was left whole.
  const size_t lineCount = wrapped.empty() ? 1 : wrapped.size();
  const float lineHeight = LineHeight(style.font, style.size) * style.lineSpacing;
  const float blockHeight = lineHeight * float(lineCount);
  float y = text.box.y;
  // A block taller than its box spills evenly: 120 in a box of 100 starts 10 above it.
  if (style.vAlign == VAlign::Middle) y += (text.box.h - blockHeight) / 2;
  if (style.vAlign == VAlign::Bottom) y += text.box.h - blockHeight;

  // y moves on in the loop header, so a blank line skipped by continue still takes up its height.
  for (size_t i = 0; i < lineCount; ++i, y += lineHeight) {
    const std::string_view line = wrapped.empty() ? single : std::string_view(wrapped[i]);
    const TextRun fill = RenderRun(line, style.font, pixelSize);
    if (!fill) continue;
    float x = text.box.x;
    const float width = fill.advance * inv;
    if (style.hAlign == HAlign::Center) x += (text.box.w - width) / 2;
    if (style.hAlign == HAlign::Right) x += text.box.w - width;
    const Vec2 pen{snap(x), snap(y + ascent)};
    // Quads are drawn in the order they are added, so the shadow must come before the outline and
    // the fill. Its alpha is scaled by the text's, so all fade together: 0.5 under a text at 0.4
    // gives 0.2.
    if (shadow) {
      const Vec2 shadowPen{snap(x + style.shadowOffset.x), snap(y + ascent + style.shadowOffset.y)};
      out.push_back(
          quad(fill, shadowPen, style.shadowColor.WithAlpha(style.shadowColor.a * text.color.a)));
    }
    if (outlinePixels > 0) {
      if (const TextRun outline = RenderRun(line, style.font, pixelSize, outlinePixels)) {
        out.push_back(
            quad(outline, pen, style.outlineColor.WithAlpha(style.outlineColor.a * text.color.a)));
      }
    }
    out.push_back(quad(fill, pen, text.color));
  }
}

size_t TextRenderer::cachedRuns() const {
  return impl_->runs.size();
}

TextStats TextRenderer::stats() const {
  TextStats stats = impl_->stats;
  // The glyph cache keeps this count itself, so it is filled in on the copy at each read.
  stats.glyphSizesOpened = impl_->glyphs.sizesOpened();
  return stats;
}

}  // namespace engine
