#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

// More points than a shape holds are passed on as a count, for the collider to refuse.
ColliderShape PolygonCollider2D::LocalShape() const {
  ColliderShape shape;
  shape.count = static_cast<int>(points_.size());
  std::copy_n(points_.begin(), std::min(points_.size(), shape.points.size()), shape.points.begin());
  return shape;
}

}  // namespace engine
