/*
 * Renders small scenes in software and reads single pixels back, which pins down how world units,
 * sprites and the background reach the image. In the portrait tests the image is 720 x 1280, a
 * world unit is 100 px, and the camera's position lands at pixel (360, 640) with world y going up.
 * Each test builds a scene with a camera and sprites, renders it once, and compares pixels on both
 * sides of an expected edge. The last tests cover a landscape output and the way to a PNG file and
 * back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/desktop/SdlBackend.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using test::AddCamera;
using test::AddSprite;
using test::kBackground;
using test::Near;
using test::SolidSprite;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

TEST(SoftwareRenderTest, SpriteLandsWhereTheCameraMapsItsWorldPosition) {
  struct Case {
    Vec2 camera, sprite;
  };
  // In both cases the sprite is 2.2 units above the camera, so it must land on the same pixel: 640
  // - 220 = 420.
  for (const Case& c : {Case{{0, 0}, {0, 2.2f}}, Case{{1, -0.5f}, {1, 1.7f}}}) {
    Scene scene;
    AddCamera(scene, c.camera);
    AddSprite(scene, SolidSprite(20, 20, kRed), c.sprite);
    const Image frame = SdlBackend::RenderToImage(scene);
    ASSERT_EQ(frame.width(), 720);
    ASSERT_EQ(frame.height(), 1280);
    EXPECT_TRUE(Near(frame.At(360, 420), kRed));
    EXPECT_TRUE(Near(frame.At(352, 412), kRed));  // a 20 px square around it
    // The square reaches 10 px from its centre, so 15 px away is background.
    EXPECT_TRUE(Near(frame.At(360, 435), kBackground));
    EXPECT_TRUE(Near(frame.At(375, 420), kBackground));
  }
}

TEST(SoftwareRenderTest, PivotRotationAndScaleShapeTheQuad) {
  Scene scene;
  AddCamera(scene);
  // 40 x 10 px with its pivot at the left end, turned a quarter counter-clockwise:
  // it points up the screen from the centre, and twice as long.
  auto& bar = AddSprite(scene, SolidSprite(40, 10, kRed, {0, 0.5f}), {0, 0});
  bar.transform().localRotation = 90;
  bar.transform().localScale = {2, 1};
  const Image frame = SdlBackend::RenderToImage(scene);
  // The bar is 40 x 2 = 80 px long and runs from y 640 up to 560, with x from 355 to 365. So 565
  // is inside, while 550 is past its tip, 660 is below the pivot and x 390 is beside it.
  EXPECT_TRUE(Near(frame.At(360, 600), kRed));
  EXPECT_TRUE(Near(frame.At(360, 565), kRed));
  EXPECT_TRUE(Near(frame.At(360, 550), kBackground));
  EXPECT_TRUE(Near(frame.At(360, 660), kBackground));
  EXPECT_TRUE(Near(frame.At(390, 636), kBackground));
}

TEST(SoftwareRenderTest, OverlappingSpritesFollowLayerThenOrderThenCreation) {
  struct Case {
    const char* name;
    int redLayer, redOrder, blueLayer, blueOrder;
    Color expected;  // blue is created after red
  };
  for (const Case& c : {Case{"higher layer wins over order", 1, 0, 0, 9, kRed},
                        Case{"same layer, higher order", 2, 3, 2, 1, kRed},
                        Case{"same layer and order, later created", 0, 0, 0, 0, kBlue},
                        Case{"lower layer under", -1, 5, 0, 0, kBlue}}) {
    SCOPED_TRACE(c.name);
    Scene scene;
    AddCamera(scene);
    AddSprite(scene, SolidSprite(40, 40, kRed), {0, 0}, c.redLayer, c.redOrder);
    // Red covers x from 340 to 380 and blue, 10 px further right, from 350 to 390. They share 350
    // to 380, and the two outer samples show that both were drawn.
    AddSprite(scene, SolidSprite(40, 40, kBlue), {0.1f, 0}, c.blueLayer, c.blueOrder);
    const Image frame = SdlBackend::RenderToImage(scene);
    EXPECT_TRUE(Near(frame.At(365, 640), c.expected));  // the overlap
    EXPECT_TRUE(Near(frame.At(345, 640), kRed));
    EXPECT_TRUE(Near(frame.At(385, 640), kBlue));
  }
}

TEST(SoftwareRenderTest, BackgroundGradientRunsFromTopToBottomAndTintColours) {
  Scene scene;
  AddCamera(scene).SetBackground(kRed, kBlue);
  // The tint multiplies the sprite's own colour, so a white sprite takes the tint as it is.
  AddSprite(scene, SolidSprite(20, 20, {1, 1, 1, 1}), {0, 0}).color = {0, 1, 0, 1};
  const Image frame = SdlBackend::RenderToImage(scene);
  EXPECT_TRUE(Near(frame.At(100, 0), kRed, 0.05f));
  EXPECT_TRUE(Near(frame.At(100, 1279), kBlue, 0.05f));
  // Half-way down, red has faded to about a half.
  EXPECT_NEAR(frame.At(100, 640).r, 0.5f, 0.05f);
  EXPECT_TRUE(Near(frame.At(360, 640), {0, 1, 0, 1}));
}

// No bars: the field sits in the middle, and the background and the world
// go on to the output's edges; the scene is told the screen's shape.
TEST(SoftwareRenderTest, LandscapeOutputShowsTheFieldCentredAndTheScreenAroundIt) {
  Scene scene;
  AddCamera(scene).SetBackground(kRed, kBlue);
  AddSprite(scene, SolidSprite(40, 40, {1, 1, 1, 1}), {0, 0}).color = {0, 1, 0, 1};
  AddSprite(scene, SolidSprite(100, 100, {1, 1, 1, 1}), {-9, 0});  // past the field
  auto backend = SdlBackend::Offscreen(1280, 720);
  ASSERT_TRUE(backend);
  // The renderer takes over the backend below, so this reference is kept for questions to it; it
  // holds as long as the renderer lives.
  SdlBackend& sdl = *backend;
  FrameRenderer renderer(std::move(backend));
  const Image frame = renderer.Capture(scene);
  ASSERT_EQ(frame.width(), 1280);
  EXPECT_TRUE(Near(frame.At(640, 360), {0, 1, 0, 1}));
  EXPECT_NEAR(frame.At(10, 360).r, 0.5f, 0.05f);  // the background's middle, not a bar
  EXPECT_TRUE(Near(frame.At(1270, 2), kRed, 0.05f));
  EXPECT_TRUE(Near(frame.At(640 - 506, 360), {1, 1, 1, 1}));  // 9 units = 900 logical px
  // The 1280 logical pixels of height have to fit in 720, which gives 0.5625. The sprite 900
  // logical px to the left is therefore 506 px from the middle.
  EXPECT_NEAR(sdl.pixelScale(), 0.5625f, 1e-5f);
  const Vec2 centre = sdl.ScreenToLogical({640, 360});
  EXPECT_NEAR(centre.x, 360, 0.01f);
  EXPECT_NEAR(centre.y, 640, 0.01f);
  // The output is 1280 / 0.5625 = 2275.6 logical px wide. The field takes 720 of them, and half of
  // the rest, about 777.8, lies to the left of its origin.
  EXPECT_NEAR(scene.screen().visible.x, -(1280 / 0.5625f - 720) / 2, 0.01f);
  EXPECT_NEAR(scene.screen().visible.w, 1280 / 0.5625f, 0.01f);
  EXPECT_EQ(scene.screen().safe, scene.screen().visible);
}

TEST(SoftwareRenderTest, ScreenshotIsWrittenAsA720By1280Png) {
  Scene scene;
  AddCamera(scene);
  AddSprite(scene, SolidSprite(20, 20, kRed), {0, 2.2f});
  const Image frame = SdlBackend::RenderToImage(scene);
  const auto path = std::filesystem::temp_directory_path() / "spinbolt_render_shot.png";
  ASSERT_TRUE(frame.SavePng(path.string()));
  const Image decoded = Image::LoadPng(path.string());
  // The picture is already decoded in memory, so the file can go before the checks, and a failed
  // check leaves nothing behind.
  std::filesystem::remove(path);
  EXPECT_EQ(decoded.width(), 720);
  EXPECT_EQ(decoded.height(), 1280);
  EXPECT_TRUE(Near(decoded.At(360, 420), kRed));
}

TEST(SoftwareRenderTest, WritingToAMissingFolderFailsWithoutCrashing) {
  // Bad paths and an image without pixels are reported through the return value: false when
  // saving, an empty image when loading.
  EXPECT_FALSE(Image(4, 4).SavePng("/nonexistent-folder/shot.png"));
  EXPECT_FALSE(Image().SavePng("/tmp/empty.png"));
  EXPECT_TRUE(Image::LoadPng("/nonexistent-folder/shot.png").empty());
}

}  // namespace
}  // namespace engine
