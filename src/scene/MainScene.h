#pragma once
// The game's one scene: the long-lived components, the interface, the level
// templates, the sounds, and the wiring between them.
#include "engine/core/Scene.h"

namespace scene {

// Builds everything inside the caller's open build scope.
void BuildMainScene(engine::Scene& scene);

}  // namespace scene
