#pragma once
// A shape that takes part in physics. It becomes part of the RigidBody2D of
// its own object or else of the nearest ancestor's (placed where it sits
// relative to that body), whichever order the components were added in; with
// no body above it, it stands on a static body of its own that follows its
// Transform. The object's world scale applies to the shape (a circle takes
// the larger axis). A trigger is a sensor: it reports OnTriggerEnter2D and
// stops nothing. The tag of the collider's object tells the other side what
// it met: other.object().tag.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

class b2Fixture;

namespace engine {

class RigidBody2D;

// A collider's outline in its object's local space, before offset and scale.
struct ColliderShape {
  static constexpr int kMaxPoints = 8;
  bool circle = false;
  float radius = 0;                       // a circle about the origin
  std::array<Vec2, kMaxPoints> points{};  // or a convex polygon of `count` points
  int count = 0;
};

class Collider2D : public Component {
 public:
  void SetTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float restitution() const { return restitution_; }
  void SetRestitution(float restitution);
  float density() const { return density_; }  // kilograms per square metre
  void SetDensity(float density);

  // The body this collider is part of; empty when it stands on its own static body.
  Ref<RigidBody2D> attachedRigidbody() const { return body_; }
  // Rebuilds the shape, e.g. after the object's scale changed.
  void Refresh() { Remount(); }

  virtual ColliderShape LocalShape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "Collider2D"; }

  // ---- Bridge internals. ----
  // The RigidBody2D this collider belongs to: its own object's or the nearest ancestor's.
  Ref<RigidBody2D> NearestBody() const;
  // Leaves its body and, while enabled, joins the nearest one again.
  void Remount();
  // Tells this collider's object (and its body's object, when another) what it met.
  void DeliverContact(Collider2D& other, bool trigger);

 protected:
  void ShapeChanged() { Remount(); }

 private:
  void Mount();
  void Unmount();
  void ApplyMaterial();

  b2Fixture* fixture_ = nullptr;  // owned by the body it sits on
  PhysicsWorld::BodyId ownBody_ = PhysicsWorld::kNoBody;
  Ref<RigidBody2D> body_;
  uintptr_t key_ = 0;
  bool live_ = false;  // between OnEnable and OnDisable
  bool trigger_ = false;
  Vec2 offset_;
  float friction_ = 0.2f;
  float restitution_ = 0;
  float density_ = 1;
};

}  // namespace engine
