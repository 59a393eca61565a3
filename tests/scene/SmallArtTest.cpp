/*
 * Checks the small pictures of the game (coins, sparks, stage backgrounds and interface sprites)
 * by measuring their pixels instead of comparing them with stored pictures. The coin and stage
 * tests read the shared GameArt, while the interface tests call the drawing functions directly
 * with a size and colours. The limits on alpha, coverage and colour distance leave room for
 * anti-aliasing and rounding, so what is held fixed is the size, the rough shape and the
 * difference between siblings.
 */
#include <gtest/gtest.h>

#include <set>

#include "scene/ArtProbe.h"
#include "scene/art/GameArt.h"

namespace {

using art_test::AlphaAt;
using engine::Vec2;

TEST(CoinArt, ThreeDistinctRoundCoinsAndSparks) {
  const art::GameArt& art = art::GameArt::Shared();
  for (int i = 0; i < art::kCoinLookCount; ++i) {
    ASSERT_TRUE(art.coins[i]);
    EXPECT_NEAR(art.coins[i]->worldSize().x, 2 * art::kCoinRadius, 0.03f);
    EXPECT_GT(AlphaAt(*art.coins[i], {0, 0}), 0.99f);
    // This point lies about 1.06 radii from the middle (0.75 times the square root of 2): outside
    // a circle but inside a square of the same width, so zero alpha here shows that the coin is
    // round.
    EXPECT_EQ(AlphaAt(*art.coins[i], {art::kCoinRadius * 0.75f, art::kCoinRadius * 0.75f}), 0);
    for (int j = i + 1; j < art::kCoinLookCount; ++j) {
      // Gold, gold and silver: the emblems tell the first two apart.
      EXPECT_GT(art_test::DifferingPixels(art.coins[i]->image(), art.coins[j]->image()),
                art.coins[i]->image().width() * 4);
    }
  }
  ASSERT_GE(art.sparks.size(), 3u);
  for (const engine::SpritePtr& spark : art.sparks) {
    ASSERT_TRUE(spark);
    EXPECT_GT(art_test::Coverage(*spark), 0.05f);
  }
}

TEST(StageArt, EachStageHasItsOwnGradientAndAccent) {
  const art::GameArt& art = art::GameArt::Shared();
  std::set<uint32_t> accents;
  for (const art::StageLook& stage : art.stages) {
    EXPECT_GT(art_test::ColorDistance(stage.top, stage.bottom), 0.1f);
    // Packs red, green and blue into one number, a byte each, so that accents with equal bytes
    // fall into one entry and the count after the loop comes out short.
    accents.insert(uint32_t(engine::ToByte(stage.accent.r)) << 16 |
                   uint32_t(engine::ToByte(stage.accent.g)) << 8 | engine::ToByte(stage.accent.b));
    ASSERT_TRUE(stage.background);
    EXPECT_NEAR(stage.background->worldSize().x, 7.2f, 0.01f);
    EXPECT_NEAR(stage.background->worldSize().y, 12.8f, 0.01f);
    // Row 0 is the top of the image, so a gradient painted upside down fails here.
    EXPECT_NEAR(art_test::ColorDistance(stage.background->image().At(0, 0), stage.top), 0, 0.03f);
    EXPECT_FALSE(stage.decorations.empty());
  }
  EXPECT_EQ(accents.size(), size_t(art::kStageLookCount));
}

TEST(InterfaceArt, MadeAtTheRequestedLogicalSizeAtTwiceTheResolution) {
  const struct {
    const char* what;
    engine::SpritePtr sprite;
    Vec2 size;
  } cases[] = {
      {"panel",
       art::Panel(300, 180, 24, art::Hex(0x3E4C7A), art::Hex(0x27304F), art::Hex(0x141A2E)),
       {300, 180}},
      {"pill", art::PillButton(260, 90, art::ButtonColor::Green), {260, 90}},
      {"round", art::RoundButton(97, art::ButtonColor::Blue), {97, 97}},
      {"icon", art::Icon(art::IconKind::Star, 48), {48, 48}},
      {"logo", art::LogoBadge(500, 160, art::Hex(0xFFC93C)), {500, 160}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.sprite);
    EXPECT_NEAR(c.sprite->logicalSize().x, c.size.x, 0.5f);
    EXPECT_NEAR(c.sprite->logicalSize().y, c.size.y, 0.5f);
    // A panel asked for at 300 wide must have about 600 pixels across, give or take one.
    EXPECT_NEAR(c.sprite->image().width(), 2 * c.size.x, 1);
    // The second point, slightly off the middle, lets a sprite pass that happens to be clear at
    // its exact centre.
    EXPECT_GT(AlphaAt(*c.sprite, {0, 0}) + AlphaAt(*c.sprite, {0.02f, 0.02f}), 0.5f);
  }
  EXPECT_EQ(art::PillButton(260, 90, art::ButtonColor::Green),
            art::PillButton(260, 90, art::ButtonColor::Green));
  EXPECT_NE(art::PillButton(260, 90, art::ButtonColor::Green),
            art::PillButton(260, 90, art::ButtonColor::Red));
}

TEST(InterfaceArt, ButtonColoursAndIconShapesDiffer) {
  for (int i = 0; i < 5; ++i) {
    for (int j = i + 1; j < 5; ++j) {
      EXPECT_GT(art_test::ColorDistance(
                    art_test::MeanColor(*art::PillButton(200, 80, art::ButtonColor(i))),
                    art_test::MeanColor(*art::PillButton(200, 80, art::ButtonColor(j)))),
                0.1f);
    }
  }
  // Counts the pixels where one picture is solid and the other is not, with alpha 0.5 as the
  // border. Colour plays no part, so equal silhouettes give 0. The loops follow the size of a, so
  // b must be at least as large.
  auto differing = [](const engine::Sprite& a, const engine::Sprite& b) {
    int count = 0;
    for (int y = 0; y < a.image().height(); ++y) {
      for (int x = 0; x < a.image().width(); ++x)
        count += (a.image().At(x, y).a > 0.5f) != (b.image().At(x, y).a > 0.5f);
    }
    return count;
  };
  for (int i = 0; i < art::kIconKindCount; ++i) {
    const engine::SpritePtr icon = art::Icon(art::IconKind(i), 40);
    EXPECT_GT(art_test::MeanColor(*icon).a, 0) << "icon " << i << " is empty";
    for (int j = i + 1; j < art::kIconKindCount; ++j) {
      EXPECT_GT(differing(*icon, *art::Icon(art::IconKind(j), 40)), 60)
          << "icons " << i << " and " << j;
    }
  }
}

}  // namespace
