/*
 * Turns the game's current stage index into the popup's words, its coin count and a preview of the
 * stage to come, passing over widgets whose reference is empty.
 */
#include "scene/ui/StageCleared.h"

#include <algorithm>
#include <string>

#include "common/TextArgument.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "scene/StageLooks.h"
#include "scene/art/ArtKit.h"
#include "scene/art/Stages.h"
#include "scene/ui/CoinFlight.h"
#include "scene/ui/UiArt.h"

// The popup comes before the game flow moves on: the stage is still the one beaten.
void StageCleared::Fill() {
  auto g = game;
  const int beaten = g ? g->curStageIndex : 0;
  if (auto shown = cleared; shown && clearedWords) {
    shown->text = WithArgument(clearedWords->text, std::to_string(beaten + 1));
    shown->font = clearedWords->font;
  }
  if (auto won = coinsWon) {
    won->text = "+" + std::to_string(coins ? coins->coinsThisStage() : 0);
  }
  // The last stage previews itself: with 5 stages, beaten 4 gives min(5, 4) = 4. Without a game
  // the count is 0, min(1, -1) is -1, and the outer max brings it back to 0.
  const int next = std::max(0, std::min(beaten + 1, (g ? g->StageCount() : 0) - 1));
  const art::StageLook stage = art::MakeStage(next);
  if (auto backdrop = nextBackdrop) {
    backdrop->sprite = ui_art::Gradient(stage.top, stage.bottom);
    art::PaintAhead(backdrop->sprite);
  }
  if (auto target = nextTarget) {
    target->sprite = scene::ArtOf(scene::LookOfPosition(next, {}, 0, 0)).sprite;
    art::PaintAhead(target->sprite);
  }
}
