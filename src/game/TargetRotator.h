#pragma once
// Marks the turning target; the turning itself is the target's animation.
#include "engine/core/Component.h"

class TargetRotator : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TargetRotator";
  std::string_view TypeName() const override { return kTypeName; }
};
