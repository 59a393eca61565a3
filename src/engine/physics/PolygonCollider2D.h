#pragma once
// A convex polygon of 3 to 8 points in the object's local space. Points that
// are not corners of the convex outline are ignored (with a warning).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

  ColliderShape LocalShape() const override;
  std::string_view TypeName() const override { return "PolygonCollider2D"; }

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
};

}  // namespace engine
