#pragma once
// A decoration of the busy scene: falls at a steady speed and, once below
// the screen, goes back up above it.
#include "engine/core/Component.h"

namespace busy {

class Drift : public engine::Component {
 public:
  float fallSpeed = 0;  // metres a second of game time

  void Update() override;
  std::string_view TypeName() const override { return "Drift"; }
};

}  // namespace busy
