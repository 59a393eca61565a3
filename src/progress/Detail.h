#pragma once
// What the detail panel tells about one shop item; Name and Description hold
// one text per language index (0 English, 1 German, 2 Spanish, 3 Russian).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

struct Detail {
  std::shared_ptr<const engine::Sprite> Icon;
  std::vector<std::string> Name;
  std::vector<std::string> Description;
};
