#pragma once
// The game itself as the app runs it: its scene, its answers to `state`, and
// the built-in player, which also closes the popups a run passes through.
#include <utility>
#include <vector>

#include "app/SceneHooks.h"
#include "engine/ui/Button.h"
#include "game/AutoPlayer.h"
#include "scene/MainScene.h"

namespace app {

class GameScene : public SceneHooks {
 public:
  explicit GameScene(scene::Advertising ads = scene::Advertising::StandIn) : ads_(ads) {}
  void Build(engine::Scene& scene) override;
  nlohmann::json State(engine::Scene& scene) override;
  bool HasAutoplayer() const override { return true; }
  bool AutoplayTapsNow(engine::Scene& scene) override;
  void OnFocusLost(engine::Scene& scene) override;

 private:
  const std::vector<engine::Ref<engine::Button>>& Buttons(engine::Scene& scene);
  bool PressFirst(engine::Scene& scene, const std::vector<const char*>& names);

  static constexpr double kPressPause = 0.6;  // seconds between two presses of popup buttons
  scene::Advertising ads_;
  AutoPlayer player_;
  double lastPress_ = -1;
  std::vector<engine::Ref<engine::Button>> buttons_;
  std::pair<uint64_t, uint64_t> buttonsFoundAt_{~uint64_t{0}, 0};
};

}  // namespace app
