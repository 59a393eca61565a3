/*
 * Keeps rasterised glyphs per font size, making sizes and glyphs on first request and dropping
 * sizes from the tail of a list ordered by use.
 */
#include "engine/render/GlyphCache.h"

namespace engine {

const GlyphBitmap& GlyphCache::Size::Glyph(int glyph, int phase) {
  // Glyph 5 at phase 2 gets key 22; a phase outside 0..3 would land on another glyph's entry.
  const int key = glyph * kPhases + phase;
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) {
    it =
        glyphs_.emplace(key, font_->Rasterize(glyph, scale(), float(phase) / kPhases, key_.outline))
            .first;
  }
  return it->second;
}

GlyphCache::Size& GlyphCache::Open(const std::shared_ptr<const Font>& font, SizeKey key) {
  for (auto it = sizes_.begin(); it != sizes_.end(); ++it) {
    if (it->key() == key) {
      sizes_.splice(sizes_.begin(), sizes_, it);
      return sizes_.front();
    }
  }
  ++opened_;
  sizes_.emplace_front(font, key);
  while (sizes_.size() > capacity_) sizes_.pop_back();
  return sizes_.front();
}

}  // namespace engine
