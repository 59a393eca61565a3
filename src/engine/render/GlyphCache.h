#pragma once
// Rasterised glyphs of the font sizes drawn lately. A size is a font at a
// pixel size with an outline width; each holds its glyphs at four sub-pixel
// pen positions. Once more than `capacity` sizes are held, the least recently
// used one goes, so a text drawn at many sizes never throws out every size.
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/render/Font.h"

namespace engine {

class GlyphCache {
 public:
  static constexpr int kPhases = 4;  // sub-pixel pen positions a pixel

  struct SizeKey {
    int font = 0;
    int size64 = 0;  // pixel size in 1/64 pixels
    int outline = 0;
    bool operator==(const SizeKey&) const = default;
  };

  // The glyphs of one size; good until the next Open.
  class Size {
   public:
    Size(std::shared_ptr<const Font> font, SizeKey key) : font_(std::move(font)), key_(key) {}
    const SizeKey& key() const { return key_; }
    float scale() const { return font_->ScaleFor(float(key_.size64) / 64); }
    // The glyph with its pen `phase` quarters of a pixel right of a pixel edge.
    const GlyphBitmap& Glyph(int glyph, int phase);

   private:
    std::shared_ptr<const Font> font_;
    SizeKey key_;
    std::unordered_map<int, GlyphBitmap> glyphs_;  // by glyph x kPhases + phase
  };

  explicit GlyphCache(size_t capacity = 24) : capacity_(capacity > 0 ? capacity : 1) {}

  // The size, made (and counted in sizesOpened) when it is not held; key.font
  // names `font`, whose file must not change while the cache holds its sizes.
  Size& Open(const std::shared_ptr<const Font>& font, SizeKey key);
  void Clear() { sizes_.clear(); }
  size_t sizesHeld() const { return sizes_.size(); }
  uint64_t sizesOpened() const { return opened_; }

 private:
  size_t capacity_;
  std::list<Size> sizes_;  // most recently used first
  uint64_t opened_ = 0;
};

}  // namespace engine
