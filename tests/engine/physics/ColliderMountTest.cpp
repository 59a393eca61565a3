/*
 * Checks how colliders find their body and what shape they give it. Falling circles are mounted in
 * different orders and scales, and the height at which each comes to rest reveals the radius and
 * offset in use. Another test parents an arrow to a turning target in the middle of a hit and
 * checks that it keeps its own body. The rest feed in degenerate outlines, which must give one
 * error and no shape, and a concave one, which is replaced by its hull.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestSupport.h"
#include "engine/platform/Log.h"

namespace engine::testing {
namespace {

// The position is local to the parent when there is one. The scene is passed in because the
// builders below are free functions without access to the fixture.
Ref<Object> NewObject(Scene& s, const std::string& name, Vec2 at, const Ref<Object>& parent = {}) {
  auto o = s.CreateObject(name, parent);
  o->transform().localPosition = at;
  return o;
}

// However a falling body and its circle are put together, the circle is the
// body's shape: the body lands on the floor (top at y = -0.5) at the circle's
// scaled radius instead of falling through.
struct MountCase {
  const char* name;
  Ref<Object> (*build)(Scene&);
  // Floor top plus scaled radius, minus the circle's scaled height above the body: a plain 0.25
  // circle gives -0.5 + 0.25 = -0.25.
  float restingY;  // of the object holding the RigidBody2D
};
void PrintTo(const MountCase& c, std::ostream* os) {
  *os << c.name;
}

Ref<Object> BodyThenCollider(Scene& s) {
  auto o = NewObject(s, "Ball", {0, 1});
  o->AddComponent<RigidBody2D>();
  o->AddComponent<CircleCollider2D>().SetRadius(0.25f);
  return o;
}
Ref<Object> ColliderThenBody(Scene& s) {
  auto o = NewObject(s, "Ball", {0, 1});
  o->AddComponent<CircleCollider2D>().SetRadius(0.25f);
  o->AddComponent<RigidBody2D>();
  return o;
}
Ref<Object> ScaledAfterMounting(Scene& s) {
  auto o = BodyThenCollider(s);
  o->transform().localScale = {1, 2};  // a circle takes the larger axis
  // The scale changed after the circle was mounted, so the collider has to take it up here: the
  // radius becomes 0.25 * 2 = 0.5 and the centre rests at 0.
  o->GetComponent<Collider2D>()->Refresh();
  return o;
}
Ref<Object> ChildColliderBeforeParentBody(Scene& s) {
  auto o = NewObject(s, "Ball", {0, 1});
  // The collider exists before any body above it, so adding the body later has to claim it. The
  // circle rests at -0.25, which leaves the parent 0.5 lower, at -0.75.
  NewObject(s, "Shape", {0, 0.5f}, o)->AddComponent<CircleCollider2D>().SetRadius(0.25f);
  o->AddComponent<RigidBody2D>();
  return o;
}
Ref<Object> ScaledParentInTemplate(Scene& s) {
  return s.Instantiate(
      [](Scene& inner) {
        auto o = ChildColliderBeforeParentBody(inner);
        // The scale shrinks both the radius and the child's offset, so the parent rests at -0.5 +
        // 0.125 - 0.25 = -0.625.
        o->transform().localScale = {0.5f, 0.5f};  // the child sits 0.25 above, radius 0.125
        return o;
      },
      {0, 1}, 0);
}

class MountOrderTest : public PhysicsTest, public ::testing::WithParamInterface<MountCase> {};

TEST_P(MountOrderTest, CircleIsTheBodysShape) {
  const MountCase& c = GetParam();
  Wall("Floor", {0, -1}, {10, 1});
  auto o = c.build(scene);
  // Has to cover the whole fall from y = 1 and the settling, since only the resting height is
  // checked.
  Frames(100);
  EXPECT_NEAR(o->transform().position().y, c.restingY, 0.02f);
  // The search includes the object itself, so this covers circles on the body's own object and on
  // a child.
  for (const auto& collider : o->GetComponentsInChildren<Collider2D>()) {
    EXPECT_EQ(collider->attachedRigidbody().get(), o->GetComponent<RigidBody2D>());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, MountOrderTest,
    ::testing::Values(MountCase{"BodyThenCollider", BodyThenCollider, -0.25f},
                      MountCase{"ColliderThenBody", ColliderThenBody, -0.25f},
                      MountCase{"ScaledAfterMounting", ScaledAfterMounting, 0.0f},
                      MountCase{"ChildColliderBeforeParentBody", ChildColliderBeforeParentBody,
                                -0.75f},
                      MountCase{"ScaledParentInTemplate", ScaledParentInTemplate, -0.625f}),
    [](const auto& info) { return std::string(info.param.name); });

using ColliderMountTest = PhysicsTest;

TEST_F(ColliderMountTest, ArrowStuckIntoTheTargetKeepsItsOwnBodyAndTurnsWithIt) {
  auto target = Make("Target", {0, 2}, "Target");
  target->AddComponent<CircleCollider2D>().SetRadius(1);
  auto& turner = target->AddComponent<Turner>();
  auto arrow = Ball("Arrow", {0, -2}, 0.1f);
  Body(arrow).SetVelocity({0, 40});
  Vec2 stuckLocal;
  // Turning starts only on the hit, so the arrow strikes a target at rest. The local position is
  // read after SetParent and is therefore relative to the target: the two radii, 1 + 0.1, put it
  // near -1.1.
  Contacts(arrow).onCollision = [&](ContactLog& log, Collider2D& other) {
    if (other.object().tag != "Target") return;
    Body(log.object().ref()).SetBodyType(BodyType::Kinematic);
    log.transform().SetParent(other.object().ref());
    stuckLocal = log.transform().localPosition.xy();
    turner.degreesPerSecond = 90;
  };
  // The 2.9 m flight takes about 0.07 s at 40 m/s. The remaining half second at 90 degrees per
  // second turns the target by nearly 48 degrees, which carries the arrow to x of about 0.8.
  Frames(static_cast<int>(0.6 / kStep));

  // Exact equality also shows that riding on the target brings no second collision.
  ASSERT_EQ(Contacts(arrow).collisions, std::vector<std::string>{"Target"});
  EXPECT_NEAR(stuckLocal.y, -1.1f, 0.02f);
  const auto* collider = arrow->GetComponent<Collider2D>();
  EXPECT_EQ(collider->attachedRigidbody().get(), arrow->GetComponent<RigidBody2D>());
  EXPECT_EQ(arrow->transform().parent().get(), target.get());
  // The body moved round with the target (it lags its transform by at most a step).
  const Vec2 expected = target->transform().TransformPoint(stuckLocal);
  EXPECT_GT(expected.x, 0.5f);
  EXPECT_NEAR(Body(arrow).position().x, expected.x, 0.05f);
  EXPECT_NEAR(Body(arrow).position().y, expected.y, 0.05f);
  EXPECT_TRUE(Touches(Body(arrow).position(), arrow));
}

// Shapes Box2D cannot take are refused with a log line naming the object; nothing breaks.
struct BadShape {
  const char* name;
  void (*add)(Object&);
};
void PrintTo(const BadShape& c, std::ostream* os) {
  *os << c.name;
}

class BadShapeTest : public PhysicsTest, public ::testing::WithParamInterface<BadShape> {
 protected:
  void SetUp() override {
    // Errors are expected here, so they are kept off stderr. The log settings are static and
    // outlive the fixture, so TearDown has to restore them.
    engine::Log::SetEchoToStderr(false);
    engine::Log::SetReceiver([this](const std::string& text, const std::string&, LogKind kind) {
      if (kind == LogKind::Error) errors.push_back(text);
    });
  }
  void TearDown() override {
    // The receiver captures `this`, so it must be removed before the fixture is destroyed.
    engine::Log::SetReceiver({});
    engine::Log::SetEchoToStderr(true);
  }
  std::vector<std::string> errors;
};

TEST_P(BadShapeTest, IsLoggedAndTakesNoPart) {
  auto o = Make("Odd", {0, 0});
  // Without gravity the body stays at the origin, so the empty query there cannot be explained by
  // the body having fallen away.
  o->AddComponent<RigidBody2D>().SetGravityScale(0);
  GetParam().add(*o);
  Frames(2);
  // Two frames and a single error: the refusal is not logged again each step. The assertion also
  // guards the access to errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"Odd\""), std::string::npos) << errors[0];
  EXPECT_TRUE(physics.OverlapPoint({0, 0}).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BadShapeTest,
    ::testing::Values(
        BadShape{"ZeroRadius", [](Object& o) { o.AddComponent<CircleCollider2D>().SetRadius(0); }},
        BadShape{"FlatBox",
                 [](Object& o) {
                   o.AddComponent<BoxCollider2D>().SetSize({1, 0});
                 }},
        BadShape{"ZeroScale",
                 [](Object& o) {
                   // Set before the box is added, so the box has zero width from the start.
                   o.transform().localScale = {0, 1};
                   o.AddComponent<BoxCollider2D>();
                 }},
        BadShape{"TwoPoints",
                 [](Object& o) {
                   o.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {1, 1}});
                 }},
        BadShape{"NinePoints",
                 [](Object& o) {
                   std::vector<Vec2> ring;
                   // Steps of 40 degrees spread nine points evenly round a circle. All nine are
                   // hull corners, one more than Box2D's limit of eight.
                   for (int i = 0; i < 9; ++i) ring.push_back(Rotate({0.2f, 0}, 40.0f * i));
                   o.AddComponent<PolygonCollider2D>().SetPoints(ring);
                 }},
        BadShape{"PointsInALine",
                 [](Object& o) {
                   // Enough points for a polygon, but their hull has no area.
                   o.AddComponent<PolygonCollider2D>().SetPoints({{-1, 0}, {0, 0}, {1, 0}});
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderMountTest, ConcavePolygonUsesItsHull) {
  auto o = Make("Dart", {0, 0});
  // An arrowhead whose notch at (0, -0.5) is not a convex corner.
  o->AddComponent<PolygonCollider2D>().SetPoints({{-1, -1}, {0, -0.5f}, {1, -1}, {0, 1}});
  // The hull drops the notch and leaves a triangle with its base at y = -1, so -0.8 is inside and
  // -1.1 is below it.
  EXPECT_TRUE(Touches({0, -0.8f}, o));  // inside the hull, outside the notch's outline
  EXPECT_FALSE(Touches({0, -1.1f}, o));
}

}  // namespace
}  // namespace engine::testing
