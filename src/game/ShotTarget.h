#pragma once
// The pieces of a broken target, thrown apart by a force each.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class RigidBody2D;
}

class ShotTarget : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ShotTarget";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<engine::Ref<engine::RigidBody2D>> targetsPart;
  float force = 0;
  float forcex = 0;

  void DalayShot(float f) { Invoke("shot", f); }
  void shot();

  const engine::OperationTable& Operations() const override;
};
