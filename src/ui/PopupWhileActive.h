#pragma once
// Shows a popup while its own object is active, and sends it out with its
// motion when that object is deactivated: for a component that closes its
// panel by deactivating its own object (the privacy consent), so that the
// panel leaves as every popup does.
#include "engine/core/Component.h"

class PopupMotion;

class PopupWhileActive : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PopupWhileActive";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<PopupMotion> popup;

  void OnEnable() override;
  void OnDisable() override;
};
