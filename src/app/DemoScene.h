#pragma once
// A small scene made only of the engine's own parts: a turning disc that
// darts stick in (a dart on a dart fails), a coin to fly through, a button,
// texts in four languages and a sound. It proves the layer end to end
// (`spinbolt --demo`) and serves the tests as a fixture.
#include "app/SceneHooks.h"

namespace app {

class DemoScene : public SceneHooks {
 public:
  void Build(engine::Scene& scene) override;
  nlohmann::json State(engine::Scene& scene) override;
  bool HasAutoplayer() const override { return false; }
  bool AutoplayTapsNow(engine::Scene&) override { return false; }
};

}  // namespace app
