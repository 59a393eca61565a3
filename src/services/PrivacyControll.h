#pragma once
// The privacy-consent panel: it stays hidden once the player has accepted,
// and its policy link goes through the parental gate (or straight to the
// browser when NeedGate is off). Sits on the panel's own object.
// Bound in the scene: the policy link to ShowURLWithGate, the accept button
// to AcceptPrivacy, the gate's EndTimerEvent to OpenPolycy.
#include <string>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PrivacyControll : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PrivacyControll";
  std::string_view TypeName() const override { return kTypeName; }

  // Where the address comes from when the scene sets none.
  static constexpr const char* kPrivacyUrlSetting = "privacy_policy_url";

  engine::Ref<engine::Object> Gate;
  std::string PrivacyURL;
  bool NeedGate = true;
  // Raised once the player has accepted (and the answer is stored).
  SceneEvent<> OnAccepted;

  // The player has accepted, at this start or an earlier one.
  static bool Accepted();

  void Awake() override;
  void Start() override;

  void ShowURLWithGate();
  void OpenPolycy();
  void AcceptPrivacy();

 private:
  static constexpr const char* plPref_AcceptPrivacy = "plPref_AcceptPrivacy";
};
