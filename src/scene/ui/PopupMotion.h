#pragma once
// A popup's entrance and exit: "In" fades the dim backdrop in and springs the
// panel up to size, every time the popup opens; "Out" shrinks and fades it,
// then deactivates the popup. A popup that closes by itself (the boss intro)
// runs "Out" after `stay` seconds.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PopupMotion : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PopupMotion";
  std::string_view TypeName() const override { return kTypeName; }

  // Builds the Animator on `popup` for its children "Dim" and "Panel".
  static PopupMotion& Attach(engine::Object& popup, engine::Color dim, float stay = 0);

  // Plays "Out", which ends with Deactivate; an inactive popup stays as it is.
  void Close();
  void Deactivate();

  const engine::OperationTable& Operations() const override;
};
