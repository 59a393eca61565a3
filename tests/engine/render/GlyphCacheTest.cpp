/*
 * Checks that glyph bitmaps are cached per size key and per sub-pixel pen, and that a full cache
 * drops the size unused for longest. Addresses are compared to tell a cached glyph from one made
 * again. Without the DejaVu font the tests are skipped.
 */
#include <gtest/gtest.h>

#include "engine/render/FontFiles.h"
#include "engine/render/GlyphCache.h"

namespace engine {
namespace {

class GlyphCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = Font::FromBytes(ReadFontFile(FindFontFile("DejaVuSans.ttf")));
    if (!font_) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
  }
  std::shared_ptr<const Font> font_;
};

TEST_F(GlyphCacheTest, TheLeastRecentlyUsedSizeGoesAndTheOthersKeepTheirGlyphs) {
  GlyphCache cache(2);
  const GlyphCache::SizeKey a{0, 20 * 64, 0}, b{0, 21 * 64, 0}, c{0, 20 * 64, 2};
  const GlyphBitmap* glyph = &cache.Open(font_, a).Glyph(36, 0);
  cache.Open(font_, b);
  EXPECT_EQ(&cache.Open(font_, a).Glyph(36, 0), glyph) << "a size held keeps its glyphs";
  cache.Open(font_, c);  // b is the least recently used
  EXPECT_EQ(cache.sizesOpened(), 3u);
  EXPECT_EQ(cache.sizesHeld(), 2u);
  // Opening c evicted b, not a: a is still held and opens nothing new, while b counts as a fourth
  // opening.
  cache.Open(font_, a);
  EXPECT_EQ(cache.sizesOpened(), 3u);
  cache.Open(font_, b);
  EXPECT_EQ(cache.sizesOpened(), 4u);
}

TEST_F(GlyphCacheTest, EachSubPixelPenHasItsOwnPixels) {
  GlyphCache cache(1);
  GlyphCache::Size& size = cache.Open(font_, {0, 40 * 64, 0});
  // Both are references, so adding the second glyph must leave the first in place.
  const GlyphBitmap& atEdge = size.Glyph(36, 0);
  const GlyphBitmap& half = size.Glyph(36, 2);
  ASSERT_GT(atEdge.width, 0);
  EXPECT_NE(atEdge.coverage, half.coverage) << "half a pixel to the right covers other pixels";
  EXPECT_EQ(&size.Glyph(36, 0), &atEdge);
}

}  // namespace
}  // namespace engine
