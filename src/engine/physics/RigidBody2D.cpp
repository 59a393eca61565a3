/*
 * Keeps a component's settings and its Box2D body in step, and decides whether the component has a
 * body of its own or puts its colliders on a kinematic ancestor's. Place() makes that decision:
 * FindHost() names the ancestor, RideOn() gives up the own body and Separate() gets it back. Both
 * remount the colliders, since fixtureBody() then names another body. host_ and riders_ are the
 * two ends of one link. The setters write settings_ first, so a body made later by CreateBody()
 * starts from the same values.
 */
#include "engine/physics/RigidBody2D.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {
b2BodyType ToB2Type(BodyType type) {
  switch (type) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}
}  // namespace

PhysicsWorld& RigidBody2D::world() const {
  return scene().System<PhysicsWorld>();
}

b2Body* RigidBody2D::body() const {
  return bodyId_ == PhysicsWorld::kNoBody ? nullptr : world().body(bodyId_);
}

b2Body* RigidBody2D::fixtureBody() const {
  const RigidBody2D* host = host_.get();
  return host ? host->body() : body();
}

const Transform& RigidBody2D::fixtureFrame() const {
  const RigidBody2D* host = host_.get();
  return host ? host->transform() : transform();
}

void RigidBody2D::OnEnable() {
  if (removed_) return;
  world().JoinBody(*this);
  if (!body()) {
    Place();
    return;
  }
  // The body was only switched off while inactive and its Transform may have moved since, so it is
  // placed before it can touch anything at the old pose.
  Snap();
  body()->SetEnabled(settings_.simulated);
}

// LeaveHost() rather than Separate(): an inactive rider needs no body, and the next OnEnable()
// finds none and goes through Place().
void RigidBody2D::OnDisable() {
  world().LeaveBody(*this);
  ReleaseRiders();
  LeaveHost();
  if (b2Body* b = body()) b->SetEnabled(false);
}

Ref<RigidBody2D> RigidBody2D::FindHost() const {
  if (settings_.type != BodyType::Kinematic || !settings_.simulated || removed_) return {};
  for (const Transform* t = transform().parentTransform(); t; t = t->parentTransform()) {
    for (const auto& c : t->object().components()) {
      auto rb = std::dynamic_pointer_cast<RigidBody2D>(c);
      if (!rb || !rb->acceptsColliders()) continue;
      const bool carries = rb->isActiveAndEnabled() && rb->settings_.type == BodyType::Kinematic &&
                           rb->settings_.simulated;
      // The nearest ancestor body decides alone; one that cannot carry ends the search, even if a
      // body further up could.
      if (!carries) return {};
      // Chains are flattened: if B rides on A and C sits below B, C gets A as its host, so riders
      // share one real body.
      if (rb->host_) return rb->host_;
      return rb->body() ? Ref<RigidBody2D>(rb) : Ref<RigidBody2D>();
    }
  }
  return {};
}

void RigidBody2D::Place() {
  if (removed_ || !isActiveAndEnabled()) return;
  const Ref<RigidBody2D> host = FindHost();
  if (host) {
    if (!(host == host_)) RideOn(host);
  } else if (host_ || !body()) {
    Separate();
  }
}

void RigidBody2D::RideOn(const Ref<RigidBody2D>& host) {
  // Order matters from here: PoseOnHost() and fixtureBody() read host_, so the link is set before
  // the pose is taken and the colliders are remounted. The own body goes last, because Box2D
  // destroys the fixtures still on a body along with it.
  ReleaseRiders();  // they rode on the body that goes now
  LeaveHost();
  world().JoinRider(*this);
  host_ = host;
  host->riders_.push_back(ref<RigidBody2D>());
  mountedPose_ = PoseOnHost();
  RemountColliders();
  AdoptColliders();
  world().DestroyBody(bodyId_);
  bodyId_ = PhysicsWorld::kNoBody;
}

void RigidBody2D::LeaveHost() {
  if (!host_) return;
  world().LeaveRider(*this);
  if (RigidBody2D* host = host_.get()) {
    std::erase_if(host->riders_, [&](const Ref<RigidBody2D>& r) { return !r || r.get() == this; });
  }
  host_.reset();
}

// The link goes first, since fixtureBody() prefers a host, and the new body is made before the
// colliders are remounted so that they have somewhere to go.
void RigidBody2D::Separate() {
  LeaveHost();
  if (!removed_ && isActiveAndEnabled() && !body()) CreateBody();
  RemountColliders();
  world().PlacementsChanged(object());
}

void RigidBody2D::ReleaseRiders() {
  // Taken out of the member first: each Separate() calls LeaveHost(), which erases from riders_
  // and would upset a loop over it.
  const auto riders = std::move(riders_);
  riders_.clear();
  for (const auto& ref : riders) {
    if (RigidBody2D* rider = ref.get()) rider->Separate();
  }
}

void RigidBody2D::RemountColliders() {
  // A copy, so that AttachCollider() and DetachCollider() may change colliders_ while the loop
  // runs.
  const auto attached = colliders_;
  for (const auto& ref : attached) {
    if (auto collider = ref.lock()) collider->Remount();
  }
}

bool RigidBody2D::ridesOnParent() const {
  const RigidBody2D* host = host_.get();
  return host && transform().parentTransform() == &host->transform();
}

RigidBody2D::RelativePose RigidBody2D::LocalPose() const {
  const Transform& own = transform();
  return {own.localPosition.xy(), own.localRotation, own.localScale};
}

// Composes the local transforms from this object up to, but not including, the host's, so the
// host's own motion does not change the result. For example, a rider at (1, 0) turned by 10
// degrees, under a group at (2, 0) turned by 90 with scale 2: (1, 0) is scaled to (2, 0), rotated
// to (0, 2) and moved to (2, 2), with rotation 100. Directly below the host the loop would run
// once, which is what LocalPose() gives.
RigidBody2D::RelativePose RigidBody2D::PoseOnHost() const {
  if (ridesOnParent()) return LocalPose();
  const std::shared_ptr<RigidBody2D> host = host_.lock();
  const Transform& own = transform();
  RelativePose pose;
  for (const Transform* t = &own; t && (!host || t != &host->transform());
       t = t->parentTransform()) {
    const Vec2 scaled{pose.position.x * t->localScale.x, pose.position.y * t->localScale.y};
    pose.position = Rotate(scaled, t->localRotation) + t->localPosition.xy();
    pose.rotation += t->localRotation;
    pose.scale = {pose.scale.x * t->localScale.x, pose.scale.y * t->localScale.y};
  }
  return pose;
}

void RigidBody2D::FollowHost() {
  if (host_) Follow(PoseOnHost());
}

void RigidBody2D::FollowParent() {
  Follow(LocalPose());
}

void RigidBody2D::Follow(const RelativePose& now) {
  // An exact comparison: a rider that keeps its place costs nothing here, and the smallest change
  // remounts its colliders.
  if (now == mountedPose_) return;
  mountedPose_ = now;
  RemountColliders();
}

// removed_ is set before the remounting, so that acceptsColliders() already turns the colliders
// away from this body. The body is destroyed only after they had their chance to move.
void RigidBody2D::OnDestroy() {
  // OnDisable has already left the world, the riders and the host.
  removed_ = true;
  // Colliders of children that outlive this component look for another body.
  const auto attached = std::move(colliders_);
  colliders_.clear();
  for (const auto& ref : attached) {
    if (auto collider = ref.lock()) collider->Remount();
  }
  world().DestroyBody(bodyId_);
  bodyId_ = PhysicsWorld::kNoBody;
}

void RigidBody2D::CreateBody() {
  const Transform& t = transform();
  b2BodyDef def;
  def.type = ToB2Type(settings_.type);
  def.position = ToB2(t.position().xy());
  def.angle = ToRadians(t.rotation());
  // The last velocity set, not one that an earlier body had reached.
  def.linearVelocity = ToB2(settings_.velocity);
  def.angularVelocity = ToRadians(settings_.angularVelocity);
  def.gravityScale = settings_.gravityScale;
  def.bullet = settings_.bullet;
  def.fixedRotation = settings_.fixedRotation;
  def.enabled = settings_.simulated;
  PhysicsWorld& w = world();
  bodyId_ = w.CreateBody(def, object().ref());
  // The pending pushes stay in settings_ for a later attempt.
  if (bodyId_ == PhysicsWorld::kNoBody) return;
  w.AddImpulse(bodyId_, settings_.pendingImpulse);
  w.AddForce(bodyId_, settings_.pendingForce);
  settings_.pendingImpulse = settings_.pendingForce = {};
  AdoptColliders();
  // A body without colliders gets no mass from Box2D: a chosen one must be set here.
  if (settings_.mass > 0) ApplyMass();
  w.PlacementsChanged(object());  // bodies below may ride on this one now
}

void RigidBody2D::AdoptColliders() {
  for (const auto& ref : object().GetComponentsInChildren<Collider2D>()) {
    Collider2D& c = *ref;
    // Colliders below a nested body have that one as their nearest and are left alone; those
    // already attached here are not mounted twice.
    if (c.NearestBody().get() == this && c.attachedRigidbody().get() != this) c.Remount();
  }
}

void RigidBody2D::AttachCollider(const Ref<Collider2D>& collider) {
  colliders_.push_back(collider);
  FixturesChanged();
}

void RigidBody2D::DetachCollider(const Collider2D& collider) {
  std::erase_if(colliders_, [&](const Ref<Collider2D>& c) { return !c || c.get() == &collider; });
  FixturesChanged();
}

// Box2D works out the mass anew from the densities when fixtures come or go, which would undo a
// chosen mass.
void RigidBody2D::FixturesChanged() {
  if (settings_.mass > 0) ApplyMass();
}

void RigidBody2D::ApplyMass() {
  b2Body* b = body();
  if (!b) return;
  // Back to the mass the densities give; with no chosen mass that is already the result. Otherwise
  // shapes of 2 kg with inertia 0.5 and a chosen mass of 6 end up with inertia 1.5.
  b->ResetMassData();
  if (settings_.mass <= 0 || b->GetType() != b2_dynamicBody) return;
  b2MassData data;
  b->GetMassData(&data);
  // Scaling mass and inertia together keeps the shapes' mass distribution.
  if (data.mass > 0) data.I *= settings_.mass / data.mass;
  data.mass = settings_.mass;
  b->SetMassData(&data);
}

void RigidBody2D::Snap() {
  b2Body* b = body();
  if (!b) return;
  const Transform& t = transform();
  b->SetTransform(ToB2(t.position().xy()), ToRadians(t.rotation()));
  world().SnapToTransform(bodyId_);
}

void RigidBody2D::SnapToTransform() {
  Snap();
}

void RigidBody2D::SetBodyType(BodyType type) {
  // Stored before anything else, because Separate() may make a new body from settings_.
  settings_.type = type;
  if (type != BodyType::Kinematic) {
    ReleaseRiders();  // a body that is not kinematic carries nothing
    if (host_) {
      Separate();  // its own body, of the new type, where its Transform is
      return;
    }
  }
  world().PlacementsChanged(object());
  b2Body* b = body();
  // A rider that stays kinematic has no body and stops here.
  if (!b || b->GetType() == ToB2Type(type)) return;
  b->SetType(ToB2Type(type));
  // Changing the type makes Box2D reset the mass, so a chosen one is applied again.
  ApplyMass();
  Snap();
}

void RigidBody2D::SetSimulated(bool simulated) {
  settings_.simulated = simulated;
  if (!simulated) {
    ReleaseRiders();
    if (host_) {
      Separate();  // its own body, switched off
      return;
    }
  }
  world().PlacementsChanged(object());
  b2Body* b = body();
  // On an inactive object the body stays off; OnEnable() applies the stored setting later.
  if (!b || !isActiveAndEnabled() || b->IsEnabled() == simulated) return;
  if (simulated) Snap();
  b->SetEnabled(simulated);
}

Vec2 RigidBody2D::velocity() const {
  // A rider moves as its point on the host does: 3 m from the centre of a host turning on the spot
  // at 2 radians per second, it has a speed of 6 m/s.
  if (const b2Body* carrier = host_ ? fixtureBody() : nullptr) {
    return FromB2(carrier->GetLinearVelocityFromWorldPoint(ToB2(transform().position().xy())));
  }
  const b2Body* b = body();
  return b ? FromB2(b->GetLinearVelocity()) : settings_.velocity;
}

void RigidBody2D::SetVelocity(Vec2 velocity) {
  settings_.velocity = velocity;
  if (b2Body* b = body()) b->SetLinearVelocity(ToB2(velocity));
}

float RigidBody2D::angularVelocity() const {
  if (const b2Body* carrier = host_ ? fixtureBody() : nullptr) {
    return ToDegrees(carrier->GetAngularVelocity());
  }
  const b2Body* b = body();
  return b ? ToDegrees(b->GetAngularVelocity()) : settings_.angularVelocity;
}

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
  settings_.angularVelocity = degreesPerSecond;
  if (b2Body* b = body()) b->SetAngularVelocity(ToRadians(degreesPerSecond));
}

void RigidBody2D::AddForce(Vec2 force) {
  if (host_) return;  // a kinematic body takes no push
  if (body()) {
    world().AddForce(bodyId_, force);
  } else {
    // Pushes add up until CreateBody() hands them over: two of 5 N become 10 N.
    settings_.pendingForce += force;
  }
}

void RigidBody2D::AddImpulse(Vec2 impulse) {
  if (host_) return;  // a kinematic body takes no push
  if (b2Body* b = body()) {
    b->ApplyLinearImpulseToCenter(ToB2(impulse), true);
  } else {
    settings_.pendingImpulse += impulse;
  }
}

void RigidBody2D::SetGravityScale(float scale) {
  settings_.gravityScale = scale;
  if (b2Body* b = body()) b->SetGravityScale(scale);
}

float RigidBody2D::mass() const {
  if (host_) return 0;  // kinematic, as Box2D gives it
  const b2Body* b = body();
  return b ? b->GetMass() : settings_.mass;
}

void RigidBody2D::SetMass(float kilograms) {
  // Negative values count as 0, which returns to the colliders' densities.
  settings_.mass = std::max(0.0f, kilograms);
  ApplyMass();
}

void RigidBody2D::SetBullet(bool bullet) {
  settings_.bullet = bullet;
  if (b2Body* b = body()) b->SetBullet(bullet);
}

void RigidBody2D::SetFixedRotation(bool fixed) {
  settings_.fixedRotation = fixed;
  if (b2Body* b = body()) {
    b->SetFixedRotation(fixed);
    // Box2D resets the mass here too, so a chosen one has to be set again.
    ApplyMass();
  }
}

// A rider has no body of its own, so its pose comes from the Transform.
Vec2 RigidBody2D::position() const {
  const b2Body* b = body();
  return b ? FromB2(b->GetPosition()) : transform().position().xy();
}

float RigidBody2D::rotation() const {
  const b2Body* b = body();
  return b ? ToDegrees(b->GetAngle()) : transform().rotation();
}

}  // namespace engine
