#pragma once
// Position, rotation (degrees about the screen's normal) and scale of an
// object relative to its parent, and the parent/children links.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 localPosition;
  float localRotation = 0;  // degrees, counter-clockwise in world space
  Vec2 localScale{1, 1};

  Object& object() const { return owner_; }
  Ref<Object> parent() const { return Ref<Object>(parent_.lock()); }
  Transform* parentTransform() const;
  // Children in order of attachment; destroyed ones have already been removed.
  std::vector<Ref<Object>> children() const;
  size_t childCount() const { return children_.size(); }
  // This object's place among its parent's children (0 for a root).
  size_t SiblingIndex() const;

  // Attaches to a new parent (an empty Ref makes this a root). When
  // worldPositionStays is true the world pose is kept, otherwise the local
  // pose is kept and the world pose follows the new parent.
  void SetParent(const Ref<Object>& newParent, bool worldPositionStays = true);
  bool IsChildOf(const Object& ancestor) const;

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vec2 lossyScale() const;
  Vec2 up() const { return Rotate({0, 1}, rotation()); }

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

 private:
  friend class Object;
  friend class Scene;
  void DetachChild(const Object& child);

  Object& owner_;
  std::weak_ptr<Object> parent_;
  std::vector<std::weak_ptr<Object>> children_;
};

}  // namespace engine
