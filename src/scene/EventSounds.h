#pragma once
// The sounds of the events outside a level's own: the boss's entrance, a
// lost level, the gift taken, a purchase, and the second chance's countdown
// ticking softly through its last seconds.
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class GameController;
class SecondChanceTimer;

namespace scene {

class SoundBank;

class CountdownTicks : public engine::Component {
 public:
  static constexpr int kFromSecond = 5;  // the figure at which the ticks begin

  engine::Ref<SecondChanceTimer> timer;
  engine::Ref<SoundBank> bank;

  void OnEnable() override { lastFigure_ = -1; }
  void Update() override;
  std::string_view TypeName() const override { return "CountdownTicks"; }

 private:
  long lastFigure_ = -1;
};

// Wires them in the built scene: call once the interface and the services exist.
void WireEventSounds(engine::Scene& scene, SoundBank& bank, GameController& game);

}  // namespace scene
