// Kinematic bodies under a kinematic body ride on its Box2D body: one body to
// step, while each collider keeps its tag and its contacts, and a body that
// stops qualifying gets its own body back.
#include <gtest/gtest.h>

#include <functional>

#include <box2d/box2d.h>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

// A turning kinematic target at (0, 2) carrying two arrows below and above it
// and a coin on a holder without a body.
class RidingBodyTest : public PhysicsTest {
 public:
  // The changes below reach these.
  using PhysicsTest::Body;
  using PhysicsTest::scene;
  Ref<Object> target = Make("Target", {0, 2}, "Wall");
  Ref<Object> lower = Make("Arrow", {0, -1.5f}, "Bullet", target);
  Ref<Object> upper = Make("Arrow", {0, 1.5f}, "Bullet", target);
  Ref<Object> holder = Make("Holder", {0, 0}, "Untagged", target);
  Ref<Object> coin = Make("Coin", {1.5f, 0}, "Coin", holder);
  Turner& turner = target->AddComponent<Turner>();

  void SetUp() override {
    target->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
    target->AddComponent<CircleCollider2D>().SetRadius(1);
    for (const auto& arrow : {lower, upper}) {
      arrow->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
      arrow->AddComponent<BoxCollider2D>().SetSize({0.1f, 1});
      arrow->AddComponent<ContactLog>();
    }
    coin->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
    auto& shape = coin->AddComponent<CircleCollider2D>();
    shape.SetRadius(0.2f);
    shape.SetTrigger(true);
    coin->AddComponent<ContactLog>();
    Frames(1);
  }
  int Bodies() { return physics.box2d().GetBodyCount(); }
  int ShapesOnTarget() {
    int n = 0;
    for (const b2Fixture* f = Body(target).body()->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
  }
};

TEST_F(RidingBodyTest, WhatTurnsWithTheTargetIsOneBodyWithAShapeForEachCollider) {
  EXPECT_EQ(Bodies(), 1);
  EXPECT_EQ(ShapesOnTarget(), 4);
  EXPECT_TRUE(Body(lower).ridesOnAncestor());
  EXPECT_TRUE(Body(coin).ridesOnAncestor());
  EXPECT_EQ(Body(lower).body(), nullptr);
  EXPECT_EQ(lower->GetComponent<Collider2D>()->attachedRigidbody().get(), &Body(lower));

  turner.degreesPerSecond = 90;
  Frames(static_cast<int>(1 / kStep));  // a quarter turn: the lower arrow is on the right now
  const Vec2 arrowAt = lower->transform().position().xy();
  EXPECT_NEAR(arrowAt.x, 1.5f, 0.05f);
  EXPECT_TRUE(Touches(arrowAt, lower));
  EXPECT_FALSE(Touches({0, 0.5f}, lower));
  EXPECT_NEAR(Body(lower).velocity().Length(), 1.5f * kPi / 2, 0.05f);
  EXPECT_NEAR(Body(lower).angularVelocity(), 90, 0.5f);
}

TEST_F(RidingBodyTest, ACollisionAndATriggerReachTheRiderWithItsTag) {
  // The coin stands on the right; the lower arrow below the target.
  auto shot = Ball("Shot", {0, -4}, 0.05f);
  Body(shot).SetVelocity({0, 40});
  auto sweep = Ball("Sweep", {1.5f, -4}, 0.05f);
  Body(sweep).SetVelocity({0, 40});
  Frames(20);
  EXPECT_EQ(Contacts(shot).collisions, std::vector<std::string>{"Bullet"});
  EXPECT_EQ(Contacts(lower).collisions, std::vector<std::string>{"Shot"});
  EXPECT_TRUE(Contacts(upper).collisions.empty());
  EXPECT_EQ(Contacts(coin).triggers, std::vector<std::string>{"Sweep"});
  EXPECT_EQ(Contacts(sweep).triggers, std::vector<std::string>{"Coin"});
  EXPECT_LT(shot->transform().position().y, 0.5f - 0.05f + 0.01f) << "stopped by the arrow";
}

struct Change {
  const char* what;
  std::function<void(RidingBodyTest&)> make;
  bool ridesAfter;      // does the lower arrow still ride?
  int bodiesAfter;      // Box2D bodies in the world
  bool touchedAtStart;  // is the lower arrow's shape where it was?
};

class RidingChangeTest : public RidingBodyTest, public ::testing::WithParamInterface<Change> {};

TEST_P(RidingChangeTest, TheRiderFollowsTheChange) {
  const Vec2 start = lower->transform().position().xy();
  GetParam().make(*this);
  Frames(1);
  EXPECT_EQ(Body(lower).ridesOnAncestor(), GetParam().ridesAfter);
  EXPECT_EQ(Bodies(), GetParam().bodiesAfter);
  EXPECT_EQ(Touches(start, lower), GetParam().touchedAtStart);
  Frames(3);  // nothing breaks later either
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RidingChangeTest,
    ::testing::Values(
        Change{"MovedOnTheTarget",
               [](RidingBodyTest& t) {
                 t.lower->transform().localPosition = {0, -3};
               },
               true, 1, false},
        Change{"TakenOffTheTarget",
               [](RidingBodyTest& t) { t.lower->transform().SetParent({}, true); }, false, 2, true},
        Change{"MadeDynamic",
               [](RidingBodyTest& t) {
                 t.Body(t.lower).SetBodyType(BodyType::Dynamic);
                 EXPECT_NE(t.Body(t.lower).body(), nullptr) << "at once";
               },
               false, 2, true},
        Change{"NoLongerSimulated", [](RidingBodyTest& t) { t.Body(t.lower).SetSimulated(false); },
               false, 2, false},
        Change{"Deactivated", [](RidingBodyTest& t) { t.lower->SetActive(false); }, false, 1,
               false},
        Change{"DeactivatedAndBack",
               [](RidingBodyTest& t) {
                 t.lower->SetActive(false);
                 t.lower->SetActive(true);
               },
               true, 1, true},
        Change{"TheTargetMadeDynamic",
               [](RidingBodyTest& t) { t.Body(t.target).SetBodyType(BodyType::Dynamic); }, false, 4,
               true},
        Change{"TheTargetsBodySwitchedOff",
               [](RidingBodyTest& t) { t.target->GetComponent<RigidBody2D>()->SetEnabled(false); },
               false, 4, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RidingBodyTest, ARiderOfARiderRidesOnTheFirstBody) {
  auto tip = Make("Tip", {0, -0.6f}, "Tip", lower);
  tip->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
  tip->AddComponent<CircleCollider2D>().SetRadius(0.05f);
  Frames(1);
  EXPECT_TRUE(Body(tip).ridesOnAncestor());
  EXPECT_EQ(Bodies(), 1);
  EXPECT_EQ(ShapesOnTarget(), 5);

  Body(lower).SetBodyType(BodyType::Dynamic);  // the tip now sits on a falling arrow
  Frames(1);
  EXPECT_FALSE(Body(tip).ridesOnAncestor());
  EXPECT_EQ(Bodies(), 3);
}

}  // namespace
}  // namespace engine::testing
