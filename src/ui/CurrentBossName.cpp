/*
 * Copies text and font from the name at the stage index, clamped to the list: with 5 names, stage
 * 7 takes the last. Without a game, the first is used.
 */
#include "ui/CurrentBossName.h"

#include <algorithm>

#include "engine/ui/UIText.h"
#include "game/GameController.h"

void CurrentBossName::OnEnable() {
  auto shown = target;
  if (!shown || names.empty()) return;
  const auto g = game;
  const int stage = g ? g->curStageIndex : 0;
  const size_t index =
      static_cast<size_t>(std::clamp(stage, 0, static_cast<int>(names.size()) - 1));
  if (auto source = names[index]) {
    shown->text = source->text;
    shown->font = source->font;
  }
}
