#pragma once
// A text that shows one of the player's numbers, written again every time it
// appears and, for coins, whenever the total changes: the menu's balance and
// the points on the end-of-game popup.
#include "engine/core/Component.h"

namespace engine {
class UIText;
}
class PlayerStats;

class LiveNumberText : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LiveNumberText";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Source { Coins, RunPoints };

  Source source = Source::Coins;
  engine::Ref<PlayerStats> stats;
  engine::Ref<engine::UIText> target;

  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Refresh();
};
