/*
 * Owns the Box2D world and carries poses between it and the scene's Transforms. Bodies and
 * colliders live in slot tables whose free slots are reused, and Box2D's user data holds the slot
 * plus one, so zero means none. Forces, impulses, snaps and placement changes are only noted when
 * requested; FixedStep applies them. Its order matters: riders are placed, Transforms read, the
 * world stepped, poses written back and swept, and contacts delivered last, when handlers may
 * change bodies freely.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>
#include <utility>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactGatherer.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/TriggerSweep.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr float kPositionTolerance = 1e-4f;  // metres
constexpr float kRotationTolerance = 1e-3f;  // degrees
constexpr float kRestingDrift = 1e-6f;       // metres or radians per step
// With more queued objects than this, PlacementsChanged gives up on single subtrees and has every
// live body placed.
constexpr size_t kMostPlacedOneByOne = 64;

// The remainder compares angles around the circle: 359 and -1 degrees differ by 360, which leaves
// 0, so they match.
bool SamePose(Vec2 p, float deg, Vec2 q, float otherDeg) {
  return std::abs(p.x - q.x) <= kPositionTolerance && std::abs(p.y - q.y) <= kPositionTolerance &&
         std::abs(std::remainder(deg - otherDeg, 360.0f)) <= kRotationTolerance;
}

// Box2D reports fixtures along a ray in no fixed order. Each accepted hit shortens the ray to its
// own fraction, so the last one stored is the nearest.
class FirstHit : public b2RayCastCallback {
 public:
  explicit FirstHit(bool hitTriggers) : hitTriggers_(hitTriggers) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (fixture->IsSensor() && !hitTriggers_) return -1;  // pass through
    hit = fixture;
    this->point = point;
    this->normal = normal;
    this->fraction = fraction;
    return fraction;  // only nearer hits from now on
  }
  b2Fixture* hit = nullptr;
  b2Vec2 point, normal;
  float fraction = 1;

 private:
  bool hitTriggers_;
};

class PointQuery : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, const PhysicsWorld& world, std::vector<Ref<Collider2D>>& out)
      : point_(point), world_(world), out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    // The query finds fixtures by bounding box only; this tests the real shape. Returning true
    // keeps the query going to the next fixture.
    if (fixture->TestPoint(point_))
      out_.push_back(world_.ColliderOf(fixture->GetUserData().pointer));
    return true;
  }

 private:
  b2Vec2 point_;
  const PhysicsWorld& world_;
  std::vector<Ref<Collider2D>>& out_;
};
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      contacts_(std::make_unique<ContactGatherer>(*this)),
      sweep_(std::make_unique<TriggerSweep>()) {
  world_->SetContactListener(contacts_.get());
}

// Bodies are destroyed by their components before the scene drops its systems.
PhysicsWorld::~PhysicsWorld() {
  // contacts_ is declared after world_ and so destroyed before it; the world must not keep a
  // pointer to the dead listener.
  world_->SetContactListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
  return FromB2(world_->GetGravity());
}
void PhysicsWorld::SetGravity(Vec2 gravity) {
  world_->SetGravity(ToB2(gravity));
}

PhysicsWorld::BodyId PhysicsWorld::CreateBody(const b2BodyDef& def, const Ref<Object>& owner) {
  b2Body* body = world_->CreateBody(&def);
  if (!body) {
    Log::Error("PhysicsWorld: a body cannot be made while the world is stepping");
    return kNoBody;
  }
  BodyId id;
  if (!freeBodies_.empty()) {
    id = freeBodies_.back();
    freeBodies_.pop_back();
  } else {
    id = static_cast<BodyId>(bodies_.size());
    bodies_.emplace_back();
  }
  BodyRecord& record = bodies_[id];
  // A fresh record has snap set, so the first sync of an enabled body jumps to its Transform.
  record = BodyRecord{};
  record.body = body;
  record.owner = owner;
  record.lastPosition = FromB2(def.position);
  record.lastRotation = ToDegrees(def.angle);
  record.startCenter = FromB2(body->GetWorldCenter());
  record.startAngle = def.angle;
  // Body 0 is stored as 1, which keeps 0 free to mean a body without a record.
  body->GetUserData().pointer = static_cast<uintptr_t>(id) + 1;
  return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
  // An unknown or already freed id does nothing, so a slot cannot enter the free list twice.
  if (!body(id)) return;
  // Its fixtures go with it.
  std::erase_if(sensors_, [&](const b2Fixture* f) { return f->GetBody() == bodies_[id].body; });
  world_->DestroyBody(bodies_[id].body);
  bodies_[id] = BodyRecord{};
  freeBodies_.push_back(id);
}

// Null for an id out of range and for a free slot alike; callers use it as their validity test.
b2Body* PhysicsWorld::body(BodyId id) const {
  return id >= 0 && static_cast<size_t>(id) < bodies_.size() ? bodies_[id].body : nullptr;
}

void PhysicsWorld::SnapToTransform(BodyId id) {
  if (body(id)) bodies_[id].snap = true;
}
// Pushes add up until the next step, which uses them once and then clears them.
void PhysicsWorld::AddForce(BodyId id, Vec2 force) {
  if (body(id)) bodies_[id].pendingForce += force;
}
void PhysicsWorld::AddImpulse(BodyId id, Vec2 impulse) {
  if (body(id)) bodies_[id].pendingImpulse += impulse;
}

void PhysicsWorld::SensorMounted(b2Fixture& fixture) {
  sensors_.push_back(&fixture);
}

void PhysicsWorld::SensorUnmounted(const b2Fixture& fixture) {
  std::erase(sensors_, &fixture);
}

uintptr_t PhysicsWorld::RegisterCollider(const Ref<Collider2D>& collider) {
  uint32_t slot;
  if (!freeColliders_.empty()) {
    slot = freeColliders_.back();
    freeColliders_.pop_back();
    colliders_[slot] = collider;
  } else {
    slot = static_cast<uint32_t>(colliders_.size());
    colliders_.push_back(collider);
  }
  return static_cast<uintptr_t>(slot) + 1;
}

// Release a key once only: the slot is not checked for being free, and a second entry in the list
// would give it to two colliders.
void PhysicsWorld::ReleaseCollider(uintptr_t key) {
  if (key == 0 || key > colliders_.size()) return;
  colliders_[key - 1].reset();
  freeColliders_.push_back(static_cast<uint32_t>(key - 1));
}

Ref<Collider2D> PhysicsWorld::ColliderOf(uintptr_t key) const {
  return key != 0 && key <= colliders_.size() ? colliders_[key - 1] : Ref<Collider2D>();
}

// The start comes from the record filled in just before the step, the end from the body as it is
// now. A body without a record gets equal start and end, which is no motion.
b2Sweep PhysicsWorld::MotionOf(b2Body& body) const {
  b2Sweep motion;
  motion.localCenter = body.GetLocalCenter();
  motion.c = body.GetWorldCenter();
  motion.a = body.GetAngle();
  motion.c0 = motion.c;
  motion.a0 = motion.a;
  motion.alpha0 = 0;
  const uintptr_t key = body.GetUserData().pointer;
  if (key != 0 && key <= bodies_.size()) {
    motion.c0 = ToB2(bodies_[key - 1].startCenter);
    motion.a0 = bodies_[key - 1].startAngle;
  }
  return motion;
}

void PhysicsWorld::JoinBody(RigidBody2D& body) {
  liveBodies_.push_back(body.ref<RigidBody2D>());
  PlacementsChanged(body.object());
}

// Also clears out entries whose body has already expired.
void PhysicsWorld::LeaveBody(RigidBody2D& body) {
  const Ref<RigidBody2D> leaving = body.ref<RigidBody2D>();
  std::erase_if(liveBodies_,
                [&](const Ref<RigidBody2D>& b) { return b.expired() || b == leaving; });
  PlacementsChanged(body.object());
}

void PhysicsWorld::JoinRider(RigidBody2D& body) {
  riders_.push_back(body.ref<RigidBody2D>());
  mountedStale_ = true;
}

// Marking mounted_ stale matters for safety here, as it holds raw pointers and would otherwise
// still name the rider that left.
void PhysicsWorld::LeaveRider(const RigidBody2D& body) {
  std::erase_if(riders_, [&](const Ref<RigidBody2D>& b) { return !b || b.get() == &body; });
  mountedStale_ = true;
}

void PhysicsWorld::PlacementsChanged(Object& below) {
  // Changes reported while placing is under way are dropped, so placing cannot queue more work for
  // itself. Once placeAll_ is set, single entries add nothing; the 65th queued object sets it.
  if (placing_ || placeAll_) return;
  toPlace_.push_back(below.ref());
  if (toPlace_.size() > kMostPlacedOneByOne) placeAll_ = true;
}

void PhysicsWorld::PlaceAll() {
  // Ancestors first: a body rides on what its ancestor rides on.
  std::vector<std::pair<int, RigidBody2D*>> byDepth;
  // Depth is the number of parents: 0 for a root, 2 for a grandchild. Bodies of equal depth keep
  // the order they joined in.
  for (const auto& ref : liveBodies_) {
    if (RigidBody2D* body = ref.get()) {
      int depth = 0;
      for (const Transform* t = body->transform().parentTransform(); t; t = t->parentTransform()) {
        ++depth;
      }
      byDepth.emplace_back(depth, body);
    }
  }
  std::stable_sort(byDepth.begin(), byDepth.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Placing creates and destroys Box2D bodies only: every component stays alive.
  for (const auto& [depth, body] : byDepth) body->Place();
}

void PhysicsWorld::PlaceChanged() {
  // The queue is emptied as it is taken, and objects that died since they were queued are skipped.
  for (const auto& ref : std::exchange(toPlace_, {})) {
    const Object* below = ref.get();
    if (!below) continue;
    // Depth first from `below`: ancestors before descendants.
    for (const auto& body : below->GetComponentsInChildren<RigidBody2D>()) {
      if (RigidBody2D* b = body.get()) b->Place();
    }
  }
}

void PhysicsWorld::PlaceRiders() {
  placing_ = true;
  // A changed hierarchy version can affect who rides on whom anywhere, so it forces a full pass,
  // which also covers whatever was queued.
  if (placeAll_ || placedAtHierarchy_ != scene_.hierarchyVersion()) {
    PlaceAll();
    toPlace_.clear();
    placeAll_ = false;
    placedAtHierarchy_ = scene_.hierarchyVersion();
    mountedStale_ = true;
  } else {
    PlaceChanged();
  }
  placing_ = false;
  // Rebuilt after placing, since placing may have made riders join or leave.
  if (mountedStale_) {
    mounted_.clear();
    for (const auto& ref : riders_) {
      if (RigidBody2D* rider = ref.get()) mounted_.push_back({rider, rider->ridesOnParent()});
    }
    mountedStale_ = false;
  }
  for (const Mounted& m : mounted_) m.onParent ? m.rider->FollowParent() : m.rider->FollowHost();
}

void PhysicsWorld::FixedStep(Scene&, float dt) {
  // SyncBody divides by dt, so a step of no length must not reach it.
  if (dt <= 0) return;
  contacts_->BeginStep();
  // Comes before the sync because placing can create bodies, and CreateBody may reallocate
  // bodies_, which the sync loop walks by reference.
  PlaceRiders();
  SyncFromTransforms(dt);
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  WriteBackAndSweep();
  DeliverContacts();
}

void PhysicsWorld::SyncFromTransforms(float dt) {
  for (BodyRecord& record : bodies_) {
    if (!record.body) continue;
    if (record.body->IsEnabled()) {
      if (auto owner = record.owner.lock()) SyncBody(record, *owner, dt);
    }
    // Pushes act on the next step of a simulated dynamic body, or not at all.
    record.pendingForce = record.pendingImpulse = {};
    // Taken after SyncBody, so a body that just jumped is swept from its new place and not along
    // the jump.
    record.startCenter = FromB2(record.body->GetWorldCenter());
    record.startAngle = record.body->GetAngle();
  }
}

void PhysicsWorld::SyncBody(BodyRecord& record, Object& owner, float dt) {
  b2Body& body = *record.body;
  const Transform& t = owner.transform();
  const Vec2 position = t.position().xy();
  const float rotation = t.rotation();
  // Used up here, so a requested jump happens at one step only.
  const bool jump = record.snap;
  record.snap = false;
  switch (body.GetType()) {
    case b2_staticBody:
      if (jump ||
          !SamePose(FromB2(body.GetPosition()), ToDegrees(body.GetAngle()), position, rotation)) {
        body.SetTransform(ToB2(position), ToRadians(rotation));
      }
      break;
    case b2_kinematicBody:
      if (jump) {
        body.SetTransform(ToB2(position), ToRadians(rotation));
        body.SetLinearVelocity(b2Vec2_zero);
        body.SetAngularVelocity(0);
      } else {
        // The velocity is what covers the distance in exactly one step: 0.05 m at dt 0.01 gives 5
        // m/s.
        b2Vec2 delta = ToB2(position) - body.GetPosition();
        // Takes the short way round: from 170 to -170 degrees the turn is 20, not -340.
        float turn = std::remainder(ToRadians(rotation) - body.GetAngle(), 2 * kPi);
        // Rounding noise must not keep a resting body awake (each awake body costs a solve).
        if (delta.LengthSquared() < kRestingDrift * kRestingDrift) delta.SetZero();
        if (std::abs(turn) < kRestingDrift) turn = 0;
        body.SetLinearVelocity((1 / dt) * delta);
        body.SetAngularVelocity(turn / dt);
      }
      break;
    case b2_dynamicBody:
      // Compared with the pose last written back, not the body's, so only a move made by game code
      // counts. SetTransform leaves the velocity as it was.
      if (jump || !SamePose(record.lastPosition, record.lastRotation, position, rotation)) {
        body.SetTransform(ToB2(position), ToRadians(rotation));
        record.lastPosition = position;
        record.lastRotation = rotation;
      }
      // An impulse changes the velocity at once, while the force below acts over the step. Passing
      // true wakes a sleeping body.
      if (record.pendingImpulse != Vec2{}) {
        body.ApplyLinearImpulseToCenter(ToB2(record.pendingImpulse), true);
      }
      if (record.pendingForce != Vec2{}) body.ApplyForceToCenter(ToB2(record.pendingForce), true);
      break;
  }
}

void PhysicsWorld::WriteBackAndSweep() {
  for (BodyRecord& record : bodies_) {
    b2Body* body = record.body;
    if (!body || body->GetType() != b2_dynamicBody || !body->IsEnabled()) continue;
    if (auto owner = record.owner.lock()) {
      Transform& t = owner->transform();
      // Remembered so that the next sync does not take this write for a move by game code.
      record.lastPosition = FromB2(body->GetPosition());
      record.lastRotation = ToDegrees(body->GetAngle());
      t.SetPosition({record.lastPosition.x, record.lastPosition.y, t.position().z});
      t.SetRotation(record.lastRotation);
    }
    // A sleeping body has not moved, so it can cross no sensor.
    if (body->IsAwake()) sweep_->Sweep(*body, *this, *contacts_);
  }
}

void PhysicsWorld::DeliverContacts() {
  for (const auto& contact : contacts_->TakeContacts()) {
    // Checked contact by contact, because a handler run for an earlier one may have disabled or
    // destroyed either collider. The locks keep both alive through the two deliveries.
    auto a = contact.a.lock();
    auto b = contact.b.lock();
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
    a->DeliverContact(*b, contact.trigger);
    b->DeliverContact(*a, contact.trigger);
  }
}

std::vector<Ref<Collider2D>> PhysicsWorld::OverlapPoint(Vec2 world) const {
  std::vector<Ref<Collider2D>> found;
  const b2Vec2 p = ToB2(world);
  PointQuery query(p, *this, found);
  b2AABB box;
  // The query needs a box, so the point is widened by b2_epsilon on each side; PointQuery then
  // tests the point itself.
  box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
  world_->QueryAABB(&query, box);
  return found;
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 from, Vec2 to, bool hitTriggers) const {
  // Box2D's ray cast asserts on a ray without length.
  if ((to - from).Length() <= b2_epsilon) return {};
  FirstHit callback(hitTriggers);
  world_->RayCast(&callback, ToB2(from), ToB2(to));
  if (!callback.hit) return {};
  // The fraction runs along the segment: a hit at x = 4 on the way from (0,0) to (10,0) gives 0.4.
  return {ColliderOf(callback.hit->GetUserData().pointer), FromB2(callback.point),
          FromB2(callback.normal), callback.fraction};
}

}  // namespace engine
