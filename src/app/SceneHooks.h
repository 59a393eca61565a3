#pragma once
// What a scene gives the app beyond its objects: the game's answers for the
// driver's `state`, the built-in player and where a default tap lands.
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"

namespace app {

class SceneHooks {
 public:
  virtual ~SceneHooks() = default;
  // Builds every object of the scene.
  virtual void Build(engine::Scene& scene) = 0;
  // Game fields of `state` (the driver adds the engine's own).
  virtual nlohmann::json State(engine::Scene& scene) = 0;
  // Whether the scene has a built-in player, and whether it taps this frame.
  virtual bool HasAutoplayer() const = 0;
  virtual bool AutoplayTapsNow(engine::Scene& scene) = 0;
  // The play field below the target, over no widget.
  virtual engine::Vec2 DefaultTapPoint() const { return {360, 980}; }
  // The window lost the focus (a phone would be sent to the background).
  virtual void OnFocusLost(engine::Scene& /*scene*/) {}
};

}  // namespace app
