/*
 * Checks point and ray queries on the physics world. No frame is stepped between building or
 * deactivating an object and asking about it, so a query has to see such changes at once.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, OverlapPointFindsEveryShapeHoldingThePoint) {
  auto button = Wall("Button", {0, 0}, {2, 1});
  auto coin = Sensor("Coin", {0.5f, 0}, 0.3f);
  auto far = Wall("Far", {5, 5}, {1, 1});
  auto hits = physics.OverlapPoint({0.6f, 0.1f});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_TRUE(Touches({0.6f, 0.1f}, button));
  EXPECT_TRUE(Touches({0.6f, 0.1f}, coin));
  EXPECT_TRUE(physics.OverlapPoint({1.1f, 0}).empty());  // just outside the button
  far->SetActive(false);
  EXPECT_TRUE(physics.OverlapPoint({5, 5}).empty());
}

TEST_F(QueryTest, RaycastReturnsTheNearestSolidHit) {
  auto coin = Sensor("Coin", {0, 1}, 0.3f);
  auto stuck = Wall("Stuck", {0, 2}, {1, 0.2f});
  Wall("Target", {0, 4}, {2, 2});

  // The coin spans y 0.7 to 1.3 and is nearer, but a trigger counts only when asked for. The box
  // of height 0.2 centred at y 2 begins at 1.9, which is 0.19 of the ten-unit ray.
  const RaycastHit2D hit = physics.Raycast({0, 0}, {0, 10});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->object(), stuck.get());
  EXPECT_NEAR(hit.point.y, 1.9f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.19f, 1e-5f);
  EXPECT_NEAR(hit.normal.y, -1, 1e-5f);

  const RaycastHit2D withTriggers = physics.Raycast({0, 0}, {0, 10}, true);
  ASSERT_TRUE(withTriggers);
  EXPECT_EQ(&withTriggers.collider->object(), coin.get());
}

TEST_F(QueryTest, RaycastThatMeetsNothingIsEmpty) {
  Wall("Target", {0, 4}, {2, 2});
  EXPECT_FALSE(physics.Raycast({5, 0}, {5, 10}));
  EXPECT_FALSE(physics.Raycast({0, 4}, {0, 4}));  // no length
}

}  // namespace
}  // namespace engine::testing
