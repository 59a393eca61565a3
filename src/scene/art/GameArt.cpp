/*
 * Collects the game's art in one GameArt. Make fills the set list by list, and Shared builds a
 * single set on its first call and hands out that same one afterwards.
 */
#include "scene/art/GameArt.h"

namespace art {

GameArt GameArt::Make() {
  GameArt art;
  for (int i = 0; i < kBossLookCount; ++i) art.bosses[i] = MakeBoss(i);
  for (int i = 0; i < kTargetLookCount; ++i) art.targets[i] = MakeTarget(i);
  art.plainTargets[0] = art.targets[0];  // one picture of the log, drawn once
  // Starts at 1 because slot 0 already shares the first target's sprites.
  for (int i = 1; i < kPlainLookCount; ++i) art.plainTargets[i] = MakePlainTarget(i);
  for (int i = 0; i < kCrossbowCount; ++i) {
    art.crossbows[i] = MakeCrossbow(i);
    art.crossbowPreviews[i] = CrossbowPreview(i);
  }
  for (int i = 0; i < kArrowTypeCount; ++i) {
    art.arrows[i] = MakeArrow(i);
    art.arrowPreviews[i] = ArrowPreview(i);
  }
  for (int i = 0; i < kStageLookCount; ++i) art.stages[i] = MakeStage(i);
  for (int i = 0; i < kCoinLookCount; ++i) art.coins[i] = MakeCoin(CoinLook(i));
  art.sparks = MakeSparks();
  art.chips = MakeChips();
  art.arrowIcon = MakeArrowIcon();
  return art;
}

const GameArt& GameArt::Shared() {
  // C++ runs this initialisation once, even if several threads arrive together.
  static const GameArt art = Make();
  return art;
}

}  // namespace art
