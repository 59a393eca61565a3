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
  std::shared_ptr<std::atomic<int>> draws = std::make_shared<std::atomic<int>>(0);
  SpritePtr sprite;

  CountedArt() {
    ArtSpec art;
    art.logicalSize = {40, 20};
    art.pivot = {0.5f, 1};
    sprite = Sprite::Paint(art, [draws = draws](Painter& p) {
      ++*draws;
      p.Fill(Shape::Box({5, 5, 30, 10}), kRed);
    });
  }
};

TEST(SpriteTest, DrawnArtKnowsItsSizeAtOnceAndIsDrawnOnceWhenItsPixelsAreRead) {
  CountedArt art;
  EXPECT_EQ(art.sprite->width(), 80);
  EXPECT_EQ(art.sprite->height(), 40);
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

TEST(SpriteTest, ATextureTakesOverTheArtsPixelsAndAnotherBackendStillGetsThem) {
  CountedArt art;
  const SpritePtr made = test::SolidSprite(4, 4, kRed);
  RecordingBackend first;
  TextureCache firstTextures(first);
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
  EXPECT_TRUE(test::Near(frame.At(360, 630), kRed));
  EXPECT_EQ(*art.draws, 2);
}

}  // namespace
}  // namespace engine
