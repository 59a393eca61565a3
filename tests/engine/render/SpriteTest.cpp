/*
 * Checks when a sprite's pixels come into being, how often they are drawn and who holds them. The
 * art structs log each call of their paint function, so a test can tell a kept picture from one
 * drawn again. Pixels are asked for through image(), CopyPixels() or PaintAhead(), and dropped by
 * ReleasePixels() or by a texture upload. After a drop the size stays known, and the next read
 * runs the paint function again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/desktop/SdlBackend.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};

// A 40 x 20 logical red bar at art scale 2 that counts how often it is drawn.
struct CountedArt {
  // Shared with the paint function, which keeps its own reference, and atomic because the sprite
  // may be read from several threads.
  std::shared_ptr<std::atomic<int>> draws = std::make_shared<std::atomic<int>>(0);
  SpritePtr sprite;

  CountedArt() {
    ArtSpec art;
    art.logicalSize = {40, 20};
    art.pivot = {0.5f, 1};
    sprite = Sprite::Paint(art, [draws = draws](Painter& p) {
      ++*draws;
      // At art scale 2 the bar covers pixels 10 to 69 across and 10 to 29 down. So (40, 20) lies
      // inside it, (2, 2) in the clear margin and (9, 20) just left of its edge.
      p.Fill(Shape::Box({5, 5, 30, 10}), kRed);
    });
  }
};

TEST(SpriteTest, DrawnArtKnowsItsSizeAtOnceAndIsDrawnOnceWhenItsPixelsAreRead) {
  CountedArt art;
  EXPECT_EQ(art.sprite->width(), 80);
  EXPECT_EQ(art.sprite->height(), 40);
  // World size follows the logical size at 100 to the unit, 40 / 100 = 0.4, so a higher art scale
  // adds pixels without making the sprite bigger.
  EXPECT_EQ(art.sprite->worldSize(), (Vec2{0.4f, 0.2f}));
  EXPECT_EQ(art.sprite->logicalSize(), (Vec2{40, 20}));
  EXPECT_EQ(*art.draws, 0);
  EXPECT_FALSE(art.sprite->hasPixels());

  const Image& image = art.sprite->image();
  ASSERT_EQ(image.width(), 80);
  ASSERT_EQ(image.height(), 40);
  EXPECT_EQ(image.At(40, 20), kRed);
  EXPECT_EQ(image.At(2, 2).a, 0);
  // Edges bled like made sprites: the clear pixel next to the bar takes its colour.
  EXPECT_EQ(image.At(9, 20).r, 1);
  art.sprite->image();
  EXPECT_EQ(*art.draws, 1);
}

TEST(SpriteTest, ReleasedPixelsAreDrawnAgainIdenticallyAndCopiedWithoutBeingKept) {
  CountedArt art;
  // Taken by value: a reference into the sprite would not outlast the release on the next line.
  const Image first = art.sprite->image();
  art.sprite->ReleasePixels();
  EXPECT_FALSE(art.sprite->hasPixels());
  EXPECT_EQ(art.sprite->width(), 80);  // the size stays known
  const Image& again = art.sprite->image();
  EXPECT_EQ(*art.draws, 2);
  ASSERT_EQ(again.width(), first.width());
  EXPECT_TRUE(
      std::equal(first.data(), first.data() + first.pitch() * first.height(), again.data()));

  art.sprite->ReleasePixels();
  const Image copy = art.sprite->CopyPixels();
  EXPECT_FALSE(art.sprite->hasPixels());
  ASSERT_EQ(copy.width(), first.width());
  EXPECT_TRUE(std::equal(first.data(), first.data() + first.pitch() * first.height(), copy.data()));

  const SpritePtr made = test::SolidSprite(4, 4, kRed);
  // A sprite made from an image has no paint function to bring its pixels back, so releasing them
  // must leave them in place.
  made->ReleasePixels();
  ASSERT_TRUE(made->hasPixels());
  EXPECT_EQ(made->image().At(1, 1), kRed);
}

TEST(SpriteTest, ThreadsReadingTheSameArtDrawItOnce) {
  CountedArt art;
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] { EXPECT_EQ(art.sprite->image().At(40, 20), kRed); });
  }
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(*art.draws, 1);
}

// A 10 x 30 picture drawn by rows: a vertical red ramp that logs each band
// it is asked for.
struct BandedArt {
  std::shared_ptr<std::vector<PixelRows>> bands = std::make_shared<std::vector<PixelRows>>();
  SpritePtr sprite = Sprite::DeferredRows(
      10, 30, 100, {0.5f, 0.5f}, 1, [bands = bands](Image& image, PixelRows rows) {
        bands->push_back(rows);
        // The loop below goes over all 30 rows for each band. The painter gets the band's rows, so
        // joined bands must equal a picture painted whole.
        Painter p(image, {}, rows);
        for (int y = 0; y < image.height(); ++y) {
          p.Fill(Shape::Box({2, float(y), 6, 1}), Color{y / 30.0f, 0, 0, 1});
        }
      });
};

bool SamePixels(const Image& a, const Image& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.data(), a.data() + a.pitch() * a.height(), b.data());
}

TEST(SpriteTest, ArtPaintedAheadGoesABandAStepAndComesOutAsPaintedWhole) {
  BandedArt ahead, whole;
  // Starts at 1 because the last call, which returns true, ends the loop without being counted. 30
  // rows in bands of 8 take four calls: 8, 8, 8 and 6.
  int steps = 1;
  while (!ahead.sprite->PaintAhead(8)) {
    EXPECT_FALSE(ahead.sprite->hasPixels()) << "a half-painted picture is not shown";
    ++steps;
  }
  EXPECT_EQ(steps, 4);
  ASSERT_EQ(ahead.bands->size(), 4u);
  const int ends[] = {8, 16, 24, 30};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ((*ahead.bands)[i].first, i == 0 ? 0 : ends[i - 1]);
    EXPECT_EQ((*ahead.bands)[i].end, ends[i]);
  }
  EXPECT_TRUE(ahead.sprite->hasPixels());
  EXPECT_TRUE(SamePixels(ahead.sprite->image(), whole.sprite->image()));
  EXPECT_EQ(ahead.bands->size(), 4u) << "the pixels painted ahead are the ones shown";

  // Once shown and let go (a texture holds them), a late step paints nothing.
  ahead.sprite->ReleasePixels();
  EXPECT_TRUE(ahead.sprite->PaintAhead(8));
  EXPECT_EQ(ahead.bands->size(), 4u);
}

TEST(SpriteTest, ArtShownBeforeItsPaintingAheadIsThroughPaintsOnlyTheMissingRows) {
  BandedArt ahead, whole;
  EXPECT_FALSE(ahead.sprite->PaintAhead(8));
  EXPECT_FALSE(ahead.sprite->PaintAhead(8));
  const Image& shown = ahead.sprite->image();
  // Two steps cover rows 0 to 15, then reading the image paints 16 to 29 in a single third band
  // instead of starting over.
  ASSERT_EQ(ahead.bands->size(), 3u);
  EXPECT_EQ(ahead.bands->back().first, 16);
  EXPECT_EQ(ahead.bands->back().end, 30);
  EXPECT_TRUE(SamePixels(shown, whole.sprite->image()));
  EXPECT_TRUE(ahead.sprite->PaintAhead(8)) << "the job that was painting ahead ends";
  EXPECT_EQ(ahead.bands->size(), 3u);
}

TEST(SpriteTest, ArtDrawnWholeIsPaintedAheadInOneStep) {
  CountedArt art;
  EXPECT_TRUE(art.sprite->PaintAhead(8));
  EXPECT_TRUE(art.sprite->hasPixels());
  EXPECT_EQ(art.sprite->image().At(40, 20), kRed);
  EXPECT_EQ(*art.draws, 1);
  EXPECT_TRUE(test::SolidSprite(4, 4, kRed)->PaintAhead(8)) << "made pixels need no painting";
}

TEST(SpriteTest, ATextureTakesOverTheArtsPixelsAndAnotherBackendStillGetsThem) {
  CountedArt art;
  const SpritePtr made = test::SolidSprite(4, 4, kRed);
  RecordingBackend first;
  TextureCache firstTextures(first);
  // Uploading to the texture lets the painted art drop its pixels, while the made sprite keeps its
  // own. The second Get below is served from the texture, so the draw count stays at 1.
  ASSERT_TRUE(firstTextures.Get(art.sprite));
  ASSERT_TRUE(firstTextures.Get(made));
  EXPECT_FALSE(art.sprite->hasPixels());
  EXPECT_TRUE(made->hasPixels());
  firstTextures.Get(art.sprite);
  EXPECT_EQ(*art.draws, 1);

  // A later screenshot draws through a fresh software backend.
  Scene scene;
  test::AddCamera(scene);
  test::AddSprite(scene, art.sprite, {0, 0});
  const Image frame = SdlBackend::RenderToImage(scene);
  // The pivot on the art's bottom edge sits at the middle of the 720 x 1280 frame, (360, 640), so
  // the sample is taken 10 pixels higher, inside the bar.
  EXPECT_TRUE(test::Near(frame.At(360, 630), kRed));
  EXPECT_EQ(*art.draws, 2);
}

}  // namespace
}  // namespace engine
