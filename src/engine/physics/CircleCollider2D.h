#pragma once
// A circle about the object's position (plus offset).
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  ColliderShape LocalShape() const override;
  std::string_view TypeName() const override { return "CircleCollider2D"; }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
