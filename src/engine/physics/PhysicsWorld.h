#pragma once
// The scene's 2D physics: one Box2D world (1 unit = 1 m, y up), stepped once
// per physics step (Time::physicsDeltaTime). Obtain it with scene.System<PhysicsWorld>().
//
// One step:
//  1. kinematic and static bodies take their world pose from their Transform.
//     A kinematic body gets there by velocity, so fast bodies still collide
//     with it (an arrow stuck in the turning target moves only because its
//     parent turns); a teleport (new body, type switch, SnapToTransform) jumps.
//     A dynamic body whose Transform was moved by game code jumps there too.
//  2. Box2D steps.
//  3. dynamic bodies write their pose back to their Transform (z is kept).
//  4. every moving dynamic body is swept against sensors, so a trigger is
//     never skipped however fast the body flies; each overlap reports once.
//  5. contacts gathered meanwhile are delivered to both sides, as
//     OnCollisionEnter2D or (when either is a sensor) OnTriggerEnter2D.
// Handlers run after the step: they may create, destroy, move or switch
// bodies. Box2D clamps a body's travel to 2 m per step (200 m/s at 100 Hz).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2BodyDef;
struct b2Sweep;

namespace engine {

class Collider2D;
class ContactGatherer;
class RigidBody2D;
class TriggerSweep;

struct RaycastHit2D {
  Ref<Collider2D> collider;  // empty when nothing was hit
  Vec2 point;
  Vec2 normal;
  float fraction = 1;  // 0 at `from`, 1 at `to`
  explicit operator bool() const { return static_cast<bool>(collider); }
};

class PhysicsWorld : public SceneSystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  void FixedStep(Scene& scene, float dt) override;

  // Colliders of simulated bodies whose shape contains the point (triggers included).
  std::vector<Ref<Collider2D>> OverlapPoint(Vec2 world) const;
  // The first collider met on the way from `from` to `to`. Triggers are
  // passed through unless `hitTriggers`. A zero-length segment hits nothing.
  RaycastHit2D Raycast(Vec2 from, Vec2 to, bool hitTriggers = false) const;

  // ---- Bridge internals, used by RigidBody2D and the colliders. ----
  using BodyId = int32_t;
  static constexpr BodyId kNoBody = -1;

  b2World& box2d() { return *world_; }
  // A body that takes part in pose sync: `owner`'s Transform drives or receives its pose.
  BodyId CreateBody(const b2BodyDef& def, const Ref<Object>& owner);
  void DestroyBody(BodyId id);
  b2Body* body(BodyId id) const;
  // At the next step the body jumps to its Transform's pose instead of moving there.
  void SnapToTransform(BodyId id);
  // A force for the next step only; an impulse applied before the next step.
  void AddForce(BodyId id, Vec2 force);
  void AddImpulse(BodyId id, Vec2 impulse);
  // The sensor fixtures, as the colliders mount and unmount them: a body
  // that moves is swept against these.
  void SensorMounted(b2Fixture& fixture);
  void SensorUnmounted(const b2Fixture& fixture);
  const std::vector<b2Fixture*>& sensors() const { return sensors_; }
  // A key for a fixture's user data that resolves to the collider while it lives.
  uintptr_t RegisterCollider(const Ref<Collider2D>& collider);
  void ReleaseCollider(uintptr_t key);
  Ref<Collider2D> ColliderOf(uintptr_t key) const;
  // The body's motion over the last step (where it started, where it is now).
  b2Sweep MotionOf(b2Body& body) const;
  // Live bodies, and those of them riding on an ancestor's body (RigidBody2D.h).
  void JoinBody(RigidBody2D& body);
  void LeaveBody(RigidBody2D& body);
  void JoinRider(RigidBody2D& body);
  void LeaveRider(const RigidBody2D& body);
  // Which of the bodies of `below` and its descendants rides on which is
  // worked out again before the next step (the others are not affected).
  void PlacementsChanged(Object& below);

 private:
  struct BodyRecord {
    b2Body* body = nullptr;  // null: free slot
    Ref<Object> owner;
    Vec2 pendingForce;
    Vec2 pendingImpulse;
    Vec2 lastPosition;  // the pose last synced with the Transform (dynamic bodies)
    float lastRotation = 0;
    Vec2 startCenter;  // world centre of mass and angle when the step began
    float startAngle = 0;
    bool snap = true;
  };

  // Bodies ride on their ancestors as the scene now says; riders follow their moves.
  void PlaceRiders();
  void PlaceAll();
  void PlaceChanged();
  void SyncFromTransforms(float dt);
  void SyncBody(BodyRecord& record, Object& owner, float dt);
  void WriteBackAndSweep();
  void DeliverContacts();

  Scene& scene_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactGatherer> contacts_;
  std::unique_ptr<TriggerSweep> sweep_;
  std::vector<BodyRecord> bodies_;
  std::vector<BodyId> freeBodies_;
  std::vector<Ref<Collider2D>> colliders_;
  std::vector<b2Fixture*> sensors_;
  std::vector<uint32_t> freeColliders_;
  std::vector<Ref<RigidBody2D>> liveBodies_;
  std::vector<Ref<RigidBody2D>> riders_;
  // riders_ as raw pointers for the step, made again whenever a rider joins
  // or leaves (a rider leaves before it is disabled or destroyed) or the
  // hierarchy changes, so that no pointer outlives its rider.
  struct Mounted {
    RigidBody2D* rider;
    bool onParent;
  };
  std::vector<Mounted> mounted_;
  bool mountedStale_ = true;
  uint64_t placedAtHierarchy_ = 0;
  std::vector<Ref<Object>> toPlace_;
  bool placeAll_ = false;  // too many changes to place them one by one
  bool placing_ = false;
};

}  // namespace engine
