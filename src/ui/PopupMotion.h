#pragma once
// A popup's entrance and exit, the same for every popup and overlay: "In"
// fades the dim backdrop in and springs the panel up to size, every time the
// popup opens; "Out" shrinks and fades it, then deactivates the popup. A
// popup that closes by itself (the boss intro) runs "Out" after `stay`
// seconds.
//
// While it eases in or out, however "Out" was started, its buttons take no
// press, so that the second tap of a quick double tap on the popup before it
// never lands on this one. A popup already up when the game appears is open
// from its first frame, and one closed before it appears is closed at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class InteractableGroup;
}

class PopupMotion : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PopupMotion";
  std::string_view TypeName() const override { return kTypeName; }

  // Seconds of the entrance and of the exit, during which the buttons wait.
  static constexpr float kInTime = 0.28f;
  static constexpr float kOutTime = 0.18f;

  // Builds the Animator on `popup` for its children "Dim" and "Panel" (or
  // the children named `dimName` and `panelName`).
  static PopupMotion& Attach(engine::Object& popup, engine::Color dim, float stay = 0,
                             const std::string& dimName = "Dim",
                             const std::string& panelName = "Panel");

  void OnEnable() override;
  void Update() override;

  // Plays "Out", which ends with Deactivate; an inactive popup stays as it is.
  void Close();
  // On its way out, it eases back in; otherwise nothing changes.
  void Reopen();
  void Deactivate();
  bool leaving() const;

  const engine::OperationTable& Operations() const override;

 private:
  void HoldPresses(bool hold);

  float opening_ = 0;  // seconds of the entrance still to run
};
