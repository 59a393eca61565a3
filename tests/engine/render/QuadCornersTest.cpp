// Where a textured quad's corners land on the output, as every backend that
// draws quads as triangles takes them.
#include <gtest/gtest.h>

#include "engine/render/QuadCorners.h"

namespace engine {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(QuadCorners, TurnClockwiseAboutThePivotThroughTheLetterbox) {
  const Letterbox box{2, {10, 0}, {720, 1280}};
  TexturedQuad quad;
  quad.source = {0, 0, 8, 4};
  quad.dest = {100, 200, 40, 20};
  quad.pivot = {0, 0};
  quad.rotation = 90;
  const auto corners = QuadCorners(quad, box, {16, 16});
  // The top-left corner is the pivot; the top edge now points down the screen.
  ExpectNear(corners[0].position, {210, 400});
  ExpectNear(corners[1].position, {210, 480});
  ExpectNear(corners[2].position, {170, 480});
  ExpectNear(corners[3].position, {170, 400});
}

TEST(QuadCorners, TakeWholeTexelsAndFlipTheirCoordinates) {
  struct Case {
    bool flipX, flipY;
    Vec2 topLeftUv, bottomRightUv;
  };
  const Case cases[] = {{false, false, {0.25f, 0.5f}, {0.75f, 0.75f}},
                        {true, false, {0.75f, 0.5f}, {0.25f, 0.75f}},
                        {false, true, {0.25f, 0.75f}, {0.75f, 0.5f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
    TexturedQuad quad;
    quad.source = {3.6f, 8.2f, 8.1f, 3.7f};  // rounds to 4, 8, 8, 4
    quad.dest = {0, 0, 10, 10};
    quad.flipX = c.flipX;
    quad.flipY = c.flipY;
    const auto corners = QuadCorners(quad, Letterbox{}, {16, 16});
    ExpectNear(corners[0].uv, c.topLeftUv);
    ExpectNear(corners[2].uv, c.bottomRightUv);
  }
  const Rect thin = SourceTexels({2, 2, 0.2f, 0});
  EXPECT_EQ(thin.w, 1);
  EXPECT_EQ(thin.h, 1);
}

}  // namespace
}  // namespace engine
