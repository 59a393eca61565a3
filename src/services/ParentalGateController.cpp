#include "services/ParentalGateController.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/UIImage.h"

namespace {
// A hold of exactly timeHold seconds adds up, frame by frame in single
// precision, to a hair under 1; this much is forgiven so that it passes.
constexpr float kRoundingSlack = 1e-4f;
}  // namespace

void ParentalGateController::Awake() {
  done_ = false;
  fill_ = false;
  ShowAmount();
}

void ParentalGateController::ShowAmount() {
  if (auto indicator = holdIndicator) indicator->fillAmount = std::clamp(curAmount, 0.0f, 1.0f);
}

void ParentalGateController::Update() {
  if (done_) return;
  const float step = timeHold > 0 ? scene().time().deltaTime / timeHold : 1;
  curAmount += fill_ ? step : -3 * step;
  ShowAmount();
  if (curAmount >= 1 - kRoundingSlack) {
    EndTimerEvent.Invoke();
    done_ = true;
  }
  if (curAmount < 0) curAmount = 0;
}
