/*
 * Describes a box as four counter-clockwise corners at half its size, and remounts the collider
 * when that size changes.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider2D::LocalShape() const {
  const Vec2 h = size_ * 0.5f;
  ColliderShape shape;
  shape.points = {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}};
  shape.count = 4;
  return shape;
}

}  // namespace engine
