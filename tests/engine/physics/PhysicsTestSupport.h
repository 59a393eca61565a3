#pragma once
// Helpers of the physics tests: a scene with a physics world, object
// builders, and a component that records what its object touched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace engine::testing {

inline constexpr double kStep =
    Time::kPhysicsDeltaTime;  // a frame of this length is one physics step

// Records the tags of what its object touched; an optional reaction runs in the handler.
struct ContactLog : Component {
  std::vector<std::string> collisions;
  std::vector<std::string> triggers;
  std::function<void(ContactLog&, Collider2D&)> onCollision;
  std::function<void(ContactLog&, Collider2D&)> onTrigger;

  void OnCollisionEnter2D(Collider2D& other) override {
    collisions.push_back(other.object().tag);
    if (onCollision) onCollision(*this, other);
  }
  void OnTriggerEnter2D(Collider2D& other) override {
    triggers.push_back(other.object().tag);
    if (onTrigger) onTrigger(*this, other);
  }
};

// Turns its object by a fixed rate every frame.
struct Turner : Component {
  float degreesPerSecond = 0;
  void Update() override {
    transform().localRotation += degreesPerSecond * scene().time().deltaTime;
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  Scene scene;
  PhysicsWorld& physics = scene.System<PhysicsWorld>();

  Ref<Object> Make(const std::string& name, Vec2 position, const std::string& tag = "Untagged",
                   const Ref<Object>& parent = {}) {
    auto o = scene.CreateObject(name, parent);
    o->tag = tag;
    o->transform().localPosition = position;
    return o;
  }
  // A dynamic ball of radius `radius`, unaffected by gravity unless asked.
  Ref<Object> Ball(const std::string& name, Vec2 position, float radius, float gravityScale = 0) {
    auto o = Make(name, position, name);
    auto& rb = o->AddComponent<RigidBody2D>();
    rb.SetGravityScale(gravityScale);
    o->AddComponent<CircleCollider2D>().SetRadius(radius);
    o->AddComponent<ContactLog>();
    return o;
  }
  // A box on its own static body (no RigidBody2D).
  Ref<Object> Wall(const std::string& name, Vec2 position, Vec2 size, bool trigger = false) {
    auto o = Make(name, position, name);
    auto& box = o->AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    o->AddComponent<ContactLog>();
    return o;
  }
  // A circle sensor on its own static body.
  Ref<Object> Sensor(const std::string& name, Vec2 position, float radius) {
    auto o = Make(name, position, name);
    auto& circle = o->AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(true);
    o->AddComponent<ContactLog>();
    return o;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Frame(kStep);
  }
  static ContactLog& Contacts(const Ref<Object>& o) { return *o->GetComponent<ContactLog>(); }
  static RigidBody2D& Body(const Ref<Object>& o) { return *o->GetComponent<RigidBody2D>(); }
  bool Touches(Vec2 point, const Ref<Object>& o) const {
    for (const auto& c : physics.OverlapPoint(point)) {
      if (&c->object() == o.get()) return true;
    }
    return false;
  }
};

}  // namespace engine::testing
