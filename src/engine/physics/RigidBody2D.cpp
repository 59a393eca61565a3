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

void RigidBody2D::OnEnable() {
  if (removed_) return;
  if (!body()) {
    CreateBody();
    return;
  }
  Snap();
  body()->SetEnabled(settings_.simulated);
}

void RigidBody2D::OnDisable() {
  if (b2Body* b = body()) b->SetEnabled(false);
}

void RigidBody2D::OnDestroy() {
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
  def.linearVelocity = ToB2(settings_.velocity);
  def.angularVelocity = ToRadians(settings_.angularVelocity);
  def.linearDamping = settings_.linearDrag;
  def.angularDamping = settings_.angularDrag;
  def.gravityScale = settings_.gravityScale;
  def.bullet = settings_.bullet;
  def.fixedRotation = settings_.fixedRotation;
  def.enabled = settings_.simulated;
  PhysicsWorld& w = world();
  bodyId_ = w.CreateBody(def, object().ref());
  if (bodyId_ == PhysicsWorld::kNoBody) return;
  w.AddImpulse(bodyId_, settings_.pendingImpulse);
  w.AddForce(bodyId_, settings_.pendingForce);
  settings_.pendingImpulse = settings_.pendingForce = {};
  AdoptColliders();
  // A body without colliders gets no mass from Box2D: a chosen one must be set here.
  if (settings_.mass > 0) ApplyMass();
}

void RigidBody2D::AdoptColliders() {
  for (const auto& ref : object().GetComponentsInChildren<Collider2D>()) {
    Collider2D& c = *ref;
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

void RigidBody2D::FixturesChanged() {
  if (settings_.mass > 0) ApplyMass();
}

void RigidBody2D::ApplyMass() {
  b2Body* b = body();
  if (!b) return;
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
  settings_.type = type;
  b2Body* b = body();
  if (!b || b->GetType() == ToB2Type(type)) return;
  b->SetType(ToB2Type(type));
  ApplyMass();
  Snap();
}

void RigidBody2D::SetSimulated(bool simulated) {
  settings_.simulated = simulated;
  b2Body* b = body();
  if (!b || !isActiveAndEnabled() || b->IsEnabled() == simulated) return;
  if (simulated) Snap();
  b->SetEnabled(simulated);
}

Vec2 RigidBody2D::velocity() const {
  const b2Body* b = body();
  return b ? FromB2(b->GetLinearVelocity()) : settings_.velocity;
}

void RigidBody2D::SetVelocity(Vec2 velocity) {
  settings_.velocity = velocity;
  if (b2Body* b = body()) b->SetLinearVelocity(ToB2(velocity));
}

float RigidBody2D::angularVelocity() const {
  const b2Body* b = body();
  return b ? ToDegrees(b->GetAngularVelocity()) : settings_.angularVelocity;
}

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
  settings_.angularVelocity = degreesPerSecond;
  if (b2Body* b = body()) b->SetAngularVelocity(ToRadians(degreesPerSecond));
}

void RigidBody2D::AddForce(Vec2 force) {
  if (body()) {
    world().AddForce(bodyId_, force);
  } else {
    settings_.pendingForce += force;
  }
}

void RigidBody2D::AddImpulse(Vec2 impulse) {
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
  const b2Body* b = body();
  return b ? b->GetMass() : settings_.mass;
}

void RigidBody2D::SetMass(float kilograms) {
  settings_.mass = std::max(0.0f, kilograms);
  ApplyMass();
}

void RigidBody2D::SetLinearDrag(float drag) {
  settings_.linearDrag = drag;
  if (b2Body* b = body()) b->SetLinearDamping(drag);
}

void RigidBody2D::SetAngularDrag(float drag) {
  settings_.angularDrag = drag;
  if (b2Body* b = body()) b->SetAngularDamping(drag);
}

void RigidBody2D::SetBullet(bool bullet) {
  settings_.bullet = bullet;
  if (b2Body* b = body()) b->SetBullet(bullet);
}

void RigidBody2D::SetFixedRotation(bool fixed) {
  settings_.fixedRotation = fixed;
  if (b2Body* b = body()) {
    b->SetFixedRotation(fixed);
    ApplyMass();
  }
}

Vec2 RigidBody2D::position() const {
  const b2Body* b = body();
  return b ? FromB2(b->GetPosition()) : transform().position().xy();
}

float RigidBody2D::rotation() const {
  const b2Body* b = body();
  return b ? ToDegrees(b->GetAngle()) : transform().rotation();
}

}  // namespace engine
