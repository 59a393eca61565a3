/*
 * Checks how poses, velocities and forces pass between transforms and their physics bodies. A
 * dynamic body writes its pose to the transform, yet a transform moved by hand wins over the body,
 * and a kinematic body chases its transform by velocity. The other tests change body type,
 * simulation or active state midway and check what is kept, dropped or restarted. Expected values
 * come from counting steps, so the number of frames run before each check matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

using BodySyncTest = PhysicsTest;

// The remainder lies within -180 to 180, so full turns drop out: 350 and 10 differ by 340, which
// becomes -20 and then 20.
float AngleBetween(float a, float b) {
  return std::abs(std::remainder(a - b, 360.0f));
}

TEST_F(BodySyncTest, DynamicBodyWritesItsPoseBackKeepingZ) {
  auto ball = Ball("Ball", {1, 2}, 0.1f, 1);
  // A 2D body has no z, so write-back must leave this value alone, which is why it is compared
  // exactly below.
  ball->transform().localPosition.z = 3;
  Body(ball).SetAngularVelocity(90);
  const int steps = 10;
  Frames(steps);

  // Box2D integrates velocity first, then position: y drops g*dt^2 * n(n+1)/2.
  const float dt = static_cast<float>(kStep);
  // Ten steps give 10 * 11 / 2 = 55, so the ball falls 55 * 9.81 * dt * dt from its start at 2.
  const float expectedY = 2 - 9.81f * dt * dt * steps * (steps + 1) / 2;
  const Vec3 p = ball->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5f);
  EXPECT_NEAR(p.y, expectedY, 1e-4f);
  EXPECT_EQ(p.z, 3);
  EXPECT_NEAR(ball->transform().rotation(), 90 * dt * steps, 1e-3f);
  EXPECT_NEAR(Body(ball).position().y, p.y, 1e-6f);
}

TEST_F(BodySyncTest, MovingADynamicTransformPlacesTheBodyThere) {
  auto ball = Ball("Ball", {0, 0}, 0.1f);
  Body(ball).SetVelocity({1, 0});
  Frames(5);
  // Written between frames, so the next step has to start from this pose and not from the body's
  // own. The velocity set earlier survives the move.
  ball->transform().localPosition = {-3, 4};  // e.g. an arrow put back on the crossbow
  ball->transform().localRotation = 90;
  Frames(1);
  EXPECT_NEAR(ball->transform().position().x, -3 + kStep, 1e-4f);  // one step at 1 m/s
  EXPECT_NEAR(ball->transform().position().y, 4, 1e-4f);
  EXPECT_NEAR(Body(ball).rotation(), 90, 1e-3f);
}

// Fires its object upwards in the Update of the frame it is told to.
struct Launcher : Component {
  bool fireNow = false;
  void Update() override {
    // Reads and clears the flag in one go, so one request gives one impulse even though Update
    // runs each frame.
    if (!std::exchange(fireNow, false)) return;
    object().GetComponent<RigidBody2D>()->AddImpulse({0, 26});
  }
};

// Physics steps before Update within a frame, so an impulse added in Update first shows in the
// following frame. On a mass of 1, an impulse of 26 gives 26 m/s, or 0.26 per 0.01 s frame.
TEST_F(BodySyncTest, ABodyPushedInUpdateMovesFromTheNextFrameByTheSameDistanceEachFrame) {
  constexpr double kFrame = 0.01;  // the game's frame
  const auto frame = [&] { scene.Frame(kFrame); };
  auto arrow = Ball("Arrow", {0, -4}, 0.05f);
  Body(arrow).SetMass(1);
  auto& launcher = arrow->AddComponent<Launcher>();
  for (int i = 0; i < 3; ++i) frame();
  launcher.fireNow = true;
  frame();
  EXPECT_NEAR(arrow->transform().position().y, -4, 1e-6f) << "pushed after this frame's step";
  float last = -4;
  for (int i = 1; i <= 6; ++i) {
    frame();
    const float y = arrow->transform().position().y;
    // Compares with the previous frame and not with the start, so a skipped or doubled step shows
    // up in the frame where it happens.
    EXPECT_NEAR(y - last, 26 * kFrame, 1e-4f) << "frame " << i << " after the push";
    last = y;
  }
}

// An arrow stuck in a turning target: a kinematic child one metre below its centre.
class StuckArrowTest : public PhysicsTest {
 protected:
  // Members initialise in declaration order, and the arrow needs the target as its parent. Its
  // local (0, -1) puts it at (0, 1) in the world.
  Ref<Object> target = Make("Target", {0, 2}, "Target");
  Ref<Object> arrow = Make("Arrow", {0, -1}, "Arrow", target);
  Turner& turner = target->AddComponent<Turner>();

  void SetUp() override {
    arrow->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
    // The half height of 0.3 is what the fast-arrow test uses as the distance from the centre to
    // the lower end.
    arrow->AddComponent<BoxCollider2D>().SetSize({0.2f, 0.6f});
    arrow->AddComponent<ContactLog>();
  }
};

TEST_F(StuckArrowTest, FollowsItsTurningParentByVelocity) {
  turner.degreesPerSecond = 180;
  Frames(10);
  // Moved by velocity, not teleported: pi rad/s at one metre from the centre.
  EXPECT_NEAR(Body(arrow).angularVelocity(), 180, 0.5f);
  EXPECT_NEAR(Body(arrow).velocity().Length(), kPi, 0.01f);

  // A driven body trails its transform, so the turning stops and one more frame lets it catch up
  // before the poses are compared.
  turner.degreesPerSecond = 0;
  Frames(1);
  const Transform& t = arrow->transform();
  EXPECT_NEAR(Body(arrow).position().x, t.position().x, 1e-4f);
  EXPECT_NEAR(Body(arrow).position().y, t.position().y, 1e-4f);
  EXPECT_LT(AngleBetween(Body(arrow).rotation(), t.rotation()), 1e-3f);
  EXPECT_GT(AngleBetween(t.rotation(), 0), 10);  // it really turned
  EXPECT_TRUE(Touches(t.position().xy(), arrow));
}

TEST_F(StuckArrowTest, StopsAFastArrowThatHitsIt) {
  turner.degreesPerSecond = 30;
  Frames(5);
  // Read after the turning so that the incoming ball is aimed at where the arrow is now.
  const Vec2 stuckAt = arrow->transform().position().xy();
  auto incoming = Ball("Incoming", {stuckAt.x, -3}, 0.1f);
  // At this speed the ball crosses the 0.6 long box in 0.0075 s, so a check made only at the end
  // of each step could miss the hit.
  Body(incoming).SetVelocity({0, 80});
  float highest = -3;
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    // Sampled after each frame because the ball may bounce back, and its final position would then
    // hide how far it got.
    highest = std::max(highest, incoming->transform().position().y);
  }
  EXPECT_EQ(Contacts(incoming).collisions, std::vector<std::string>{"Arrow"});
  EXPECT_EQ(Contacts(arrow).collisions, std::vector<std::string>{"Incoming"});
  EXPECT_LT(highest, stuckAt.y - 0.3f);  // never got past the stuck arrow's end
}

TEST_F(BodySyncTest, SwitchingToKinematicStopsTheFall) {
  auto ball = Ball("Ball", {0, 0}, 0.1f, 1);
  Frames(10);
  Body(ball).SetBodyType(BodyType::Kinematic);
  // No frame runs between the switch and this reading, so it is the height at which the fall was
  // cut off.
  const float heldAt = ball->transform().position().y;
  Frames(10);
  EXPECT_NEAR(ball->transform().position().y, heldAt, 1e-5f);
  EXPECT_NEAR(Body(ball).position().y, heldAt, 1e-5f);
  EXPECT_EQ(Body(ball).velocity(), (Vec2{0, 0}));

  // Gravity has to take hold again: five steps from rest drop the ball by 15 * 9.81 * dt * dt.
  Body(ball).SetBodyType(BodyType::Dynamic);
  Frames(5);
  EXPECT_LT(ball->transform().position().y, heldAt - 0.01f);
}

// A force pushes for the one step after it was added, whether or not the body existed yet.
class AddForceTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AddForceTest, ActsForOneStepOnly) {
  const bool beforeTheBodyExists = GetParam();
  // Instantiate runs this template, so a force added inside it comes before the body exists and
  // has to be kept for the first step.
  Template puck = [&](Scene&) {
    auto o = Make("Puck", {0, 0});
    auto& rb = o->AddComponent<RigidBody2D>();
    rb.SetGravityScale(0);
    rb.SetMass(2);
    o->AddComponent<CircleCollider2D>();
    if (beforeTheBodyExists) rb.AddForce({10, 0});
    return o;
  };
  auto o = scene.Instantiate(puck, {0, 0}, 0);
  if (!beforeTheBodyExists) Body(o).AddForce({10, 0});

  // 10 / 2 * kStep is 5 * kStep; the set mass of 2 counts, not one worked out from the circle.
  const float pushed = 10.0f / 2 * kStep;  // the speed one step of the force gives
  Frames(1);
  EXPECT_NEAR(Body(o).velocity().x, pushed, 1e-5f);
  Frames(3);
  EXPECT_NEAR(Body(o).velocity().x, pushed, 1e-5f);
  // Velocity is updated before position, so the pushing step already moves the puck: four steps of
  // travel, not three.
  EXPECT_NEAR(o->transform().position().x, 4 * pushed * kStep, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(BeforeOrAfterTheBodyExists, AddForceTest, ::testing::Bool());

TEST_F(BodySyncTest, ForceOnAKinematicBodyIsNotSavedForLater) {
  auto ball = Ball("Ball", {0, 0}, 0.1f);
  Body(ball).SetBodyType(BodyType::Kinematic);
  Body(ball).AddForce({100, 0});
  // This step runs while the body is kinematic and uses up the force. If it were held back, the
  // two dynamic steps below would show a speed.
  Frames(1);
  Body(ball).SetBodyType(BodyType::Dynamic);
  Frames(2);
  EXPECT_EQ(Body(ball).velocity(), (Vec2{0, 0}));
}

// Simulated off, before or after the body was made.
class NotSimulatedTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NotSimulatedTest, NeitherMovesNorReportsUntilSwitchedBackOn) {
  const bool offBeforeTheBodyExists = GetParam();
  auto wall = Wall("Wall", {0, 1}, {2, 0.2f});
  auto coin = Sensor("Coin", {0, 0.5f}, 0.2f);
  Ref<Object> ball;
  {
    Scene::BuildScope scope(scene);
    ball = Ball("Ball", {0, 0}, 0.1f, 1);
    if (offBeforeTheBodyExists) Body(ball).SetSimulated(false);
    // Set in both variants and expected to outlast the time switched off, since nothing sets it
    // again before the second run.
    Body(ball).SetVelocity({0, 30});
  }
  if (!offBeforeTheBodyExists) Body(ball).SetSimulated(false);

  // Long enough at 30 m/s to pass the coin and reach the wall, so the empty logs below mean
  // something.
  Frames(20);
  EXPECT_EQ(ball->transform().position(), (Vec3{0, 0}));
  EXPECT_TRUE(Contacts(ball).collisions.empty());
  EXPECT_TRUE(Contacts(ball).triggers.empty());
  EXPECT_TRUE(Contacts(wall).collisions.empty());
  EXPECT_TRUE(Contacts(coin).triggers.empty());
  EXPECT_FALSE(Touches({0, 0}, ball));

  Body(ball).SetSimulated(true);
  // The ball now sets off from the origin, crosses the coin at 0.5 and meets the wall, whose lower
  // face is at 0.9.
  Frames(20);
  EXPECT_EQ(Contacts(ball).triggers, std::vector<std::string>{"Coin"});
  EXPECT_EQ(Contacts(ball).collisions, std::vector<std::string>{"Wall"});
}

INSTANTIATE_TEST_SUITE_P(BeforeOrAfterTheBodyExists, NotSimulatedTest, ::testing::Bool());

TEST_F(BodySyncTest, InactiveObjectTakesNoPartAndComesBackWhereItsTransformIs) {
  auto post = Wall("Post", {0, 0}, {0.5f, 0.5f});
  auto lift = Make("Lift", {3, 0});
  lift->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
  lift->AddComponent<CircleCollider2D>().SetRadius(0.3f);
  Frames(1);
  post->SetActive(false);
  lift->SetActive(false);
  EXPECT_FALSE(Touches({0, 0}, post));
  EXPECT_FALSE(Touches({3, 0}, lift));

  // Moved while inactive, so reactivation has to place the bodies from the transforms. The queries
  // below run without a frame in between, so this must take effect at once.
  post->transform().localPosition = {0, 4};
  lift->transform().localPosition = {3, 4};
  post->SetActive(true);
  lift->SetActive(true);
  EXPECT_TRUE(Touches({0, 4}, post));
  EXPECT_TRUE(Touches({3, 4}, lift));
  Frames(1);
  // A kinematic body normally follows its transform by velocity, so treating this 4 m jump as
  // motion would leave a speed here.
  EXPECT_EQ(Body(lift).velocity(), (Vec2{0, 0}));  // jumped, not driven across
  EXPECT_NEAR(Body(lift).position().y, 4, 1e-5f);
}

}  // namespace
}  // namespace engine::testing
