#pragma once
// One of two buttons side by side in a row: while it is hidden (the second
// chance offers no coin continue on a boss) its partner moves to the middle
// of the row instead of standing beside an empty place.
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class RowPartner : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RowPartner";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<engine::RectTransform> partner;
  float partnerBeside = 0;  // the partner's anchored x while both show; 0 is the middle

  void OnEnable() override { MovePartner(partnerBeside); }
  void OnDisable() override { MovePartner(0); }

 private:
  void MovePartner(float x);
};
