#include "scene/SceneLooks.h"

#include "scene/art/GameArt.h"

namespace scene {

namespace {

// The same sprites as the shop's and the art's own, so that a picture is
// drawn (and becomes a texture) once however many places show it.
SceneLooks Gather() {
  const art::GameArt& art = art::GameArt::Shared();
  SceneLooks looks;
  looks.targets.assign(art.targets.begin(), art.targets.end());
  looks.plainTargets.assign(art.plainTargets.begin(), art.plainTargets.end());
  looks.bosses.assign(art.bosses.begin(), art.bosses.end());
  for (const art::ArrowArt& arrow : art.arrows) {
    looks.arrows.push_back({arrow.single, arrow.up, arrow.down});
  }
  looks.arrowIcon = art.arrowIcon;
  looks.crossbows.assign(art.crossbows.begin(), art.crossbows.end());
  looks.coins.assign(art.coins.begin(), art.coins.end());
  looks.sparks = art.sparks;
  looks.chips = art.chips;
  return looks;
}

}  // namespace

const SceneLooks& SceneLooks::Shared() {
  static const SceneLooks looks = Gather();
  return looks;
}

}  // namespace scene
