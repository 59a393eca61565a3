#pragma once
// Scene events for an object's life: each activation, each deactivation,
// the component's start (and a second start event only while sound is on),
// and on request through doEvent.
#include "common/SceneEvent.h"
#include "engine/core/Component.h"

class CustomEvent : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CustomEvent";
  std::string_view TypeName() const override { return kTypeName; }

  SceneEvent<> events;
  SceneEvent<> OnEnableEvents;
  SceneEvent<> OnDisableEvents;
  SceneEvent<> StartEvent;
  SceneEvent<> StartDependedSoundEvent;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void doEvent();
};
