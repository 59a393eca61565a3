/*
 * Keeps a button's look and its readiness for presses in step with the advertising controller.
 * Awake remembers the graphics and their colours, Start applies the first state, and Update polls
 * each frame but calls SetReady only on a change.
 */
#include "services/RewardedAdButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "services/AdController.h"

void RewardedAdButton::Awake() {
  auto pressed = button;
  if (!pressed) return;
  pressed->onClick.AddListener(ref<RewardedAdButton>(), &RewardedAdButton::Press);
  for (const auto& graphic : pressed->object().GetComponentsInChildren<engine::Graphic>(true)) {
    auto mark = loadingMark;
    const engine::Object& owner = graphic->object();
    // The mark and whatever lies under it keep their colours, since it is shown just while the
    // rest is dimmed.
    if (mark && (&owner == mark.get() || owner.transform().IsChildOf(*mark))) continue;
    looks_.emplace_back(graphic, graphic->color);
  }
}

// The advertising controller exists once every object has woken.
void RewardedAdButton::Start() {
  auto ads = AdController::Instance;
  // Set without comparing: ready_ begins true, so Update alone would see no change if an
  // advertisement were ready already, and the mark would stay as the scene left it.
  SetReady(ads && ads->IsRewardedAdReady());
}

void RewardedAdButton::Update() {
  auto ads = AdController::Instance;
  if (const bool ready = ads && ads->IsRewardedAdReady(); ready != ready_) SetReady(ready);
}

void RewardedAdButton::Press() {
  auto ads = AdController::Instance;
  if (!ads) return;
  if (ads->IsRewardedAdReady()) OnAdStarting.Invoke();
  ads->ShowRewardedAd();  // not ready, it only says so in the log
}

void RewardedAdButton::SetReady(bool ready) {
  ready_ = ready;
  if (auto pressed = button) pressed->SetInteractable(ready);
  for (const auto& [graphic, own] : looks_) {
    // Worked out from the remembered colour, not the current one, so dimming never adds up: with
    // the default factor a red of 1.0 goes to 0.6 and back to 1.0.
    if (auto g = graphic) g->color = ready ? own : own * dimmed;
  }
  if (auto mark = loadingMark) mark->SetActive(!ready);
}
