#include <gtest/gtest.h>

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
