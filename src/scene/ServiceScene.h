#pragma once
// The services' part of the main scene: the configuration loader, the
// advertising controller and the network it drives, the run recorder, and
// their connections to the game flow controller.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "scene/MainScene.h"

class GameController;

// Call inside the main scene's build scope, after the game flow controller exists.
void BuildServices(engine::Scene& scene, const engine::Ref<GameController>& game,
                   scene::Advertising ads = scene::Advertising::StandIn);
