#pragma once
// Anything with a colour that animations and buttons may change (sprites, images, texts).
#include "engine/core/Math.h"

namespace engine {

class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color tint() const = 0;
  virtual void SetTint(Color color) = 0;
};

}  // namespace engine
