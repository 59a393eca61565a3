// Sprites on a backend: small ones share atlas pages with a gutter that
// repeats their edge, big ones get textures of their own, and what dies
// gives its place back. The frame's quads go to the backend in batches.
#include <gtest/gtest.h>

#include <unordered_map>

#include "engine/render/DrawListPlayer.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

using test::SolidSprite;

// Keeps every texture's pixels, so that tests can look at the pages.
class PixelBackend final : public RenderBackend {
 public:
  // Kept by id and erased on destruction, so the map's size is the number of live textures,
  // whereas created counts every one ever made.
  std::unordered_map<TextureId, Image> textures;
  int created = 0;

  TextureId CreateTexture(const Image& image) override {
    ++created;
    textures[next_] = image;
    // Ids count upwards and are not used twice, so a new texture cannot be mistaken for a
    // destroyed one.
    return next_++;
  }
  void UpdateTexture(TextureId texture, int x, int y, const Image& image) override {
    // at() throws for an id that was destroyed or never handed out, so an upload to a stale
    // texture fails the test instead of making a new entry.
    Image& page = textures.at(texture);
    for (int j = 0; j < image.height(); ++j) {
      for (int i = 0; i < image.width(); ++i) page.Set(x + i, y + j, image.At(i, j));
    }
  }
  void DestroyTexture(TextureId texture) override { textures.erase(texture); }
  float pixelScale() const override { return 1; }
  void BeginFrame(const Background&) override {}
  void DrawQuads(TextureId, const std::vector<TexturedQuad>&) override {}
  void DrawGeometry(TextureId, const std::vector<Vertex>&, const std::vector<int>&) override {}
  void SetClip(std::optional<Rect>) override {}
  Image ReadPixels() override { return {}; }
  void Present() override {}

 private:
  TextureId next_ = 1;
};

// A sprite whose left half is red and right half blue.
SpritePtr Halves(int w, int h) {
  // Starts all red, then the columns from w / 2 on turn blue: for a width of 10, columns 0 to 4
  // are red and 5 to 9 blue. Different colours at the two edges show which one a gutter repeats.
  Image image(w, h, {1, 0, 0, 1});
  for (int y = 0; y < h; ++y) {
    for (int x = w / 2; x < w; ++x) image.Set(x, y, {0, 0, 1, 1});
  }
  return Sprite::Make(std::move(image), 100);
}

TEST(TextureCacheTest, SmallSpritesShareAPageAndTheirGutterRepeatsTheirEdge) {
  PixelBackend backend;
  TextureCache cache(backend);
  const SpritePtr a = Halves(10, 6), b = SolidSprite(7, 7, {0, 1, 0, 1});
  const TextureRegion ra = cache.Get(a), rb = cache.Get(b);
  ASSERT_TRUE(ra && rb);
  EXPECT_EQ(ra.texture, rb.texture);
  // Two sprites and one created texture: the second went into the existing page as an update.
  EXPECT_EQ(backend.created, 1);
  EXPECT_EQ(ra.textureSize, (Vec2{TextureCache::kPageSize, TextureCache::kPageSize}));
  EXPECT_EQ(ra.rect.w, 10);
  EXPECT_EQ(ra.rect.h, 6);

  const Image& page = backend.textures.at(ra.texture);
  const int x = static_cast<int>(ra.rect.x), y = static_cast<int>(ra.rect.y);
  EXPECT_EQ(page.At(x, y), (Color{1, 0, 0, 1}));
  // The last pixel of the 10 x 6 sprite, so together with the first it shows that the picture lies
  // in the page unshifted and uncut.
  EXPECT_EQ(page.At(x + 9, y + 5), (Color{0, 0, 1, 1}));
  for (int g = 1; g <= TextureCache::kGutter; ++g) {
    // The corner gutter repeats the nearest corner pixel diagonally, and the right one repeats
    // column 9. Filtering at the sprite's edge then blends with its own colour, not with a
    // neighbour's.
    EXPECT_EQ(page.At(x - g, y - g), (Color{1, 0, 0, 1})) << "corner gutter " << g;
    EXPECT_EQ(page.At(x + 9 + g, y + 2), (Color{0, 0, 1, 1})) << "right gutter " << g;
  }
  const TextureRegion white = cache.White(ra.texture);
  EXPECT_EQ(white.texture, ra.texture);
  EXPECT_EQ(page.At(static_cast<int>(white.rect.x), static_cast<int>(white.rect.y)),
            (Color{1, 1, 1, 1}));
}

TEST(TextureCacheTest, ABigSpriteHasItsOwnTextureAndWhatDiesGivesItsPlaceBack) {
  PixelBackend backend;
  TextureCache cache(backend);
  // One pixel over the limit in width alone is enough for a texture of its own, however low the
  // sprite is.
  SpritePtr big = SolidSprite(TextureCache::kMostShared + 1, 4, {1, 1, 1, 1});
  SpritePtr small = SolidSprite(12, 12, {1, 1, 1, 1});
  const TextureRegion rBig = cache.Get(big), rSmall = cache.Get(small);
  EXPECT_NE(rBig.texture, rSmall.texture);
  EXPECT_EQ(rBig.rect, (Rect{0, 0, TextureCache::kMostShared + 1, 4}));
  EXPECT_EQ(backend.textures.size(), 2u);

  // These are the last references held here, and the cache must not keep the sprites alive itself.
  // Their places are given back in ReleaseDead, not at the moment they die.
  big.reset();
  small.reset();
  cache.ReleaseDead();
  EXPECT_EQ(backend.textures.size(), 1u) << "the big texture goes, the page stays";
  const TextureRegion again = cache.Get(SolidSprite(12, 12, {1, 1, 1, 1}));
  EXPECT_EQ(again.texture, rSmall.texture);
  EXPECT_EQ(again.rect, rSmall.rect) << "the freed slot is reused";
  EXPECT_EQ(cache.pages(), 1u);
}

TEST(TextureCacheTest, AFullPageOpensAnother) {
  PixelBackend backend;
  TextureCache cache(backend);
  // Holds on to each sprite, since a dead one could give its slot back and the page would never
  // fill.
  std::vector<SpritePtr> sprites;
  const int side = TextureCache::kMostShared;
  const int perPage = (TextureCache::kPageSize / (side + 2 * TextureCache::kGutter + 8)) *
                      (TextureCache::kPageSize / (side + 2 * TextureCache::kGutter));
  // The loop makes perPage + 2 sprites, which is more than one page takes but not enough to need a
  // third.
  for (int i = 0; i <= perPage + 1; ++i) {
    sprites.push_back(SolidSprite(side, side, {1, 1, 1, 1}));
    ASSERT_TRUE(cache.Get(sprites.back()));
  }
  EXPECT_EQ(cache.pages(), 2u);
}

class DrawListPlayerTest : public ::testing::Test {
 protected:
  // Declared in the order of use: the cache needs the backend and the player needs both, and
  // members are built from top to bottom and destroyed in reverse.
  RecordingBackend backend;
  TextureCache textures{backend};
  DrawListPlayer player{backend, textures, TextRenderer::Shared()};

  std::vector<size_t> BatchSizes() const {
    std::vector<size_t> sizes;
    for (const auto& call : backend.calls()) {
      if (const auto* q = std::get_if<RecordingBackend::Quads>(&call))
        sizes.push_back(q->quads.size());
    }
    return sizes;
  }
};

TEST_F(DrawListPlayerTest, QuadsAndFillsOnOnePageGoAsOneBatchUntilTheTextureOrClipChanges) {
  const SpritePtr small = SolidSprite(8, 8, {1, 0, 0, 1});
  const SpritePtr big = SolidSprite(TextureCache::kMostShared * 2, 8, {0, 1, 0, 1});
  DrawList list;
  for (int i = 0; i < 5; ++i) {
    // Sprites and fills alternate on purpose. They share one batch of 10 only because a fill
    // samples white texels on the sprite's page and needs no texture change.
    list.DrawSprite(small, {float(i) * 10, 0, 8, 8});
    list.FillRect({float(i) * 10, 20, 8, 8}, {0, 0, 1, 1});
  }
  list.DrawSprite(big, {0, 40, 100, 8});  // a texture of its own
  list.DrawSprite(small, {0, 60, 8, 8});
  list.PushClip({0, 0, 50, 50});
  // Lies below the clip, which ends at 50, and is still sent. The clip change alone splits it from
  // the sprite before it, though both use the same page.
  list.DrawSprite(small, {0, 70, 8, 8});
  list.PopClip();
  backend.BeginFrame({});
  player.Play(list);
  EXPECT_EQ(BatchSizes(), (std::vector<size_t>{10, 1, 1, 1}));

  // Call 0 is the BeginFrame made by the test, so the first batch is call 1.
  const auto& first = std::get<RecordingBackend::Quads>(backend.calls()[1]);
  const TextureRegion white = textures.White(first.texture);
  EXPECT_EQ(first.quads[1].source, white.rect) << "a fill samples the page's white texels";
  EXPECT_EQ(first.quads[1].tint, (Color{0, 0, 1, 1}));
  EXPECT_EQ(first.quads[0].source, textures.Get(small).rect);
}

TEST_F(DrawListPlayerTest, GeometryOfASpriteSamplesItsRegionOfThePage) {
  const SpritePtr sprite = SolidSprite(16, 8, {1, 1, 1, 1});
  DrawList list;
  // The coordinates given here run from 0 to 1 over the sprite, not over the page. The player has
  // to map them into the sprite's region before they reach the backend.
  list.Geometry({sprite,
                 {{{0, 0}, {1, 1, 1, 1}, {0, 0}},
                  {{10, 0}, {1, 1, 1, 1}, {1, 1}},
                  {{0, 10}, {1, 1, 1, 1}, {0, 1}}},
                 {0, 1, 2}});
  backend.BeginFrame({});
  player.Play(list);
  const auto& triangles = std::get<RecordingBackend::Triangles>(backend.calls().back());
  const TextureRegion region = textures.Get(sprite);
  EXPECT_EQ(triangles.texture, region.texture);
  // A coordinate of 0 becomes the region's left edge divided by the page width, and the 1 of the
  // second vertex becomes the region's bottom edge divided by the page height.
  EXPECT_FLOAT_EQ(triangles.vertices[0].uv.x, region.rect.x / region.textureSize.x);
  EXPECT_FLOAT_EQ(triangles.vertices[1].uv.y,
                  (region.rect.y + region.rect.h) / region.textureSize.y);
}

}  // namespace
}  // namespace engine
