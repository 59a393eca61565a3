#pragma once
// The game's one scene: the long-lived components, the interface, the level
// templates, the sounds, and the wiring between them.
#include "engine/core/Scene.h"

namespace scene {

// Whose advertisements the scene shows: the stand-in network's, or, for a
// recorded run played again, only what the recording says they did (and then
// no art is painted ahead: nothing is drawn).
enum class Advertising { StandIn, Replayed };

// Builds everything inside the caller's open build scope.
void BuildMainScene(engine::Scene& scene, Advertising ads = Advertising::StandIn);

}  // namespace scene
