#pragma once
// A shot of the busy scene: reports its first hit and its way out of the top.
#include "engine/core/Component.h"

namespace busy {

class Volleys;

class Shot : public engine::Component {
 public:
  engine::Ref<Volleys> volleys;
  // True once the shot hit or left: it reports nothing more.
  bool done = false;

  void OnCollisionEnter2D(engine::Collider2D& other) override;
  void FixedUpdate() override;
  std::string_view TypeName() const override { return "Shot"; }
};

}  // namespace busy
