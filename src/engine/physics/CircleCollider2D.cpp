/*
 * Describes a circle by its radius alone, and remounts the collider when that radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderShape CircleCollider2D::LocalShape() const {
  ColliderShape shape;
  shape.circle = true;
  shape.radius = radius_;
  return shape;
}

}  // namespace engine
