#pragma once
// What a hit does to the target besides sticking: chips of its material fly
// off where the arrow went in and its picture squashes; the level's last
// arrow holds the game still for a few frames (a hit-stop) before the
// target breaks, a boss's a little longer.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "scene/art/Targets.h"

class LevelController;

namespace scene {

// A few bursts of chips, built once with the level and taken in turn: a hit
// makes nothing and draws no random number.
class HitChips : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Animator>> bursts;  // state "Burst"

  void Burst();
  std::string_view TypeName() const override { return "HitChips"; }

 private:
  size_t next_ = 0;
};

inline constexpr int kHitStopFrames = 8;
inline constexpr int kBossHitStopFrames = 14;

// Adds the chips of `look` under the level's root and wires the level's hits.
void AddHitFeel(LevelController& level, const art::TargetArt& look, engine::Vec2 targetCenter);

}  // namespace scene
