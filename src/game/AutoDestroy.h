#pragma once
// Removes its own object a while after it starts (effects clean themselves up).
#include "engine/core/Component.h"

class AutoDestroy : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AutoDestroy";
  std::string_view TypeName() const override { return kTypeName; }

  float TimeToDestroy = 5;

  void Start() override { Invoke("destroy", TimeToDestroy); }
  void destroy();

  const engine::OperationTable& Operations() const override;
};
