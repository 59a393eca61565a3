#pragma once
// The parental gate: holding its button fills the indicator over `timeHold`
// seconds, letting go drains it three times as fast; when it is full
// EndTimerEvent is raised once and the gate stops until `done` is cleared.
// The button's GateHoldHandler sets `fill` while it is held.
#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UIImage;
}

class ParentalGateController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ParentalGateController";
  std::string_view TypeName() const override { return kTypeName; }

  float timeHold = 5;
  SceneEvent<> EndTimerEvent;
  engine::Ref<engine::UIImage> holdIndicator;

  bool fill() const { return fill_; }
  void SetFill(bool value) { fill_ = value; }
  bool done() const { return done_; }
  void SetDone(bool value) { done_ = value; }

  void Awake() override;
  void Update() override;

 private:
  void ShowAmount();

  bool fill_ = false;
  float curAmount = 0;
  bool done_ = false;
};
