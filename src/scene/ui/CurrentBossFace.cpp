/*
 * Picks the sprite by the game's current stage, or stage 0 without a game.
 */
#include "scene/ui/CurrentBossFace.h"

#include "engine/ui/UIImage.h"
#include "game/GameController.h"
#include "scene/StageLooks.h"

void CurrentBossFace::OnEnable() {
  auto shown = target;
  auto g = game;
  if (shown) shown->sprite = scene::BossArtOf(g ? g->curStageIndex : 0).sprite;
}
