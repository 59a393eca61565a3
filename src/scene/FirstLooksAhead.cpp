/*
 * Passes the player's stored choices to PaintFirstLooksAhead, if stats is set.
 */
#include "scene/FirstLooksAhead.h"

#include "progress/PlayerStats.h"
#include "scene/LevelTemplates.h"

namespace scene {

void FirstLooksAhead::Start() {
  if (stats) PaintFirstLooksAhead(*stats);
}

}  // namespace scene
