/*
 * Drives a full-screen view from one unscaled clock, elapsed_: it reveals the close button,
 * updates the countdown and raises OnWatchedToEnd once. A missing button, text or fill is skipped.
 */
#include "services/StandInAdView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

void StandInAdView::Start() {
  if (auto button = closeButton) {
    button->object().SetActive(closeButtonDelay <= 0);
    button->onClick.AddListener(ref<StandInAdView>(),
                                [](StandInAdView& view) { view.OnCloseRequested.Invoke(); });
  }
  ShowProgress();
}

void StandInAdView::Update() {
  elapsed_ += scene().time().unscaledDeltaTime;
  if (auto button = closeButton;
      button && !button->object().activeSelf() && elapsed_ >= closeButtonDelay) {
    button->object().SetActive(true);
  }
  ShowProgress();
  if (watchSeconds > 0 && !watched_ && elapsed_ >= watchSeconds) {
    watched_ = true;
    OnWatchedToEnd.Invoke();
  }
}

void StandInAdView::ShowProgress() {
  if (watchSeconds <= 0) return;
  const float left = std::max(0.0f, watchSeconds - elapsed_);
  if (auto text = countdownText; text && countdownLabel) {
    // Rounding up keeps 1 on screen until the time is really over: with 5 seconds to watch and 4.2
    // elapsed, 0.8 is left, the label gets 1 and the bar stands at 0.84.
    text->text = countdownLabel(static_cast<int>(std::ceil(left)));
  }
  if (auto fill = progressFill) fill->fillAmount = 1 - left / watchSeconds;
}
