#pragma once
// Falls and spins under gravity without taking part in the physics: for
// pictures that leave the scene (a beaten boss's arrows), which must not
// touch anything on their way out. Destroys its object after `lifetime`.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Tumble : public engine::Component {
 public:
  engine::Vec2 velocity;  // world units a second
  float spin = 0;         // degrees a second, counter-clockwise
  float gravity = 15.7f;  // world units a second squared: the broken pieces' fall
  float lifetime = 3;

  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "Tumble"; }
};
