#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

// A small probe flies up through a coin sensor of radius 0.3 at the origin.
// At 200 m/s (Box2D caps it at 2 m per step) no step ends inside the coin; at
// 30 m/s one does, and Box2D sees that overlap a step after the sweep; at
// 3 m/s many steps end inside.
class TriggerSweepTest : public PhysicsTest, public ::testing::WithParamInterface<float> {
 protected:
  Ref<Object> probe = Ball("Probe", {0, -1}, 0.05f);
  Ref<Object> coin = Sensor("Coin", {0, 0}, 0.3f);

  void FlyUntil(float speed, float beyondY) {
    Body(probe).SetVelocity({0, speed});
    for (int i = 0; i < 500 && (speed > 0 ? probe->transform().position().y < beyondY
                                          : probe->transform().position().y > beyondY);
         ++i) {
      Frames(1);
    }
  }
};

TEST_P(TriggerSweepTest, CrossingReportsExactlyOnceToBothSides) {
  FlyUntil(GetParam(), 1);
  Frames(3);
  EXPECT_EQ(Contacts(coin).triggers, std::vector<std::string>{"Probe"});
  EXPECT_EQ(Contacts(probe).triggers, std::vector<std::string>{"Coin"});
  EXPECT_TRUE(Contacts(probe).collisions.empty());  // a sensor stops nothing
}

TEST_P(TriggerSweepTest, ComingBackThroughIsANewEntry) {
  FlyUntil(GetParam(), 1);
  FlyUntil(-GetParam(), -1);
  Frames(3);
  EXPECT_EQ(Contacts(coin).triggers, (std::vector<std::string>{"Probe", "Probe"}));
}

INSTANTIATE_TEST_SUITE_P(Speeds, TriggerSweepTest, ::testing::Values(3.0f, 30.0f, 200.0f));

// The sweep looks only at the sensors the world knows of: a collider that
// turns into one or stops being one after it was made must count as it is now.
struct SwitchedCollider {
  const char* name;
  bool madeAsSensor;
  std::vector<std::string> triggers, collisions;
};

class SwitchedColliderTest : public PhysicsTest,
                             public ::testing::WithParamInterface<SwitchedCollider> {};

TEST_P(SwitchedColliderTest, AFastBodyMeetsWhatTheColliderIsNow) {
  auto probe = Ball("Probe", {0, -1}, 0.05f);
  auto coin = GetParam().madeAsSensor ? Sensor("Coin", {0, 0}, 0.3f) : Ball("Coin", {0, 0}, 0.3f);
  Frames(1);
  if (auto* body = coin->GetComponent<RigidBody2D>()) body->SetBodyType(BodyType::Static);
  coin->GetComponent<CircleCollider2D>()->SetTrigger(!GetParam().madeAsSensor);
  Body(probe).SetVelocity({0, 200});
  Frames(5);
  EXPECT_EQ(Contacts(probe).triggers, GetParam().triggers);
  EXPECT_EQ(Contacts(probe).collisions, GetParam().collisions);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchedColliderTest,
    ::testing::Values(SwitchedCollider{"SolidTurnedSensor", false, {"Coin"}, {}},
                      SwitchedCollider{"SensorTurnedSolid", true, {}, {"Coin"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A sensor on a body that goes away or is switched off.
struct GoneCarrier {
  const char* name;
  std::function<void(Scene&, const Ref<Object>&)> remove;
};

class SensorLifetimeTest : public PhysicsTest, public ::testing::WithParamInterface<GoneCarrier> {};

TEST_P(SensorLifetimeTest, ASensorWhoseBodyIsGoneIsNotSweptAgainst) {
  auto probe = Ball("Probe", {0, -1}, 0.05f);
  auto coin = Sensor("Coin", {0, 0}, 0.3f);
  auto ring = Sensor("Ring", {0, 0.5f}, 0.2f);
  ring->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
  Frames(1);
  GetParam().remove(scene, ring);
  Frames(1);
  Body(probe).SetVelocity({0, 200});
  Frames(5);
  EXPECT_EQ(Contacts(probe).triggers, std::vector<std::string>{"Coin"});  // the coin alone
}

INSTANTIATE_TEST_SUITE_P(
    Carriers, SensorLifetimeTest,
    ::testing::Values(GoneCarrier{"Destroyed",
                                  [](Scene& s, const Ref<Object>& ring) { s.Destroy(ring); }},
                      GoneCarrier{"BodyDisabled",
                                  [](Scene&, const Ref<Object>& ring) {
                                    ring->GetComponent<RigidBody2D>()->SetEnabled(false);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

using MovingSensorTest = PhysicsTest;

TEST_F(MovingSensorTest, FastSensorBodyReportsTheSolidItCrossed) {
  auto probe = Ball("Probe", {0, -1}, 0.05f);
  probe->GetComponent<CircleCollider2D>()->SetTrigger(true);
  auto post = Wall("Post", {0, 0}, {0.3f, 0.3f});
  Body(probe).SetVelocity({0, 100});
  Frames(5);
  EXPECT_EQ(Contacts(post).triggers, std::vector<std::string>{"Probe"});
  EXPECT_EQ(Contacts(probe).triggers, std::vector<std::string>{"Post"});
  EXPECT_GT(probe->transform().position().y, 1);  // passed through
}

}  // namespace
}  // namespace engine::testing
