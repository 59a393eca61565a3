#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

using ContactDeliveryTest = PhysicsTest;

TEST_F(ContactDeliveryTest, LaunchedBodyAndTaggedWallBothHearOfTheHitAfterTheStep) {
  auto arrow = Ball("Arrow", {0, 0}, 0.1f);
  auto target = Wall("Target", {0, 2}, {2, 0.2f});
  Body(arrow).SetMass(1);
  Body(arrow).AddImpulse({0, 20});

  // The handler runs after the step: the pose is written back, and bodies can be made and
  // objects destroyed from it.
  Vec2 transformAtHit, bodyAtHit;
  Ref<Object> spawned;
  Contacts(arrow).onCollision = [&](ContactLog& log, Collider2D& other) {
    transformAtHit = log.transform().position().xy();
    bodyAtHit = Body(log.object().ref()).position();
    spawned = Ball("Spark", {5, 5}, 0.2f);
    scene.Destroy(other.object().ref());
  };
  Frames(10);

  EXPECT_EQ(Contacts(arrow).collisions, std::vector<std::string>{"Target"});
  EXPECT_FALSE(target);  // destroyed at the end of that frame
  EXPECT_NEAR(transformAtHit.y, bodyAtHit.y, 1e-5f);
  EXPECT_GT(transformAtHit.y, 1.7f);
  ASSERT_TRUE(spawned);
  EXPECT_TRUE(Touches({5, 5}, spawned));
}

TEST_F(ContactDeliveryTest, BothSidesHearOncePerTouchEvenWhileResting) {
  auto ball = Ball("Ball", {0, 0}, 0.25f, 1);
  auto floor = Wall("Floor", {0, -1}, {4, 0.5f});
  Frames(100);  // falls, lands and rests on the floor
  EXPECT_EQ(Contacts(ball).collisions, std::vector<std::string>{"Floor"});
  EXPECT_EQ(Contacts(floor).collisions, std::vector<std::string>{"Ball"});
  EXPECT_NEAR(ball->transform().position().y, -0.75f + 0.25f, 0.02f);
}

TEST_F(ContactDeliveryTest, HandlerTearingDownBodiesLeavesTheOtherDeliveriesIntact) {
  // Three balls hit one wall in the same step; the first ball handler to run
  // deactivates and destroys all three, which switches their bodies off
  // while the rest of the step's contacts are still waiting.
  std::vector<Ref<Object>> balls;
  for (float x : {-1.0f, 0.0f, 1.0f}) balls.push_back(Ball("Ball", {x, 0}, 0.1f));
  auto wall = Wall("Wall", {0, 1}, {4, 0.2f});
  auto other = Ball("Other", {5, 0}, 0.1f);
  auto otherWall = Wall("OtherWall", {5, 1}, {1, 0.2f});
  int ballHandlersRun = 0;
  for (auto& b : balls) {
    Body(b).SetVelocity({0, 25});
    Contacts(b).onCollision = [&](ContactLog&, Collider2D&) {
      ++ballHandlersRun;
      for (auto& each : balls) {
        each->SetActive(false);
        scene.Destroy(each);
      }
    };
  }
  Body(other).SetVelocity({0, 25});
  Frames(10);

  EXPECT_EQ(ballHandlersRun, 1);
  EXPECT_EQ(Contacts(wall).collisions.size(), 1u);  // the one pair delivered before the teardown
  for (auto& b : balls) EXPECT_FALSE(b);
  EXPECT_EQ(Contacts(other).collisions, std::vector<std::string>{"OtherWall"});
  EXPECT_EQ(Contacts(otherWall).collisions, std::vector<std::string>{"Other"});
}

TEST_F(ContactDeliveryTest, ChildColliderOfABodyReportsToItsObjectAndTheBodys) {
  auto arrow = Ball("Arrow", {0, 0}, 0.05f);
  auto tip = Make("Tip", {0, 0.3f}, "Tip", arrow);
  tip->AddComponent<CircleCollider2D>().SetRadius(0.05f);
  tip->AddComponent<ContactLog>();
  auto coin = Sensor("Coin", {0, 1.5f}, 0.2f);
  Body(arrow).SetVelocity({0, 10});
  Frames(20);

  EXPECT_EQ(Contacts(tip).triggers, std::vector<std::string>{"Coin"});
  // The arrow's own circle and its tip both crossed the coin: one entry each.
  EXPECT_EQ(Contacts(arrow).triggers, (std::vector<std::string>{"Coin", "Coin"}));
  EXPECT_EQ(Contacts(coin).triggers, (std::vector<std::string>{"Tip", "Arrow"}));
}

}  // namespace
}  // namespace engine::testing
