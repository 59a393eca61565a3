#include "scene/SceneLooks.h"

#include "scene/art/Arrows.h"
#include "scene/art/Coins.h"

namespace scene {

namespace {

SceneLooks Draw() {
  SceneLooks looks;
  for (int i = 0; i < art::kTargetLookCount; ++i) looks.targets.push_back(art::MakeTarget(i));
  for (int i = 0; i < art::kBossLookCount; ++i) looks.bosses.push_back(art::MakeBoss(i));
  for (int i = 0; i < art::kArrowTypeCount; ++i) {
    const art::ArrowArt arrow = art::MakeArrow(i);
    looks.arrows.push_back({arrow.single, arrow.up, arrow.down});
  }
  looks.arrowIcon = art::MakeArrowIcon();
  for (int i = 0; i < art::kCrossbowCount; ++i) looks.crossbows.push_back(art::MakeCrossbow(i));
  for (int i = 0; i < art::kCoinLookCount; ++i) {
    looks.coins.push_back(art::MakeCoin(static_cast<art::CoinLook>(i)));
  }
  looks.sparks = art::MakeSparks();
  return looks;
}

}  // namespace

const SceneLooks& SceneLooks::Shared() {
  static const SceneLooks looks = Draw();
  return looks;
}

}  // namespace scene
