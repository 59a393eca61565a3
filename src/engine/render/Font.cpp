/*
 * Reads a TrueType font through stb_truetype, measures text in font units and rasterises glyphs.
 * FromBytes checks the table ranges, initialises the font and reads the hinting zones before
 * anything else may use it. Width and Place share Walk, which fills the glyph, advance and kerning
 * caches as it goes. Rasterize hints a glyph's outline, sizes a bitmap around it, fills in the
 * coverage and, for an outlined glyph, strokes the same hinted contour.
 */
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "engine/render/GlyphStroke.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

// Advances are unsigned in the font file, so a negative marker can't be mistaken for one.
constexpr int kUnknown = -1;

// Pixels between two points of a flattened curve, at most: for outlines,
// and for coverage (stb_truetype's own default).
constexpr float kFlatStep = 1.5f;
constexpr float kFlatness = 0.35f;

// Letters whose flat tops and bottoms mark the zones light hinting keeps on
// whole pixels: x-height, cap height, ascender, descender.
constexpr char32_t kZoneTops[] = {U'x', U'H', U'l'};
constexpr char32_t kZoneBottoms[] = {U'p'};

// Turns a glyph's lines and curves into straight segments in bitmap pixels, y down. One object
// serves one glyph: Flatten moves the segments out and leaves the pen where it ended.
class ContourFlattener {
 public:
  ContourFlattener(float scale, Vec2 offset) : scale_(scale), offset_(offset) {}

  std::vector<ContourSegment> Flatten(const stbtt_vertex* vertices, int count) {
    for (int i = 0; i < count; ++i) {
      const stbtt_vertex& v = vertices[i];
      const Vec2 to = At(v.x, v.y);
      switch (v.type) {
        case STBTT_vmove:
          // A move starts a new contour: it adds no segment, and the pen is set after the switch.
          break;
        case STBTT_vline:
          segments_.push_back({at_, to});
          break;
        case STBTT_vcurve:
          // The single control point is passed twice, which adds zero to the length estimate; the
          // quadratic branch ignores the second.
          Curve(at_, At(v.cx, v.cy), At(v.cx, v.cy), to, false);
          break;
        case STBTT_vcubic:
          Curve(at_, At(v.cx, v.cy), At(v.cx1, v.cy1), to, true);
          break;
        default:
          break;
      }
      at_ = to;
    }
    return std::move(segments_);
  }

 private:
  // Font units have y up and bitmaps y down, hence the minus sign.
  Vec2 At(float x, float y) const { return {x * scale_ + offset_.x, -y * scale_ + offset_.y}; }

  static float Distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

  void Curve(Vec2 p0, Vec2 c0, Vec2 c1, Vec2 p1, bool cubic) {
    const float length = Distance(p0, c0) + Distance(c0, c1) + Distance(c1, p1);
    // The path through the control points is at least as long as the curve, so the estimate errs
    // towards more steps. A length of 10 gives ceil(10 / 1.5) = 7; a degenerate curve still gets
    // one, and 32 caps the cost of huge glyphs.
    const int steps = std::clamp(int(std::ceil(length / kFlatStep)), 1, 32);
    Vec2 from = p0;
    for (int i = 1; i <= steps; ++i) {
      const float t = float(i) / float(steps), u = 1 - t;
      Vec2 p;
      if (cubic) {
        const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        p = {a * p0.x + b * c0.x + c * c1.x + d * p1.x, a * p0.y + b * c0.y + c * c1.y + d * p1.y};
      } else {
        const float a = u * u, b = 2 * u * t, c = t * t;
        p = {a * p0.x + b * c0.x + c * p1.x, a * p0.y + b * c0.y + c * p1.y};
      }
      segments_.push_back({from, p});
      from = p;
    }
  }

  float scale_;
  Vec2 offset_;
  Vec2 at_{0, 0};
  std::vector<ContourSegment> segments_;
};

// Does no bounds check: the caller must know that count bytes exist from at. The bytes 1 and 2
// read as 258.
uint32_t ReadBigEndian(const std::vector<uint8_t>& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + size_t(i)];
  return value;
}

// stb_truetype trusts the file: a font whose table directory or tables reach
// past its end (a file cut short) is refused before it reads any of them.
bool TablesInside(const std::vector<uint8_t>& bytes) {
  constexpr size_t kHeader = 12, kRecord = 16;
  if (bytes.size() < kHeader) return false;
  const size_t tables = ReadBigEndian(bytes, 4, 2);
  // The whole directory must fit before its records are read: 10 tables need 12 + 160 = 172 bytes.
  if (bytes.size() < kHeader + tables * kRecord) return false;
  for (size_t i = 0; i < tables; ++i) {
    const size_t record = kHeader + i * kRecord;
    // Held in 64 bits so that the sum of two 32-bit values can't wrap round and pass the test.
    const uint64_t offset = ReadBigEndian(bytes, record + 8, 4);
    const uint64_t length = ReadBigEndian(bytes, record + 12, 4);
    if (offset + length > bytes.size()) return false;
  }
  return true;
}

// Moves the heights of points and control points in place and leaves x alone, so hinting doesn't
// change widths. Control points go through the same mapping as end points, to keep curves in step
// with their ends.
void HintHeights(const VerticalHints& hints, stbtt_vertex* vertices, int count, float scale) {
  const std::vector<VerticalHints::Knot> knots = hints.KnotsAt(scale);
  // Back in font units, so that stb_truetype scales heights as it scales widths.
  auto hinted = [&knots, scale](stbtt_vertex_type y) {
    return stbtt_vertex_type(std::lround(VerticalHints::Pixels(knots, float(y), scale) / scale));
  };
  for (int i = 0; i < count; ++i) {
    stbtt_vertex& v = vertices[i];
    v.y = hinted(v.y);
    if (v.type == STBTT_vcurve || v.type == STBTT_vcubic) v.cy = hinted(v.cy);
    if (v.type == STBTT_vcubic) v.cy1 = hinted(v.cy1);
  }
}

}  // namespace

std::unique_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes) {
  if (!TablesInside(bytes)) return nullptr;
  std::unique_ptr<Font> font(new Font(std::move(bytes)));
  // Offset 0 means a single font at the start of the data, the only layout TablesInside has
  // checked. Font collections give another offset and unrecognised data gives -1, so both are
  // refused.
  if (stbtt_GetFontOffsetForIndex(font->bytes_.data(), 0) != 0 ||
      !stbtt_InitFont(font->info_.get(), font->bytes_.data(), 0)) {
    return nullptr;
  }
  stbtt_GetFontVMetrics(font->info_.get(), &font->ascent_, &font->descent_, &font->lineGap_);
  // Needs the initialised info_, since it looks up glyphs and their boxes.
  font->hints_ = font->ReadZones();
  font->advances_.assign(size_t(std::max(font->info_->numGlyphs, 0)), kUnknown);
  return font;
}

VerticalHints Font::ReadZones() const {
  std::vector<int> zones;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const char32_t letter : kZoneTops) {
    // A glyph without an outline has no box and adds no zone. Tops use the upper edge y1, the
    // descender below uses the lower edge y0.
    if (stbtt_GetGlyphBox(info_.get(), Glyph(letter), &x0, &y0, &x1, &y1)) zones.push_back(y1);
  }
  for (const char32_t letter : kZoneBottoms) {
    if (stbtt_GetGlyphBox(info_.get(), Glyph(letter), &x0, &y0, &x1, &y1)) zones.push_back(y0);
  }
  return VerticalHints(std::move(zones));
}

Font::Font(std::vector<uint8_t> bytes)
    : bytes_(std::move(bytes)), info_(std::make_unique<stbtt_fontinfo>()) {}

Font::~Font() = default;

float Font::ScaleFor(float size) const {
  return stbtt_ScaleForMappingEmToPixels(info_.get(), size);
}

int Font::Glyph(char32_t code) const {
  auto it = glyphs_.find(code);
  if (it == glyphs_.end()) {
    // A code point the font lacks gives glyph 0, which is cached like any other.
    it = glyphs_.emplace(code, stbtt_FindGlyphIndex(info_.get(), int(code))).first;
  }
  return it->second;
}

int Font::Advance(int glyph) const {
  if (glyph < 0 || size_t(glyph) >= advances_.size()) return 0;
  int& advance = advances_[size_t(glyph)];
  if (advance == kUnknown) {
    int leftSideBearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &leftSideBearing);
  }
  return advance;
}

int Font::Kerning(int left, int right) const {
  // Packs the pair into one key, left in the high half, so (3, 5) and (5, 3) stay distinct.
  const uint64_t key = (uint64_t(uint32_t(left)) << 32) | uint32_t(right);
  auto it = kerning_.find(key);
  if (it == kerning_.end()) {
    it = kerning_.emplace(key, stbtt_GetGlyphKernAdvance(info_.get(), left, right)).first;
  }
  return it->second;
}

// Calls visit with each glyph and its pen position, and returns the final pen. With advances 10
// and 12 and a kerning of -2 between them, the pens are 0 and 8 and the result is 20.
template <typename Visit>
int Font::Walk(std::string_view text, Visit&& visit) const {
  int pen = 0, previous = -1;
  for (size_t pos = 0; pos < text.size();) {
    // DecodeUtf8 moves pos forward, which is what ends the loop.
    const int glyph = Glyph(DecodeUtf8(text, pos));
    if (previous >= 0) pen += Kerning(previous, glyph);
    visit(glyph, pen);
    pen += Advance(glyph);
    previous = glyph;
  }
  return pen;
}

int Font::Width(std::string_view text) const {
  return Walk(text, [](int, int) {});
}

int Font::Place(std::string_view text, std::vector<PlacedGlyph>& out) const {
  out.clear();
  return Walk(text, [&out](int glyph, int pen) { out.push_back({glyph, pen}); });
}

GlyphBitmap Font::Rasterize(int glyph, float scale, float shiftX, int outline) const {
  GlyphBitmap bitmap;
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetGlyphShape(info_.get(), glyph, &vertices);
  // A glyph with no outline, such as a space, gives an empty bitmap of zero size.
  if (count <= 0 || !vertices) return bitmap;
  // Comes before the bounds are taken, so that box, coverage and stroke all see the same hinted
  // heights.
  HintHeights(hints_, vertices, count, scale);

  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  auto extend = [&](float x, float y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  };
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    extend(v.x, v.y);
    // A curve stays within the hull of its points, so including the control points may enlarge the
    // box but can't cut the glyph.
    if (v.type == STBTT_vcurve || v.type == STBTT_vcubic) extend(v.cx, v.cy);
    if (v.type == STBTT_vcubic) extend(v.cx1, v.cy1);
  }
  const int x0 = int(std::floor(minX * scale + shiftX)), x1 = int(std::ceil(maxX * scale + shiftX));
  // Negating y swaps the ends: the highest point gives the top row. At scale 0.5, heights from -4
  // to 21 cover rows -11 to 2.
  const int y0 = int(std::floor(-maxY * scale)), y1 = int(std::ceil(-minY * scale));
  if (x1 > x0 && y1 > y0) {
    // An outline needs its radius and a pixel of fade around the glyph.
    const int grow = outline > 0 ? outline + 1 : 0;
    bitmap.left = x0 - grow;
    bitmap.top = y0 - grow;
    bitmap.width = x1 - x0 + 2 * grow;
    bitmap.height = y1 - y0 + 2 * grow;
    bitmap.coverage.assign(size_t(bitmap.width) * size_t(bitmap.height), 0);
    // The target starts grow rows and columns inside the bitmap but keeps the full width as its
    // stride. With outline 2, grow is 3, and a glyph 10 pixels wide sits in the middle of a
    // 16-pixel row.
    stbtt__bitmap target{
        x1 - x0, y1 - y0, bitmap.width,
        bitmap.coverage.data() + size_t(grow) * size_t(bitmap.width) + size_t(grow)};
    stbtt_Rasterize(&target, kFlatness, vertices, count, scale, scale, shiftX, 0, x0, y0, 1,
                    nullptr);
    if (grow > 0) {
      // The offset carries the subpixel shift and moves the origin to the grown bitmap's corner,
      // lining the contour up with the coverage already drawn.
      const std::vector<ContourSegment> contour =
          ContourFlattener(scale, {shiftX - float(bitmap.left), -float(bitmap.top)})
              .Flatten(vertices, count);
      bitmap.coverage =
          StrokeGlyph(bitmap.coverage, bitmap.width, bitmap.height, contour, float(outline));
    }
  }
  // The vertices belong to stb_truetype's allocation and are freed once both the fill and the
  // stroke have read them.
  stbtt_FreeShape(info_.get(), vertices);
  return bitmap;
}

}  // namespace engine
