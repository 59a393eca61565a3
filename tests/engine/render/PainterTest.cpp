#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};

void ExpectNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

float AlphaAt(const Image& image, int x, int y) {
  return image.At(x, y).a;
}

TEST(PainterTest, CircleIsOpaqueInsideTransparentOutsideAndPartialOnItsEdge) {
  Image image(64, 64);
  Painter(image).Fill(Shape::Circle({32, 32}, 20.5f), kRed);
  EXPECT_EQ(image.At(32, 32), kRed);
  EXPECT_FLOAT_EQ(AlphaAt(image, 32, 5), 0);  // 27 px from the centre
  EXPECT_FLOAT_EQ(AlphaAt(image, 0, 0), 0);
  // The edge runs through the centre of pixel (52, 32): about half covered.
  const float edge = AlphaAt(image, 52, 32);
  EXPECT_GT(edge, 0.2f);
  EXPECT_LT(edge, 0.9f);
  // Covered area roughly pi r^2.
  float area = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) area += AlphaAt(image, x, y);
  EXPECT_NEAR(area, kPi * 20.5f * 20.5f, 15);
}

TEST(PainterTest, LinearAndRadialGradientsReachTheirEndColours) {
  const Color blue{0, 0, 1, 1};
  Image image(100, 10);
  Painter painter(image);
  painter.Fill(Shape::Box({0, 0, 100, 10}), Paint::Linear({0, 0}, {100, 0}, kRed, blue));
  EXPECT_NEAR(image.At(0, 5).r, 1, 0.02f);
  EXPECT_NEAR(image.At(99, 5).b, 1, 0.02f);
  EXPECT_NEAR(image.At(50, 5).r, 0.5f, 0.03f);

  Image disc(64, 64);
  Painter(disc).Fill(Shape::Circle({32, 32}, 30), Paint::Radial({32, 32}, 30, kRed, blue));
  EXPECT_NEAR(disc.At(32, 32).r, 1, 0.05f);
  EXPECT_GT(disc.At(32, 3).b, 0.9f);  // 28.5 px out
}

TEST(PainterTest, GradientStopsInterpolateBetweenTheirNeighbours) {
  const Paint paint =
      Paint::Linear({0, 0}, {10, 0}, {{1, {0, 0, 1, 1}}, {0, kRed}, {0.5f, {0, 1, 0, 1}}});
  ExpectNear(paint.At({-5, 0}), kRed);
  ExpectNear(paint.At({5, 0}), {0, 1, 0, 1});
  ExpectNear(paint.At({7.5f, 0}), {0, 0.5f, 0.5f, 1});
  ExpectNear(paint.At({20, 0}), {0, 0, 1, 1});
}

// Coverage across a row through the middle of a stroked box's right edge (x = 40).
struct StrokeCase {
  StrokeAlign align;
  float width;
  float firstInside, lastInside;  // pixel centres fully covered
};

TEST(PainterTest, OutlinesHaveTheirWidthOnTheChosenSide) {
  for (const StrokeCase& c : {StrokeCase{StrokeAlign::Outside, 3, 40.5f, 42.5f},
                              StrokeCase{StrokeAlign::Inside, 2, 38.5f, 39.5f},
                              StrokeCase{StrokeAlign::Center, 4, 38.5f, 41.5f}}) {
    SCOPED_TRACE(c.width);
    Image image(64, 64);
    Painter(image).Stroke(Shape::Box({10, 10, 30, 30}), c.width, kRed, c.align);
    for (int x = 30; x < 50; ++x) {
      const float centre = x + 0.5f;
      const bool inside = centre >= c.firstInside && centre <= c.lastInside;
      const bool outside = centre < c.firstInside - 1 || centre > c.lastInside + 1;
      if (inside) {
        EXPECT_FLOAT_EQ(AlphaAt(image, x, 25), 1) << x;
      }
      if (outside) {
        EXPECT_FLOAT_EQ(AlphaAt(image, x, 25), 0) << x;
      }
    }
  }
}

TEST(PainterTest, PolygonFillRulesDifferInTheOverlap) {
  // A pentagram: its inner pentagon is wound twice.
  std::vector<Vec2> star;
  for (int i = 0; i < 5; ++i) {
    const float a = (i * 144 - 90) * kDegToRad;
    star.push_back({32 + 30 * std::cos(a), 32 + 30 * std::sin(a)});
  }
  Image nonZero(64, 64), evenOdd(64, 64);
  Painter(nonZero).Fill(Shape::Polygon(star, FillRule::NonZero), kRed);
  Painter(evenOdd).Fill(Shape::Polygon(star, FillRule::EvenOdd), kRed);
  EXPECT_FLOAT_EQ(AlphaAt(nonZero, 32, 32), 1);
  EXPECT_FLOAT_EQ(AlphaAt(evenOdd, 32, 32), 0);
  // A point of the star is inside for both; beyond the tip for neither.
  EXPECT_FLOAT_EQ(AlphaAt(nonZero, 32, 6), 1);
  EXPECT_FLOAT_EQ(AlphaAt(evenOdd, 32, 6), 1);
  EXPECT_FLOAT_EQ(AlphaAt(evenOdd, 32, 0), 0);
  EXPECT_FLOAT_EQ(AlphaAt(nonZero, 5, 5), 0);
}

TEST(PainterTest, ConcavePolygonLeavesItsNotchEmpty) {
  // A "U": the notch between the arms stays transparent.
  const std::vector<Vec2> u{{10, 10}, {20, 10}, {20, 40}, {40, 40},
                            {40, 10}, {50, 10}, {50, 50}, {10, 50}};
  Image image(64, 64);
  Painter(image).Fill(Shape::Polygon(u), kRed);
  EXPECT_FLOAT_EQ(AlphaAt(image, 15, 20), 1);
  EXPECT_FLOAT_EQ(AlphaAt(image, 30, 20), 0);
  EXPECT_FLOAT_EQ(AlphaAt(image, 30, 45), 1);
}

TEST(PainterTest, ArcCoversOnlyItsSweep) {
  Image image(64, 64);
  // The quarter from 12 to 3 o'clock.
  Painter(image).Fill(Shape::Arc({32, 32}, 20, 28, 0, 90), kRed);
  EXPECT_FLOAT_EQ(AlphaAt(image, 48, 16), 1);  // upper right, radius ~22.6
  EXPECT_FLOAT_EQ(AlphaAt(image, 15, 15), 0);  // upper left
  EXPECT_FLOAT_EQ(AlphaAt(image, 48, 48), 0);  // lower right
  EXPECT_FLOAT_EQ(AlphaAt(image, 32, 32), 0);  // the hole
}

TEST(PainterTest, TransformMovesTurnsAndScalesShapes) {
  Image image(64, 64);
  Painter painter(image);
  painter.Translate({32, 32});
  painter.Rotate(90);
  painter.Scale({2, 2});
  // A bar along local x, 10 long: after turning it runs down the image, 20 long.
  painter.Fill(Shape::Box({0, -1, 10, 2}), kRed);
  EXPECT_FLOAT_EQ(AlphaAt(image, 32, 50), 1);
  EXPECT_FLOAT_EQ(AlphaAt(image, 50, 32), 0);
  EXPECT_FLOAT_EQ(AlphaAt(image, 32, 54), 0);
}

TEST(PainterTest, SourceOverBlendsStraightAlpha) {
  Image image(4, 4, {0, 0, 1, 1});
  Painter(image).Fill(Shape::Box({0, 0, 4, 4}), Color{1, 0, 0, 0.5f});
  const Color c = image.At(1, 1);
  EXPECT_NEAR(c.r, 0.5f, 0.01f);
  EXPECT_NEAR(c.b, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(c.a, 1);

  Image clear(4, 4);
  Painter(clear).Fill(Shape::Box({0, 0, 4, 4}), Color{1, 0, 0, 0.5f});
  EXPECT_NEAR(clear.At(1, 1).r, 1, 0.01f);  // colour kept, not darkened
  EXPECT_NEAR(clear.At(1, 1).a, 0.5f, 0.01f);
}

TEST(PainterTest, ShadowIsOffsetAndSoft) {
  Image image(64, 64);
  Painter(image).Shadow(Shape::Circle({32, 32}, 12), {0, 8}, 6, {0, 0, 0, 1});
  EXPECT_GT(AlphaAt(image, 32, 40), 0.95f);  // the moved centre
  // Softness: alpha falls off gradually across the moved edge (y = 52).
  const float inner = AlphaAt(image, 32, 48), edge = AlphaAt(image, 32, 52),
              outer = AlphaAt(image, 32, 56);
  EXPECT_GT(inner, edge);
  EXPECT_GT(edge, outer);
  EXPECT_GT(outer, 0.0f);
  EXPECT_LT(inner, 1.0f);
  EXPECT_LT(AlphaAt(image, 32, 18), 0.02f);  // above the original, nothing
}

TEST(PainterTest, BleedEdgesColoursTransparentNeighboursOnly) {
  Image image(5, 1);
  image.Set(2, 0, kRed);
  image.BleedEdges(1);
  EXPECT_EQ(image.At(2, 0), kRed);
  EXPECT_NEAR(image.At(1, 0).r, 1, 0.01f);
  EXPECT_FLOAT_EQ(image.At(1, 0).a, 0);
  EXPECT_FLOAT_EQ(image.At(0, 0).r, 0);  // two away: one pass does not reach
}

// A picture painted band by band (bands that cut through the painter's
// tiles included) is the picture painted whole, pixel for pixel.
TEST(PainterTest, PaintingBandByBandGivesTheWholePicture) {
  const auto draw = [](Painter& p) {
    p.Clear({0.1f, 0.2f, 0.3f, 0.5f});
    p.Shadow(Shape::Circle({30, 34}, 20), {2, 4}, 6, Color::Rgb(0, 0.35f));
    p.Fill(Shape::Circle({30, 30}, 20), Paint::Radial({24, 24}, 26, kRed, Color{0, 0, 1, 1}));
    p.Save();
    p.Translate({30, 30});
    p.Rotate(30);
    p.Stroke(Shape::Box({-12, -6, 24, 12}, 3), 3, Color{0, 1, 0, 0.7f}, StrokeAlign::Center);
    p.Restore();
  };
  Image whole(61, 67);
  Painter painter(whole, Affine::Scaling({1, 1}));
  draw(painter);
  for (const int band : {1, 5, 8, 13}) {
    SCOPED_TRACE(band);
    Image banded(61, 67);
    for (int first = 0; first < banded.height(); first += band) {
      Painter rows(banded, Affine::Scaling({1, 1}), {first, first + band});
      draw(rows);
    }
    int different = 0;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        different +=
            !std::equal(whole.PixelAt(x, y), whole.PixelAt(x, y) + 4, banded.PixelAt(x, y));
      }
    }
    EXPECT_EQ(different, 0);
  }
  const Painter clipped(whole, {}, {-5, 1000});
  EXPECT_EQ(clipped.rows().first, 0);
  EXPECT_EQ(clipped.rows().end, whole.height());
}

}  // namespace
}  // namespace engine
