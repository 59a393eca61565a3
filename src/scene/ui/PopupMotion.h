#pragma once
// A popup's entrance and exit: "In" fades the dim backdrop in and springs the
// panel up to size, every time the popup opens; "Out" shrinks and fades it,
// then deactivates the popup. A popup that closes by itself (the boss intro)
// runs "Out" after `stay` seconds.
//
// While it eases in or out its buttons take no press, so that the second tap
// of a quick double tap on the popup before it never lands on this one. A
// popup already up when the game appears is open from its first frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class InteractableGroup;
}

class PopupMotion : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PopupMotion";
  std::string_view TypeName() const override { return kTypeName; }

  // Seconds of the entrance, during which the buttons wait.
  static constexpr float kInTime = 0.28f;

  // Builds the Animator on `popup` for its children "Dim" and "Panel".
  static PopupMotion& Attach(engine::Object& popup, engine::Color dim, float stay = 0);

  void OnEnable() override;
  void Update() override;

  // Plays "Out", which ends with Deactivate; an inactive popup stays as it is.
  void Close();
  void Deactivate();

  const engine::OperationTable& Operations() const override;

 private:
  void HoldPresses(bool hold);

  float opening_ = 0;  // seconds of the entrance still to run
};
