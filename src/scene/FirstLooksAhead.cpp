/*
 * Hands the stats and the game to PaintFirstLooksAhead, if both are set.
 */
#include "scene/FirstLooksAhead.h"

#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "scene/LevelTemplates.h"

namespace scene {

void FirstLooksAhead::Start() {
  if (stats && game) PaintFirstLooksAhead(*stats, *game);
}

}  // namespace scene
