#pragma once
// Every picture the scene's templates use, shared with the rest of the game;
// each is drawn the first time it is on screen.
#include <memory>
#include <vector>

#include "game/BulletParts.h"
#include "game/CrossbowController.h"
#include "scene/art/Crossbows.h"
#include "scene/art/Targets.h"

namespace scene {

struct SceneLooks {
  std::vector<art::TargetArt> targets;       // ordinary levels, by template index
  std::vector<art::TargetArt> plainTargets;  // the plain target (template 0) of each stage
  std::vector<art::TargetArt> bosses;        // by stage
  std::vector<BulletParts> arrows;           // by arrow index
  engine::SpritePtr arrowIcon;
  std::vector<engine::SpritePtr> coins;
  std::vector<engine::SpritePtr> sparks;
  std::vector<engine::SpritePtr> chips;
  std::vector<art::CrossbowArt> crossbows;  // by crossbow index

  static const SceneLooks& Shared();
};

}  // namespace scene
