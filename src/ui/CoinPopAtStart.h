#pragma once
// On a struck coin's effect: its "+1" pops where the effect starts.
#include "engine/core/Component.h"

class CoinPopAtStart : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CoinPopAtStart";
  std::string_view TypeName() const override { return kTypeName; }

  void Start() override;
};
