#pragma once
// Raises a scene event each time its object becomes active.
#include "common/SceneEvent.h"
#include "engine/core/Component.h"

class OnEnableEvent : public engine::Component {
 public:
  static constexpr const char* kTypeName = "OnEnableEvent";
  std::string_view TypeName() const override { return kTypeName; }

  SceneEvent<> OnEnableEv;

  void OnEnable() override { OnEnableEv.Invoke(); }
};
