/*
 * Start makes one reader for each text slot, and Update calls them every frame, so a change of
 * language reaches the hint without any signal, and shows or hides the label by the state of the
 * level.
 */
#include "scene/ui/TapHint.h"

#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "ui/AnimText.h"

namespace ui_kit {

namespace {

// Stage bosses and later levels never qualify, and a missing game or level counts as no.
bool FirstShotStillToCome() {
  GameController* game = SingletonObj<GameController>::Instance();
  if (!game || !game->IsPlaing || game->countLevel != 0 || game->isBossLevel) return false;
  auto level = game->level;
  return level && level->PushedBullets == 0 && level->instantBulets.size() <= 1;
}

}  // namespace

const std::vector<TextSlot>& TapHint::TextSlots() {
  static const TextLook kLook{.size = 40, .outline = true, .shadow = true};
  static const std::vector<TextSlot> slots{{"TapHint", kLook, {560, 56}},
                                           {"TapHintCall", kLook, {560, 56}}};
  return slots;
}

// The interface's sources exist once every object has woken.
void TapHint::Start() {
  for (const TextSlot& slot : TextSlots()) lines_.push_back(TextSources::Reader(scene(), slot.key));
}

void TapHint::Update() {
  auto shown = label;
  auto text = cycle;
  if (!shown || !text) return;
  std::vector<std::string> lines;
  for (const auto& line : lines_) lines.push_back(line());
  // The lines are replaced only when they differ, so the AnimText's list is left alone on ordinary
  // frames.
  if (lines != text->TextStates) text->TextStates = std::move(lines);
  const bool wanted = FirstShotStillToCome();
  if (shown->activeSelf() != wanted) shown->SetActive(wanted);
}

}  // namespace ui_kit
