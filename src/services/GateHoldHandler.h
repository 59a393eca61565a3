#pragma once
// On the parental gate's hold button (an image, with no Button of its own,
// which would take the press first): the gate fills while the pointer is
// held down on it, and stops when the pointer lifts or the button goes away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

class ParentalGateController;

class GateHoldHandler : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr const char* kTypeName = "GateHoldHandler";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<ParentalGateController> gate;

  void OnPointerDown(const engine::PointerEvent&) override { SetHeld(true); }
  void OnPointerUp(const engine::PointerEvent&) override { SetHeld(false); }
  void OnDisable() override { SetHeld(false); }

 private:
  void SetHeld(bool held);
};
