#pragma once
// Raises scene events when its object becomes active and when asked to,
// each after its own delay. Every delayed request is its own timed call:
// several may be pending, and each raises the event once.
#include "engine/core/Component.h"
#include "services/EventsProperties.h"

class EventController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "EventController";
  std::string_view TypeName() const override { return kTypeName; }

  EventsProperties OnEnabled;
  EventsProperties OnCustomEvent;

  void OnEnable() override;

  void InvokeCustomEvent();
  void OnDelayedStart();
  void OnDelayedStartCustom();

  const engine::OperationTable& Operations() const override;

 private:
  // Raises `properties.Events` now, or has `delayed` raise it after the delay.
  void RaiseOrDelay(EventsProperties& properties, const char* delayed);
};
