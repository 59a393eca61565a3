/*
 * Reads the shared arrow and crossbow sprites back pixel by pixel and measures them in world
 * units, relative to each sprite's pivot. The arrow tests sample single points and scan whole rows
 * to check lengths, the join between the halves and the widths. The crossbow test places the parts
 * at their offsets and measures the bounds they fill together. Mean colours then show that no two
 * arrow types or crossbows look too much alike.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scene/ArtProbe.h"
#include "scene/art/GameArt.h"

namespace {

using art_test::AlphaAt;
using engine::Vec2;

// Width (world units) of the opaque run across the sprite at world height y.
float OpaqueWidthAt(const engine::Sprite& s, float y) {
  float width = 0;
  // Samples lie 0.0025 apart and each opaque one adds that step, so gaps are left out of the sum:
  // a shaft 0.08 wide gives about 32 hits. Anything beyond 0.3 from the pivot is not counted.
  for (float x = -0.3f; x <= 0.3f; x += 0.0025f) width += AlphaAt(s, {x, y}) > 0.5f ? 0.0025f : 0;
  return width;
}

TEST(ArrowArt, HalvesMeetAtTheCentreWithTheDocumentedSizes) {
  const art::GameArt& art = art::GameArt::Shared();
  for (int i = 0; i < art::kArrowTypeCount; ++i) {
    SCOPED_TRACE(art::ArrowName(i));
    const art::ArrowArt& a = art.arrows[i];
    ASSERT_TRUE(a.single && a.up && a.down);
    // Pivot y counts down from the top of the image, so 1 puts the origin on the bottom edge and
    // the front half rises from it, while 0 lets the rear half hang below.
    EXPECT_EQ(a.single->pivot(), (Vec2{0.5f, 1.0f}));
    EXPECT_EQ(a.up->pivot(), (Vec2{0.5f, 1.0f}));
    EXPECT_EQ(a.down->pivot(), (Vec2{0.5f, 0.0f}));
    // Together the halves are the 1.2 unit arrow.
    EXPECT_NEAR(a.single->worldSize().y + a.down->worldSize().y, art::kArrowLength, 0.03f);
    // Each half reaches 0.6 from the join, so 0.59 lies just inside the end.
    EXPECT_GT(AlphaAt(*a.single, {0, 0.59f}), 0.5f) << "the tip";
    EXPECT_GT(AlphaAt(*a.down, {0, -0.59f}), 0.5f) << "the nock";
    // The shaft runs unbroken across the join.
    EXPECT_GT(AlphaAt(*a.single, {0, 0.002f}), 0.5f);
    EXPECT_GT(AlphaAt(*a.down, {0, -0.002f}), 0.5f);
    EXPECT_NEAR(OpaqueWidthAt(*a.single, 0.2f), 0.08f, 0.02f);  // shaft and its outline
    float head = 0;
    // Takes the widest row near the tip. It must exceed the shaft's nominal 0.08, or the arrow
    // would have no visible head.
    for (float y = 0.42f; y < 0.6f; y += 0.01f) head = std::max(head, OpaqueWidthAt(*a.single, y));
    EXPECT_LE(head, 0.19f);
    EXPECT_GT(head, 0.08f);
    // The up sprite has to be darker on average than the single one.
    EXPECT_LT(art_test::Luminance(art_test::MeanColor(*a.up)),
              art_test::Luminance(art_test::MeanColor(*a.single)));
  }
}

TEST(ArrowArt, EveryTypeHasItsOwnColours) {
  const art::GameArt& art = art::GameArt::Shared();
  for (int i = 0; i < art::kArrowTypeCount; ++i) {
    for (int j = i + 1; j < art::kArrowTypeCount; ++j) {
      // Front and rear distances are added, so two types may share one half as long as the other
      // differs enough.
      const float front = art_test::ColorDistance(art_test::MeanColor(*art.arrows[i].single),
                                                  art_test::MeanColor(*art.arrows[j].single));
      const float rear = art_test::ColorDistance(art_test::MeanColor(*art.arrows[i].down),
                                                 art_test::MeanColor(*art.arrows[j].down));
      EXPECT_GT(front + rear, 0.08f) << art::ArrowName(i) << " and " << art::ArrowName(j);
    }
  }
  ASSERT_TRUE(art.arrowIcon);
  EXPECT_NEAR(art.arrowIcon->worldSize().x, 0.12f, 0.01f);
  EXPECT_NEAR(art.arrowIcon->worldSize().y, 0.4f, 0.01f);
}

TEST(CrossbowArt, PartsAssembleIntoAnUprightCrossbowWithARestingArrow) {
  const art::GameArt& art = art::GameArt::Shared();
  for (int i = 0; i < art::kCrossbowCount; ++i) {
    SCOPED_TRACE(art::CrossbowName(i));
    const art::CrossbowArt& c = art.crossbows[i];
    ASSERT_TRUE(c.center && c.left && c.right && c.string);
    // Bounds of the visible parts, each placed at its offset.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    auto grow = [&](const engine::SpritePtr& s, Vec2 offset) {
      const engine::Image& im = s->image();
      for (int y = 0; y < im.height(); ++y) {
        for (int x = 0; x < im.width(); ++x) {
          // Faint pixels are skipped, so soft edges do not widen the bounds.
          if (im.At(x, y).a < 0.5f) continue;
          // Image rows count downward and world y upward, hence the swapped subtraction for y.
          // With a pivot at 0.5, a 100 pixel wide image at 100 pixels per unit puts column 0 at
          // -0.5.
          const Vec2 p{(x - s->pivot().x * im.width()) / s->pixelsPerUnit() + offset.x,
                       (s->pivot().y * im.height() - y) / s->pixelsPerUnit() + offset.y};
          left = std::min(left, p.x), right = std::max(right, p.x);
          bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
      }
    };
    grow(c.center, {0, 0});
    grow(c.left, c.leftOffset);
    grow(c.right, c.rightOffset);
    grow(c.string, c.stringOffset);
    EXPECT_NEAR(right - left, 1.7f, 0.12f);
    EXPECT_NEAR(top - bottom, 1.5f, 0.12f);
    // The sum is twice the distance of the middle from x = 0, so a shift of about 0.01 is allowed.
    EXPECT_NEAR(left + right, 0, 0.02f) << "symmetric about the rail";
    EXPECT_LT(c.leftOffset.x, 0);
    EXPECT_FLOAT_EQ(c.rightOffset.x, -c.leftOffset.x);
    // The rail is under the waiting arrow; the limbs sit at the front.
    EXPECT_GT(AlphaAt(*c.center, art::kArrowRest), 0.5f);
    EXPECT_GT(c.leftOffset.y, art::kArrowRest.y);
    ASSERT_TRUE(art.crossbowPreviews[i]);
    EXPECT_EQ(art.crossbowPreviews[i]->image().width(), 300);
    EXPECT_EQ(art.crossbowPreviews[i]->image().height(), 300);
    EXPECT_EQ(art.arrowPreviews[i]->image().width(), 300);
  }
  for (int i = 0; i < art::kCrossbowCount; ++i) {
    for (int j = i + 1; j < art::kCrossbowCount; ++j) {
      EXPECT_GT(art_test::ColorDistance(art_test::MeanColor(*art.crossbows[i].center),
                                        art_test::MeanColor(*art.crossbows[j].center)) +
                    art_test::ColorDistance(art_test::MeanColor(*art.crossbows[i].left),
                                            art_test::MeanColor(*art.crossbows[j].left)),
                0.08f)
          << art::CrossbowName(i) << " and " << art::CrossbowName(j);
    }
  }
}

}  // namespace
