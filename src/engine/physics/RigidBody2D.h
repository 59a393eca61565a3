#pragma once
// A body moved by the physics world.
//  - Dynamic: moved by gravity, forces and contacts; writes its pose back to
//    the Transform after every step. Moving its Transform places it there.
//  - Kinematic: follows its Transform (also when a parent moves it) by
//    velocity, so it stops fast dynamic bodies on its way. Its velocity is
//    derived from that motion: SetVelocity does not move it.
//  - Static: sits at its Transform's pose.
// Every property may be set before the body exists (in a template builder,
// say) and is applied when the body is made at the first activation. The
// colliders of this object and of its children without a body of their own
// become the body's shapes. While the object is inactive the body is off.
//
// A simulated kinematic body whose nearest ancestor body is a simulated
// kinematic one (an arrow stuck in a turning target, a coin on it) rides on
// that ancestor: it has no Box2D body of its own, and its colliders become
// shapes of the ancestor's body where they sit, so the target and what it
// carries are one body to step. Each collider keeps its own tag and contact
// reports. The physics step follows changes of parents, types and poses
// relative to the ancestor; a body that becomes dynamic, stops being
// simulated or leaves the ancestor gets its own body again at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

class b2Body;

namespace engine {

class Collider2D;

enum class BodyType { Dynamic, Kinematic, Static };

class RigidBody2D : public Component {
 public:
  BodyType bodyType() const { return settings_.type; }
  void SetBodyType(BodyType type);
  // A body that is not simulated takes no part at all: it neither moves nor touches.
  bool simulated() const { return settings_.simulated; }
  void SetSimulated(bool simulated);

  Vec2 velocity() const;  // metres per second
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  // A force in newtons at the centre of mass, acting during the next step only.
  // Forces and impulses move dynamic bodies only; others ignore them.
  void AddForce(Vec2 force);
  // An impulse in newton-seconds at the centre of mass (before the body exists:
  // at its first step, once its colliders give it a mass).
  void AddImpulse(Vec2 impulse);

  float gravityScale() const { return settings_.gravityScale; }
  void SetGravityScale(float scale);
  // Kilograms: the colliders' area times density, unless SetMass chose one.
  float mass() const;
  // A positive mass overrides the colliders' densities; 0 returns to them.
  void SetMass(float kilograms);
  // Continuous collision against other dynamic bodies too (always on against the rest).
  bool bullet() const { return settings_.bullet; }
  void SetBullet(bool bullet);
  bool fixedRotation() const { return settings_.fixedRotation; }
  void SetFixedRotation(bool fixed);

  // The pose the physics world holds (the Transform's before the body exists).
  Vec2 position() const;
  float rotation() const;  // degrees
  // The next step places the body at its Transform's pose instead of moving it there.
  void SnapToTransform();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "RigidBody2D"; }

  // True while this body rides on an ancestor's body (see above).
  bool ridesOnAncestor() const { return static_cast<bool>(host_); }

  // ---- Bridge internals, used by the colliders and the world. ----
  // Its own Box2D body: null before it is made and while it rides on an ancestor.
  b2Body* body() const;
  // Where its colliders go: its own body, or the body it rides on, and that body's Transform.
  b2Body* fixtureBody() const;
  const Transform& fixtureFrame() const;
  // Rides on the ancestor or gets its own body, as the hierarchy and settings now say.
  void Place();
  // While riding: its colliders follow it when it moved on the ancestor's body.
  void FollowHost();
  // The same for a rider on its parent's body (the usual case), from its own
  // local pose alone.
  void FollowParent();
  // True while it rides on its parent's body.
  bool ridesOnParent() const;
  // False once the component is going away: colliders look further up for a body.
  bool acceptsColliders() const { return !removed_; }
  void AttachCollider(const Ref<Collider2D>& collider);
  void DetachCollider(const Collider2D& collider);
  void FixturesChanged();

 private:
  struct Settings {
    BodyType type = BodyType::Dynamic;
    bool simulated = true;
    Vec2 velocity;
    float angularVelocity = 0;  // degrees per second
    float gravityScale = 1;
    float mass = 0;  // 0: from the colliders
    bool bullet = false;
    bool fixedRotation = false;
    Vec2 pendingForce;
    Vec2 pendingImpulse;
  };

  // Where this body stands relative to the body it rides on.
  struct RelativePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    bool operator==(const RelativePose&) const = default;
  };

  PhysicsWorld& world() const;
  void CreateBody();
  void AdoptColliders();
  void ApplyMass();
  void Snap();
  // The body this one should ride on now, or empty.
  Ref<RigidBody2D> FindHost() const;
  void RideOn(const Ref<RigidBody2D>& host);
  void LeaveHost();
  // Leaves the body it rides on and, while live, gets its own again.
  void Separate();
  // The bodies riding on this one get their own again (this body is going away or changing).
  void ReleaseRiders();
  void RemountColliders();
  RelativePose PoseOnHost() const;
  RelativePose LocalPose() const;
  void Follow(const RelativePose& now);

  Settings settings_;
  PhysicsWorld::BodyId bodyId_ = PhysicsWorld::kNoBody;
  std::vector<Ref<Collider2D>> colliders_;
  Ref<RigidBody2D> host_;                 // the body this one rides on
  std::vector<Ref<RigidBody2D>> riders_;  // the bodies riding on this one
  RelativePose mountedPose_;
  bool removed_ = false;
};

}  // namespace engine
