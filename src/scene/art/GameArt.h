#pragma once
// Every sprite of the game. The scene builder takes the shared GameArt and
// hands its sprites to the objects:
//
//   const art::GameArt& art = art::GameArt::Shared();
//   renderer.sprite = art.targets[0].sprite;              // the plain log
//   piece.sprite = art.bosses[2].pieces->Get()[i].sprite;  // place at the disc's centre
//   arrowFront.sprite = art.arrows[6].single;
//
// Making it is cheap: a sprite is drawn the first time its pixels are needed
// (when it is first on screen), and a disc is cut into pieces when it breaks.
// World sprites are 200 image pixels a unit; interface art (Panel, PillButton,
// Icon, ... in Interface.h) is made on request at any logical size.
#include <array>
#include <vector>

#include "scene/art/Arrows.h"
#include "scene/art/Coins.h"
#include "scene/art/Crossbows.h"
#include "scene/art/Interface.h"
#include "scene/art/Previews.h"
#include "scene/art/Stages.h"
#include "scene/art/Targets.h"

namespace art {

struct GameArt {
  std::array<TargetArt, kTargetLookCount> targets;
  std::array<TargetArt, kPlainLookCount> plainTargets;  // the first is targets[0]
  std::array<TargetArt, kBossLookCount> bosses;
  std::array<ArrowArt, kArrowTypeCount> arrows;
  SpritePtr arrowIcon;
  std::array<CrossbowArt, kCrossbowCount> crossbows;
  std::array<SpritePtr, kCrossbowCount> crossbowPreviews;
  std::array<SpritePtr, kArrowTypeCount> arrowPreviews;
  std::array<SpritePtr, kCoinLookCount> coins;
  std::vector<SpritePtr> sparks;
  std::vector<SpritePtr> chips;
  std::array<StageLook, kStageLookCount> stages;

  static GameArt Make();
  // The art made on first use, for the life of the process.
  static const GameArt& Shared();
};

}  // namespace art
