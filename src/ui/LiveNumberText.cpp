/*
 * Puts one of the player's numbers into a text, in a single step or as a count. Refresh fixes the
 * goal and the speed, Update moves the shown value towards the goal each frame, and Show jumps to
 * a value and ends any count by setting the speed to 0.
 */
#include "ui/LiveNumberText.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIText.h"
#include "progress/PlayerStats.h"

void LiveNumberText::Awake() {
  if (auto s = stats; s && source == Source::Coins) {
    s->CoinEvent.AddListener(ref<LiveNumberText>(), &LiveNumberText::Refresh);
  }
}

int LiveNumberText::Value() const {
  auto s = stats;
  if (!s) return total_;
  return source == Source::Coins ? s->GetCurCoinsAmount() : s->CurPoints;
}

void LiveNumberText::Show(double value) {
  shown_ = value;
  total_ = static_cast<int>(std::lround(value));
  speed_ = 0;
  if (auto text = target) text->text = std::to_string(total_);
}

void LiveNumberText::OnEnable() {
  if (!rollsIn) {
    Show(Value());
    return;
  }
  Show(0);
  Refresh();
}

void LiveNumberText::Refresh() {
  const int total = Value();
  if (!rolls || !isActiveAndEnabled()) {
    Show(total);
    return;
  }
  total_ = total;
  // The distance sets the speed: 0 to 300 in 0.6 s runs at 500 per second. The 0.01 floor prevents
  // a division by zero.
  speed_ = std::abs(total_ - shown_) / std::max(rollSeconds, 0.01f);
}

void LiveNumberText::Update() {
  if (speed_ <= 0) return;
  const double to = total_;
  const double step = speed_ * scene().time().unscaledDeltaTime;
  // The last step lands exactly on the total, so the equality test below can end the count.
  shown_ = std::abs(to - shown_) <= step ? to : shown_ + (to > shown_ ? step : -step);
  if (shown_ == to) speed_ = 0;
  if (auto text = target) text->text = std::to_string(std::llround(shown_));
}
