#pragma once
// A text that shows one of the player's numbers, written again every time it
// appears and, for coins, whenever the total changes: the menu's balance and
// the points on the end-of-game popup. A rolling text counts its way to a new
// total while it is on screen, as the heads-up display's counter does.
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
  bool rolls = false;
  bool rollsIn = false;      // counts up from 0 each time it appears
  float rollSeconds = 0.6f;  // from the old total to the new one, however far apart

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // The total changed: roll to it while on screen, otherwise show it at once.
  void Refresh();

 private:
  int Value() const;
  void Show(double value);

  // Doubles, not floats: every count up to the largest is shown exactly.
  double shown_ = 0;
  int total_ = 0;
  double speed_ = 0;  // per second of unscaled time
};
