/*
 * Works out world poses on demand by walking up the parent chain. Only local values and links are
 * stored, so nothing needs refreshing when an ancestor moves. SetParent rewires the links on both
 * sides, then turns the saved world pose back into local values through the setters. The links are
 * weak, and an expired parent counts as none.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

Transform* Transform::parentTransform() const {
  auto p = parent_.lock();
  return p ? &p->transform() : nullptr;
}

std::vector<Ref<Object>> Transform::children() const {
  std::vector<Ref<Object>> result;
  result.reserve(children_.size());
  for (const auto& c : children_) {
    if (auto child = c.lock()) result.emplace_back(child);
  }
  return result;
}

bool Transform::IsChildOf(const Object& ancestor) const {
  for (const Transform* t = this; t; t = t->parentTransform()) {
    if (&t->object() == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(const Ref<Object>& newParent, bool worldPositionStays) {
  auto target = newParent.lock();
  // IsChildOf counts the object itself, so attaching it to itself is refused too; a loop would
  // make the walks up the chain endless.
  if (target && target->transform().IsChildOf(owner_)) {
    Log::Error("SetParent: \"" + owner_.name + "\" cannot become a child of its own descendant \"" +
               target->name + "\"");
    return;
  }
  // The world pose has to be read before the links change, as these calls go through the old
  // parent.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec2 worldScale = lossyScale();
  if (auto old = parent_.lock()) old->transform().DetachChild(owner_);
  ++owner_.scene().hierarchyVersion_;
  parent_ = target;
  if (target) target->transform().children_.push_back(owner_.weak_from_this());
  // The setters now go through the new parent. A world scale of 3 under a parent scaled by 2 gives
  // a local scale of 1.5; a parent axis of zero cannot be divided out, so the world scale is taken
  // as it is.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec2 ps = target ? target->transform().lossyScale() : Vec2{1, 1};
    localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                  ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
  }
  owner_.RefreshActiveInHierarchy();
}

size_t Transform::SiblingIndex() const {
  const Transform* p = parentTransform();
  if (!p) return 0;
  const std::weak_ptr<const Object> self = owner_.weak_from_this();
  for (size_t i = 0; i < p->children_.size(); ++i) {
    const auto& sibling = p->children_[i];
    // Two weak pointers with neither ordered before the other share one owner, which compares them
    // without locking.
    if (!sibling.owner_before(self) && !self.owner_before(sibling)) return i;
  }
  return 0;
}

void Transform::DetachChild(const Object& child) {
  std::erase_if(children_, [&](const std::weak_ptr<Object>& w) {
    auto c = w.lock();
    return !c || c.get() == &child;
  });
}

Vec3 Transform::position() const {
  const Transform* p = parentTransform();
  if (!p) return localPosition;
  const Vec2 world = p->TransformPoint(localPosition.xy());
  return {world.x, world.y, p->position().z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parentTransform();
  if (!p) {
    localPosition = world;
    return;
  }
  const Vec2 local = p->InverseTransformPoint(world.xy());
  localPosition = {local.x, local.y, world.z - p->position().z};
}

float Transform::rotation() const {
  const Transform* p = parentTransform();
  return p ? p->rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* p = parentTransform();
  localRotation = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec2 Transform::lossyScale() const {
  const Transform* p = parentTransform();
  if (!p) return localScale;
  const Vec2 ps = p->lossyScale();
  return {ps.x * localScale.x, ps.y * localScale.y};
}

// A local {1, 0} with scale 2, rotation 90 and position {10, 0} becomes {2, 0}, then {0, 2}, then
// {10, 2}, before the parent's turn.
Vec2 Transform::TransformPoint(Vec2 local) const {
  Vec2 v{local.x * localScale.x, local.y * localScale.y};
  v = Rotate(v, localRotation) + localPosition.xy();
  const Transform* p = parentTransform();
  return p ? p->TransformPoint(v) : v;
}

// Undoes TransformPoint in reverse order, outermost ancestor first. An axis scaled to zero has no
// inverse and yields 0.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  const Transform* p = parentTransform();
  Vec2 v = p ? p->InverseTransformPoint(world) : world;
  v = Rotate(v - localPosition.xy(), -localRotation);
  return {localScale.x != 0 ? v.x / localScale.x : 0, localScale.y != 0 ? v.y / localScale.y : 0};
}

}  // namespace engine
