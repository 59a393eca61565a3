/*
 * Turns a collider's local outline into a Box2D fixture and keeps the two in step. Enabling mounts
 * the fixture, on the nearest accepting RigidBody2D or on a static body made for it; disabling and
 * destroying unmount it. Changes of geometry go through Remount, which builds the fixture afresh,
 * while material changes are written into the existing one. A null fixture_ means not mounted, and
 * the setters then just store values for the next Mount.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// The shape in the frame of the body it goes on.
struct BodyShape {
  b2CircleShape circle;
  b2PolygonShape polygon;
  // Points into this same object, so a copied BodyShape would still refer to the original. Null
  // means that no usable shape was built.
  const b2Shape* shape = nullptr;
};

// Positive when the path o, a, b turns left: (0,0), (1,0), (0,1) gives 1. Zero means the three are
// in a line.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
  return b2Cross(a - o, b - o);
}

// Counter-clockwise convex hull without repeated or collinear points (as Box2D keeps them).
int ConvexHull(std::array<b2Vec2, ColliderShape::kMaxPoints> points, int count,
               std::array<b2Vec2, ColliderShape::kMaxPoints>& hull) {
  count = std::clamp(count, 0, ColliderShape::kMaxPoints);
  std::sort(points.begin(), points.begin() + count,
            [](b2Vec2 a, b2Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  // Compared with squared distances: points nearer than half of b2_linearSlop count as one.
  constexpr float kWeld = 0.25f * b2_linearSlop * b2_linearSlop;
  int unique = 0;
  for (int i = 0; i < count; ++i) {
    const bool repeated = std::any_of(points.begin(), points.begin() + unique, [&](b2Vec2 p) {
      return b2DistanceSquared(p, points[i]) < kWeld;
    });
    // unique never exceeds i, so packing in place overwrites no point still to be read.
    if (!repeated) points[unique++] = points[i];
  }
  if (unique < 3) return 0;
  std::array<b2Vec2, 2 * ColliderShape::kMaxPoints> chain;
  int k = 0;
  // Walks the sorted points and drops each one that makes no left turn. For the unit square this
  // leaves (0,0), (1,0), (1,1); the way back adds (0,1) and then (0,0) again.
  for (int i = 0; i < unique; ++i) {  // lower hull
    while (k >= 2 && Cross(chain[k - 2], chain[k - 1], points[i]) <= 0) --k;
    chain[k++] = points[i];
  }
  // The bound k + 1 keeps the last point of the lower hull from being popped on the way back.
  for (int i = unique - 2, lower = k + 1; i >= 0; --i) {  // upper hull
    while (k >= lower && Cross(chain[k - 2], chain[k - 1], points[i]) <= 0) --k;
    chain[k++] = points[i];
  }
  // The chain ends on the point it started from, so the last entry is dropped.
  const int n = k - 1;
  std::copy(chain.begin(), chain.begin() + n, hull.begin());
  return n;
}

// Shoelace sum, positive because the hull runs counter-clockwise.
float Area(const std::array<b2Vec2, ColliderShape::kMaxPoints>& hull, int count) {
  float twice = 0;
  for (int i = 0; i < count; ++i) twice += b2Cross(hull[i], hull[(i + 1) % count]);
  return 0.5f * twice;
}
}  // namespace

// The search starts at the collider's own object, and bodies that do not accept colliders are
// passed over in favour of one higher up.
Ref<RigidBody2D> Collider2D::NearestBody() const {
  for (const Transform* t = &transform(); t; t = t->parentTransform()) {
    for (const auto& c : t->object().components()) {
      auto rb = std::dynamic_pointer_cast<RigidBody2D>(c);
      if (rb && rb->acceptsColliders()) return Ref<RigidBody2D>(rb);
    }
  }
  return {};
}

void Collider2D::OnEnable() {
  live_ = true;
  Mount();
}

void Collider2D::OnDisable() {
  live_ = false;
  Unmount();
}

// Harmless after OnDisable: Unmount returns at once when fixture_ is already null.
void Collider2D::OnDestroy() {
  live_ = false;
  Unmount();
}

void Collider2D::Remount() {
  Unmount();
  if (live_ && !object().destroyed()) Mount();
}

// Expects nothing to be mounted, since fixture_, key_ and ownBody_ are overwritten; Remount
// therefore unmounts first. On any early return fixture_ stays null.
void Collider2D::Mount() {
  PhysicsWorld& world = scene().System<PhysicsWorld>();
  const Transform& t = transform();
  Ref<RigidBody2D> rb = NearestBody();
  if (rb && !rb->fixtureBody()) rb = {};  // its body comes later and adopts this collider
  const Transform& frame = rb ? rb->fixtureFrame() : t;
  const Vec2 framePosition = frame.position().xy();
  const float frameRotation = frame.rotation();
  // Goes through world space and back into the body's frame: with the frame at (2,0) turned by 90
  // degrees, the world point (2,1) becomes (1,0).
  const auto toFrame = [&](Vec2 local) {
    return ToB2(Rotate(t.TransformPoint(local + offset_) - framePosition, -frameRotation));
  };

  const ColliderShape local = LocalShape();
  BodyShape shape;
  const char* problem = nullptr;
  if (local.circle) {
    const Vec2 s = t.lossyScale();
    shape.circle.m_p = toFrame({0, 0});
    // Absolute values let a mirrored object keep its circle: radius 0.5 under scale (-2, 1) gives
    // 1.
    shape.circle.m_radius = local.radius * std::max(std::abs(s.x), std::abs(s.y));
    if (shape.circle.m_radius > 0) {
      shape.shape = &shape.circle;
    } else {
      problem = "radius (times scale) is not positive";
    }
  } else if (local.count < 3 || local.count > ColliderShape::kMaxPoints) {
    problem = "a polygon needs 3 to 8 points";
  } else {
    std::array<b2Vec2, ColliderShape::kMaxPoints> points, hull;
    for (int i = 0; i < local.count; ++i) points[i] = toFrame(local.points[i]);
    // The hull is ordered anew from the transformed points, so neither the winding given nor a
    // mirroring scale matters.
    const int n = ConvexHull(points, local.count, hull);
    // Must be caught before polygon.Set, as Box2D asserts on a polygon without area.
    if (n < 3 || Area(hull, n) <= b2_epsilon) {
      problem = "the shape has no area (size or scale is zero, or the points are in a line)";
    } else {
      if (n < local.count) {
        Log::Warning(std::string(TypeName()) + " on \"" + object().name +
                     "\": points that are not convex corners are ignored");
      }
      shape.polygon.Set(hull.data(), n);
      shape.shape = &shape.polygon;
    }
  }
  if (!shape.shape) {
    Log::Error(std::string(TypeName()) + " on \"" + object().name + "\": " + problem +
               "; it takes no part in physics");
    return;
  }

  b2Body* target = rb ? rb->fixtureBody() : nullptr;
  if (!target) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(framePosition);
    def.angle = ToRadians(frameRotation);
    ownBody_ = world.CreateBody(def, object().ref());
    target = world.body(ownBody_);
    if (!target) return;
  }
  // Registered only once there is a body to mount on, so the return above leaves no key behind.
  key_ = world.RegisterCollider(ref<Collider2D>());
  b2FixtureDef def;
  def.shape = shape.shape;
  def.isSensor = trigger_;
  def.friction = friction_;
  def.restitution = restitution_;
  def.density = density_;
  def.userData.pointer = key_;
  fixture_ = target->CreateFixture(&def);
  if (fixture_ && trigger_) world.SensorMounted(*fixture_);
  if (rb) {
    body_ = rb;
    rb->AttachCollider(ref<Collider2D>());
  }
}

void Collider2D::Unmount() {
  if (!fixture_) return;
  PhysicsWorld& world = scene().System<PhysicsWorld>();
  // Has to precede the destruction below, while the fixture can still be read.
  if (fixture_->IsSensor()) world.SensorUnmounted(*fixture_);
  if (ownBody_ != PhysicsWorld::kNoBody) {
    world.DestroyBody(ownBody_);  // takes the fixture with it
    ownBody_ = PhysicsWorld::kNoBody;
  } else if (auto rb = body_.lock()) {
    // The body it sits on: its RigidBody2D's own, or the one that body rides on.
    fixture_->GetBody()->DestroyFixture(fixture_);
    body_.reset();
    rb->DetachCollider(*this);
  }
  fixture_ = nullptr;
  // Released after the fixture is gone, because destroying it makes Box2D end its touching
  // contacts, and the key still resolves during those callbacks.
  world.ReleaseCollider(key_);
  key_ = 0;
}

void Collider2D::ApplyMaterial() {
  if (!fixture_) return;
  // The fixture's old flag shows whether the world's sensor list must change, so this comes before
  // SetSensor.
  if (fixture_->IsSensor() != trigger_) {
    PhysicsWorld& world = scene().System<PhysicsWorld>();
    trigger_ ? world.SensorMounted(*fixture_) : world.SensorUnmounted(*fixture_);
  }
  fixture_->SetSensor(trigger_);
  fixture_->SetFriction(friction_);
  fixture_->SetRestitution(restitution_);
  // Box2D does not recompute a body's mass when a fixture's density changes, hence the explicit
  // reset, done only on a real change.
  if (fixture_->GetDensity() != density_) {
    fixture_->SetDensity(density_);
    fixture_->GetBody()->ResetMassData();
    if (auto rb = body_.lock()) rb->FixturesChanged();
  }
}

void Collider2D::SetTrigger(bool trigger) {
  trigger_ = trigger;
  ApplyMaterial();
}
void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}
void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  ApplyMaterial();
}
void Collider2D::SetRestitution(float restitution) {
  restitution_ = restitution;
  ApplyMaterial();
}
void Collider2D::SetDensity(float density) {
  density_ = std::max(0.0f, density);
  ApplyMaterial();
}

// The body's object is told only when it differs from the collider's own, so no object hears of a
// contact twice from one call. body_ is read after the first delivery, so a handler that detaches
// the collider also ends the second one.
void Collider2D::DeliverContact(Collider2D& other, bool trigger) {
  const auto deliver = [&](Object& o) {
    if (trigger) {
      o.DeliverTrigger(other);
    } else {
      o.DeliverCollision(other);
    }
  };
  Object& own = object();
  deliver(own);
  if (auto rb = body_.lock(); rb && &rb->object() != &own) deliver(rb->object());
}

}  // namespace engine
