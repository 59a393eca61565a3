/*
 * Builds the same collider-free body by several routes and checks that each one ends with the same
 * mass and the same motion. A builder receives a factory from the test and calls it at the point
 * its route needs, so the object can be made inside or outside a build scope. The single test then
 * reads the mass back, pushes the body once, and compares speed and fall with hand-computed
 * values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

// A body with a chosen mass and no collider (a piece of a broken target, say)
// keeps that mass whatever the order in which it was set up.
using MakeObject = std::function<Ref<Object>()>;
// The name also becomes the test's suffix, so it must be unique and hold just letters, digits or
// underscores, as GoogleTest requires.
struct MassSetUp {
  std::string name;
  // Makes the object with `make` and sets up its body.
  std::function<void(Scene&, const MakeObject& make)> build;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MassSetUp.
void PrintTo(const MassSetUp& setUp, std::ostream* os) {
  *os << setUp.name;
}

// With 0.5 a force of 10 gives an acceleration of 20; a mass of 1 would hide a missing division.
constexpr float kMass = 0.5f;

class BodyMassTest : public PhysicsTest, public ::testing::WithParamInterface<MassSetUp> {};

TEST_P(BodyMassTest, BodyWithAMassAndNoColliderFallsAndTakesAForce) {
  Ref<Object> piece;
  // The factory stores the object as well as returning it, so a builder has to call it or `piece`
  // is still null below.
  GetParam().build(scene, [&] { return piece = Make("Piece", {0, 0}); });
  RigidBody2D& body = Body(piece);
  EXPECT_FLOAT_EQ(body.mass(), kMass);

  body.AddForce({10, 0});
  const int steps = 10;
  Frames(steps);
  const float dt = static_cast<float>(kStep);
  // The force acts in the first step only, so ten steps later the speed is still 10 / 0.5 * dt =
  // 20 * dt.
  EXPECT_NEAR(body.velocity().x, 10 / kMass * dt, 1e-4f);
  // Gravity acts in all ten steps and does not depend on the mass.
  EXPECT_NEAR(body.velocity().y, -9.81f * dt * steps, 1e-3f);
  // Box2D integrates velocity first, then position: y drops g*dt^2 * n(n+1)/2.
  EXPECT_NEAR(piece->transform().position().y, -9.81f * dt * dt * steps * (steps + 1) / 2, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    AnyOrder, BodyMassTest,
    ::testing::Values(MassSetUp{"MassBeforeTheBodyExists",
                                [](Scene& s, const MakeObject& make) {
                                  // The scope stays open until the lambda returns, so the mass is
                                  // set while the object is still being built.
                                  Scene::BuildScope scope(s);
                                  auto o = make();
                                  o->AddComponent<RigidBody2D>().SetMass(kMass);
                                }},
                      MassSetUp{"MassAfterTheBodyExists",
                                [](Scene&, const MakeObject& make) {
                                  make()->AddComponent<RigidBody2D>().SetMass(kMass);
                                }},
                      MassSetUp{"MassBeforeAnInactiveObjectIsActivated",
                                [](Scene&, const MakeObject& make) {
                                  auto o = make();
                                  // Deactivated first, so the body component is added to, and
                                  // given its mass on, an inactive object.
                                  o->SetActive(false);
                                  o->AddComponent<RigidBody2D>().SetMass(kMass);
                                  o->SetActive(true);
                                }},
                      MassSetUp{"MassWhileNotSimulated",
                                [](Scene& s, const MakeObject& make) {
                                  Ref<Object> o;
                                  {
                                    // The inner block closes the scope before simulation is
                                    // switched on; `o` is declared outside it to outlive it.
                                    Scene::BuildScope scope(s);
                                    o = make();
                                    auto& rb = o->AddComponent<RigidBody2D>();
                                    rb.SetSimulated(false);
                                    rb.SetMass(kMass);
                                  }
                                  o->GetComponent<RigidBody2D>()->SetSimulated(true);
                                }},
                      MassSetUp{"MassWhileKinematic",
                                [](Scene& s, const MakeObject& make) {
                                  Ref<Object> o;
                                  {
                                    Scene::BuildScope scope(s);
                                    o = make();
                                    auto& rb = o->AddComponent<RigidBody2D>();
                                    // Box2D gives a kinematic body no mass, so the value set next
                                    // has to be kept until the switch to Dynamic.
                                    rb.SetBodyType(BodyType::Kinematic);
                                    rb.SetMass(kMass);
                                  }
                                  o->GetComponent<RigidBody2D>()->SetBodyType(BodyType::Dynamic);
                                }},
                      MassSetUp{"MassThenFixedRotation",
                                [](Scene& s, const MakeObject& make) {
                                  Scene::BuildScope scope(s);
                                  auto o = make();
                                  auto& rb = o->AddComponent<RigidBody2D>();
                                  rb.SetMass(kMass);
                                  // Changing fixed rotation makes Box2D recompute mass data from
                                  // the shapes. There are none here, so the chosen mass has to be
                                  // put back.
                                  rb.SetFixedRotation(true);
                                }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::testing
