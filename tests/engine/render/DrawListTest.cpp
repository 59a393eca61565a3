/*
 * Checks the geometry behind drawing: partly filled sprites in a DrawList, the fit of the logical
 * 720 x 1280 screen into a window, and the camera's conversion between world units and logical
 * pixels. The fill tests read the recorded commands directly, so no backend is needed. Letterbox
 * and camera are checked with numbers that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderTestSupport.h"

namespace engine {
namespace {

TEST(DrawListTest, LinearFillsClipTheSourceFromTheirSide) {
  struct Case {
    FillFrom from;
    Rect source, dest;  // a 100 x 50 sprite into {10, 20, 200, 100} at 0.25
  };
  // Source and destination are cut by the same share, so the art is clipped and not squeezed. From
  // the right, a quarter of 100 pixels starts at source x 75, and a quarter of 200 starts at 10 +
  // 150 = 160.
  for (const Case& c : {Case{FillFrom::Left, {0, 0, 25, 50}, {10, 20, 50, 100}},
                        Case{FillFrom::Right, {75, 0, 25, 50}, {160, 20, 50, 100}},
                        Case{FillFrom::Top, {0, 0, 100, 12.5f}, {10, 20, 200, 25}},
                        Case{FillFrom::Bottom, {0, 37.5f, 100, 12.5f}, {10, 95, 200, 25}}}) {
    DrawList list;
    list.DrawSpriteFilled(test::SolidSprite(100, 50, {}), {10, 20, 200, 100}, c.from, 0.25f);
    ASSERT_EQ(list.commands().size(), 1u);
    const auto& quad = std::get<QuadCommand>(list.commands()[0]);
    EXPECT_EQ(quad.source, c.source);
    EXPECT_EQ(quad.dest, c.dest);
  }
  // An amount of zero and a null sprite add no command at all.
  DrawList empty;
  empty.DrawSpriteFilled(test::SolidSprite(4, 4, {}), {0, 0, 4, 4}, FillFrom::Left, 0);
  empty.DrawSprite(nullptr, {0, 0, 4, 4});
  EXPECT_TRUE(empty.commands().empty());
}

TEST(DrawListTest, RadialFillFansClockwiseFromTheTopThroughTheCorners) {
  DrawList list;
  // 0.3 of a turn is 108 degrees, 18 past the middle of the right edge. That edge is 50 from the
  // centre, so the end lies 50 * tan(18) = 16.25 below the middle, at y 66.25.
  list.DrawSpriteRadial(nullptr, {0, 0, 100, 100}, 0.3f, {1, 0, 0, 1});
  const auto& fan = std::get<GeometryCommand>(list.commands()[0]);
  // Centre, top middle, the top-right corner, then 108 degrees on the right edge.
  const std::vector<Vec2> expected{{50, 50}, {50, 0}, {100, 0}, {100, 66.25f}};
  ASSERT_EQ(fan.vertices.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(fan.vertices[i].position.x, expected[i].x, 0.05f) << i;
    EXPECT_NEAR(fan.vertices[i].position.y, expected[i].y, 0.05f) << i;
  }
  // Each triangle starts at the centre, vertex 0, and shares an edge with its neighbour.
  EXPECT_EQ(fan.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));

  DrawList half;
  // Half a turn the other way ends at the bottom middle, (50, 100), which is u 0.5 in the texture.
  half.DrawSpriteRadial(nullptr, {0, 0, 100, 100}, 0.5f, {}, /*clockwise=*/false);
  const auto& ccw = std::get<GeometryCommand>(half.commands()[0]);
  EXPECT_NEAR(ccw.vertices[2].position.x, 0, 1e-3f);  // the top-left corner first
  EXPECT_NEAR(ccw.vertices.back().position.y, 100, 1e-3f);
  EXPECT_NEAR(ccw.vertices.back().uv.x, 0.5f, 1e-3f);
}

TEST(LetterboxTest, LandscapeWindowMapsToTheCentredPortraitScreen) {
  // Height is the tighter side: the scale is 1080 / 1280 = 0.84375, the screen becomes 607.5 wide,
  // and a bar of 656.25 is left on each side.
  const Letterbox box = Letterbox::Fit({1920, 1080});
  EXPECT_FLOAT_EQ(box.scale, 1080.0f / 1280);
  EXPECT_FLOAT_EQ(box.offset.x, (1920 - 720 * box.scale) / 2);
  EXPECT_FLOAT_EQ(box.offset.y, 0);
  const Vec2 centre = box.ToLogical(Vec2{960, 540});
  EXPECT_NEAR(centre.x, 360, 1e-3f);
  EXPECT_NEAR(centre.y, 640, 1e-3f);
  // Points in the bars are not clamped; they come out beyond the logical screen, here left of 0.
  EXPECT_LT(box.ToLogical(Vec2{100, 540}).x, 0);  // in the left bar
  const Vec2 corner = box.ToLogical(box.ToOutput(Vec2{720, 1280}));
  EXPECT_NEAR(corner.x, 720, 1e-3f);
  EXPECT_NEAR(corner.y, 1280, 1e-3f);

  // Here width is the tighter side, 1440 / 720 = 2, which leaves 440 pixels of height, 220 above
  // and 220 below.
  const Letterbox tall = Letterbox::Fit({1440, 3000});  // a high-DPI phone
  EXPECT_FLOAT_EQ(tall.scale, 2);
  EXPECT_FLOAT_EQ(tall.offset.y, (3000 - 2560) / 2.0f);
  // A window without size must not lead to a scale of 0, which would later be divided by.
  EXPECT_FLOAT_EQ(Letterbox::Fit({0, 0}).scale, 1);
}

// The field fits the safe area and is centred in it; the screen around it,
// notch and all, is still shown, in logical pixels.
TEST(LetterboxTest, ThePlayFieldFitsTheSafeAreaAndTheShapeTellsTheRest) {
  // The arguments are the window, the field and the safe area. Width decides, 1170 / 720 = 1.625;
  // the field is then 2080 tall and sits 104.5 below the top of the 2289 tall safe area, at 245.5
  // in the window.
  const Letterbox phone = Letterbox::Fit({1170, 2532}, {720, 1280}, {0, 141, 1170, 2289});
  EXPECT_FLOAT_EQ(phone.scale, 1170.0f / 720);
  const ScreenShape shape = phone.shape();
  EXPECT_NEAR(shape.visible.x, 0, 1e-3f);
  EXPECT_NEAR(shape.visible.h, 2532 / phone.scale, 1e-3f);
  EXPECT_NEAR(shape.safe.y, shape.visible.y + 141 / phone.scale, 1e-3f);
  // The field sits in the middle of the safe area.
  EXPECT_NEAR(shape.safe.y + shape.safe.h / 2, 640, 1e-3f);

  // A window of exactly the field's size leaves nothing around it, so both areas equal the field.
  const ScreenShape field = Letterbox::Fit({720, 1280}).shape();
  EXPECT_EQ(field.visible, kPlayField);
  EXPECT_EQ(field.safe, kPlayField);
  // At scale 0.5625 the window is about 2275.6 logical pixels wide; half of what exceeds 720 lies
  // left of the field, so visible.x is about -777.8.
  const ScreenShape wide = Letterbox::Fit({1280, 720}).shape();
  EXPECT_NEAR(wide.visible.x, -(1280 / (720.0f / 1280) - 720) / 2, 1e-3f);
  EXPECT_NEAR(wide.visible.h, 1280, 1e-3f);
}

TEST(LetterboxTest, CameraConvertsBetweenWorldAndLogicalPixels) {
  Scene scene;
  Camera& camera = test::AddCamera(scene, {0.5f, 1});
  // The camera's position lands in the middle, (360, 640), and a world unit is 100 pixels. The
  // point is 2.2 units higher, so y is 640 - 220 = 420: world y goes up, screen y down.
  const Vec2 screen = camera.WorldToScreen({0.5f, 3.2f});
  EXPECT_NEAR(screen.x, 360, 1e-3f);
  EXPECT_NEAR(screen.y, 420, 1e-3f);
  const Vec2 world = camera.ScreenToWorld({0, 1280});
  EXPECT_NEAR(world.x, 0.5f - 3.6f, 1e-4f);
  EXPECT_NEAR(world.y, 1 - 6.4f, 1e-4f);
  EXPECT_EQ(Camera::Main(scene).get(), &camera);
  // A disabled camera no longer counts as the main one.
  camera.SetEnabled(false);
  EXPECT_FALSE(Camera::Main(scene));
}

}  // namespace
}  // namespace engine
