#pragma once
// Kept for the scene that carries it; it does nothing.
#include "engine/core/Component.h"

class DeviceSateteController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DeviceSateteController";
  std::string_view TypeName() const override { return kTypeName; }
};
