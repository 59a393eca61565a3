/*
 * Shows or hides the consent panel from the stored answer, and opens the policy directly or by way
 * of the gate.
 */
#include "services/PrivacyControll.h"

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

void PrivacyControll::Awake() {
  // An address set in the scene wins over the setting.
  if (PrivacyURL.empty()) PrivacyURL = engine::Platform::settings().Get(kPrivacyUrlSetting);
}

bool PrivacyControll::Accepted() {
  return engine::Platform::prefs().GetInt(plPref_AcceptPrivacy) == 1;
}

void PrivacyControll::Start() {
  // Without a stored answer the panel keeps the state the scene gave it.
  auto& prefs = engine::Platform::prefs();
  if (prefs.HasKey(plPref_AcceptPrivacy)) {
    // A stored value other than 1 brings the panel up again.
    object().SetActive(prefs.GetInt(plPref_AcceptPrivacy) != 1);
  }
}

void PrivacyControll::ShowURLWithGate() {
  if (!NeedGate) {
    OpenPolycy();
    return;
  }
  if (auto gate = Gate) {
    gate->SetActive(true);
  } else {
    engine::Log::Error("PrivacyControll: no parental gate to show");
  }
}

void PrivacyControll::OpenPolycy() {
  engine::Platform::device().OpenUrl(PrivacyURL);
}

void PrivacyControll::AcceptPrivacy() {
  // Stored before the event, so listeners that call Accepted already get true.
  engine::Platform::prefs().SetInt(plPref_AcceptPrivacy, 1);
  object().SetActive(false);
  OnAccepted.Invoke();
}
