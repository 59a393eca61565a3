#pragma once
// One stage's row of level dots: reached levels lit, the rest dim.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class UIImage;
}

class dotController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "dotController";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Color first;   // reached levels
  engine::Color second;  // levels not reached yet
  std::vector<engine::Ref<engine::UIImage>> dots;

  void ShowLevel(int ind);
};
