/*
 * Checks how world poses follow from local ones through the parent, how SetParent keeps either the
 * world or the local pose, and what handles read after destruction. Angles are in degrees,
 * counter-clockwise. Poses are read straight after they are set, with no frame in between.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Compares x and y only; the tolerance leaves room for float rounding in rotations.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
}

TEST(TransformTest, ChildFollowsATurningParent) {
  Scene scene;
  auto parent = scene.CreateObject("target");
  parent->transform().localPosition = {0, 2};
  auto child = scene.CreateObject("arrow", parent);
  child->transform().localPosition = {0, -1};
  ExpectNear(child->transform().position(), {0, 1});
  // A quarter turn carries the offset (0, -1) to (1, 0); added to the parent's (0, 2) that gives
  // (1, 2).
  parent->transform().localRotation = 90;
  ExpectNear(child->transform().position(), {1, 2});
  EXPECT_NEAR(child->transform().rotation(), 90, 1e-4);
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalPose) {
  Scene scene;
  auto target = scene.CreateObject("target");
  target->transform().localPosition = {1, 1};
  target->transform().localRotation = 45;
  target->transform().localScale = {2, 2};
  auto arrow = scene.CreateObject("arrow");
  arrow->transform().localPosition = {1, 3};
  arrow->transform().localRotation = 10;

  arrow->transform().SetParent(target, true);
  ExpectNear(arrow->transform().position(), {1, 3});
  EXPECT_NEAR(arrow->transform().rotation(), 10, 1e-4);
  // Under a parent scaled by 2, a world scale of 1 takes a local scale of 0.5.
  EXPECT_NEAR(arrow->transform().lossyScale().x, 1, 1e-4);

  auto icon = scene.CreateObject("icon");
  icon->transform().localPosition = {0, 0.5f};
  icon->transform().SetParent(target, false);
  EXPECT_NEAR(icon->transform().localPosition.y, 0.5f, 1e-6);
  ExpectNear(icon->transform().position(), target->transform().TransformPoint({0, 0.5f}));
}

TEST(TransformTest, AnObjectCannotBecomeItsOwnAncestor) {
  Scene scene;
  auto a = scene.CreateObject("a");
  auto b = scene.CreateObject("b", a);
  // b is already a child of a, so this would close a loop; the call leaves both links as they
  // were.
  a->transform().SetParent(b);
  EXPECT_FALSE(a->transform().parent());
  EXPECT_EQ(b->transform().parent(), a);
}

TEST(TransformTest, HandlesReadEmptyAfterTheFrameOfTheirDestruction) {
  Scene scene;
  auto parent = scene.CreateObject("p");
  auto child = scene.CreateObject("c", parent);
  struct Probe : Component {};
  Ref<Probe> probe = child->AddComponent<Probe>().ref<Probe>();
  scene.Destroy(child);
  scene.Frame(0.01);
  EXPECT_FALSE(child);
  EXPECT_FALSE(probe);
  EXPECT_EQ(parent->transform().childCount(), 0u);
}

}  // namespace
}  // namespace engine
