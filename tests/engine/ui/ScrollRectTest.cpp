/*
 * Checks how a horizontal scroll view moves its content during a drag and after it. A swipe is one
 * press, several moves and a release; the content follows the finger and a smoothed velocity is
 * kept. After the release that velocity carries the content on and decays, while the movement type
 * decides what happens beyond the ends. The tests read the content's anchored x, which runs from 0
 * at the start to -1280 at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UITestSupport.h"

namespace engine::test {
namespace {

// A shop row: a 720-wide viewport over 2000 px of content.
class ScrollRectTest : public UIFixture {
 protected:
  // Made by a member initialiser, which may use root() because the base fixture is constructed
  // before this member.
  ScrollRect& row = MakeRow();

  ScrollRect& MakeRow() {
    ScrollRect& s = CreateScrollView(root(), "ShopRow", true, false);
    Place(s.object(), {0, 400, 720, 300});
    // The content is 2000 - 720 = 1280 px longer than the view, which is the whole scroll range
    // and the divisor of the normalized position.
    s.content->sizeDelta.x = 2000;
    return s;
  }
  float contentX() const { return row.content->anchoredPosition().x; }
  // A finger drag of `dx` over `frames` frames, released where it ended.
  void Swipe(float dx, int frames, float fromX = 600) {
    Down({fromX, 550});
    // Spreads the distance evenly: -300 over 5 frames gives steps of 60 px. The last step already
    // reaches the end, so the release adds no movement.
    for (int i = 1; i <= frames; ++i) Move({fromX + dx * i / frames, 550});
    Up({fromX + dx, 550});
  }
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndRaisesBeginAndEnd) {
  int begins = 0, ends = 0;
  row.onBeginDrag.AddListener([&] { ++begins; });
  row.onEndDrag.AddListener([&] { ++ends; });
  // Switched off so that the content stays exactly where the finger left it and the position can
  // be compared directly.
  row.inertia = false;
  Swipe(-300, 5);
  EXPECT_NEAR(contentX(), -300, 1e-3);
  EXPECT_EQ(row.content->anchoredPosition().y, 0) << "a horizontal row never moves vertically";
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(row.velocity, (Vec2{0, 0})) << "without inertia nothing moves after the drag";
  EXPECT_NEAR(row.normalizedPosition().x, 300.0f / 1280, 1e-4);
}

TEST_F(ScrollRectTest, VelocityFollowsTheDragsDirectionAndSpeed) {
  // 60 px a frame of 0.01 s for ten frames: 6000 px/s leftwards.
  Down({600, 550});
  // Ends at x 0 with the content 600 px along, well inside the range, so no end of the content
  // disturbs the measured speed.
  for (int i = 1; i <= 10; ++i) Move({600 - 60.0f * i, 550});
  EXPECT_LT(row.velocity.x, -0.6f * 6000) << "smoothed towards the finger's speed";
  EXPECT_GT(row.velocity.x, -6000 * 1.01f);
  Up({0, 550});
  EXPECT_LT(row.velocity.x, 0);

  // Swiping the other way has to turn the sign round, although speed from the first drag may still
  // be there when it starts.
  Swipe(+200, 10, 100);
  EXPECT_GT(row.velocity.x, 0);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnDecaysAndStops) {
  Swipe(-200, 4);
  const float released = contentX();
  const float speed = std::abs(row.velocity.x);
  // Stops the test here if the swipe left too little speed, since the decay checks below would
  // then mean nothing.
  ASSERT_GT(speed, 100);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_LT(contentX(), released) << "the content flies on in the drag's direction";
  EXPECT_LT(std::abs(row.velocity.x), speed);
  // decelerationRate is the share of the speed left after one second. Ten frames of 0.01 s are 0.1
  // s, hence the exponent.
  const float expected = speed * std::pow(row.decelerationRate, 0.1f);
  EXPECT_NEAR(std::abs(row.velocity.x), expected, expected * 0.02f);

  // Decay alone only approaches zero, so this waits for the velocity to be cut off to exactly 0.
  // The cap of 1500 frames keeps a failure from looping forever.
  for (int i = 0; i < 1500 && row.velocity.x != 0; ++i) Frame();
  EXPECT_EQ(row.velocity.x, 0);
  const float rest = contentX();
  Frame();
  EXPECT_EQ(contentX(), rest);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEnds) {
  row.movementType = ScrollMovement::Clamped;
  Swipe(+400, 5);
  EXPECT_FLOAT_EQ(contentX(), 0);
  EXPECT_FLOAT_EQ(row.normalizedPosition().x, 0);

  // Pulls far beyond the range of 1280 px, so the content has to stop at the end and lose its
  // speed there.
  Swipe(-5000, 5);
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_NEAR(contentX(), -1280, 1e-3);
  EXPECT_NEAR(row.normalizedPosition().x, 1, 1e-4);
  EXPECT_EQ(row.velocity.x, 0);
}

// Content at its start is pulled 400 px further. It follows by less than that and returns after
// the release, even with inertia off, so the spring does not depend on it.
TEST_F(ScrollRectTest, ElasticContentStretchesLessThanTheDragAndComesBack) {
  row.inertia = false;
  Down({100, 550});
  for (int i = 1; i <= 4; ++i) Move({100 + 100.0f * i, 550});
  EXPECT_GT(contentX(), 0);
  EXPECT_LT(contentX(), 400) << "pulling beyond the end gives only part of the way";
  Up({500, 550});
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_NEAR(contentX(), 0, 0.5f);
}

TEST_F(ScrollRectTest, NormalizedPositionPlacesTheContent) {
  row.SetNormalizedPosition({0.5f, 0});
  EXPECT_NEAR(contentX(), -640, 1e-3);
  EXPECT_NEAR(row.normalizedPosition().x, 0.5f, 1e-5);

  // Content narrower than the view never scrolls: it rests at its start.
  row.content->sizeDelta.x = 500;
  row.SetNormalizedPosition({1, 0});
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_NEAR(contentX(), 0, 0.5f);
}

// Code that places the content itself can rely on its position being kept over a frame, without a
// leftover velocity moving it.
TEST_F(ScrollRectTest, ASnapScrollerCanPlaceTheContentEveryStep) {
  row.inertia = false;
  row.content->SetAnchoredPosition({-500, 0});
  Frame();
  EXPECT_FLOAT_EQ(contentX(), -500) << "inside the ends nothing pulls the content";
  EXPECT_EQ(row.velocity.x, 0);
}

}  // namespace
}  // namespace engine::test
