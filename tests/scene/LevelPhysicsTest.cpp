// The physics shape of a level: what turns with the target rides on one
// body, while the target's own surface stays a body of its own.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Log.h"
#include "scene/LevelTemplates.h"

namespace {

using engine::BodyType;
using engine::RigidBody2D;

TEST(LevelPhysics, AStuckArrowRidesOnTheTurningBodyAndTheTargetKeepsItsOwn) {
  engine::Log::SetEchoToStderr(false);
  engine::Scene scene;
  scene.Instantiate(scene::OrdinaryLevel(0), {});
  auto center = scene.Find("Center");
  auto target = scene.Find("Target");
  ASSERT_TRUE(center && target);
  // An arrow that hit the target, as the arrow makes itself stuck.
  auto arrow = scene.Instantiate(scene::ArrowTemplate(), {0, 0.5f}, 0);
  auto* body = arrow->GetComponent<RigidBody2D>();
  body->SetSimulated(true);
  body->SetBodyType(BodyType::Kinematic);
  arrow->transform().SetParent(center, true);
  scene.Frame(0.01);

  EXPECT_TRUE(body->ridesOnAncestor());
  auto* turning = center->GetComponent<RigidBody2D>();
  ASSERT_TRUE(turning && turning->body());
  EXPECT_EQ(turning->body()->GetType(), b2_kinematicBody);
  const auto* surface = target->GetComponent<engine::Collider2D>();
  ASSERT_TRUE(surface->attachedRigidbody());
  EXPECT_EQ(surface->attachedRigidbody()->body()->GetType(), b2_staticBody);
  EXPECT_EQ(arrow->GetComponent<engine::Collider2D>()->attachedRigidbody().get(), body);
}

}  // namespace
