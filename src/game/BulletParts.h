#pragma once
// The three pictures of one arrow type.
#include <memory>

#include "engine/render/Sprite.h"

struct BulletParts {
  std::shared_ptr<const engine::Sprite> Single;  // the intact front
  std::shared_ptr<const engine::Sprite> Up;      // the front after a failure
  std::shared_ptr<const engine::Sprite> Down;    // the rear
};
