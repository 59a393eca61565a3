#pragma once
// A rectangle centred on the object's position (plus offset), turning with it.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

  ColliderShape LocalShape() const override;
  std::string_view TypeName() const override { return "BoxCollider2D"; }

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
