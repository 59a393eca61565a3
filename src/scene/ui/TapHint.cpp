/*
 * Polls the game on each update to decide whether the hint shows and in which language its lines
 * are. Lines are handed to the AnimText only when the language changes, and the label is switched
 * only when its state differs.
 */
#include "scene/ui/TapHint.h"

#include <array>

#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "ui/AnimText.h"
#include "ui/UIManagerLang.h"

namespace ui_kit {

namespace {

// Two lines a language: the hint pulses between them.
const std::array<std::array<const char*, 2>, 4> kLines{{
    {"Tap to shoot", "Tap to shoot!"},
    {"Tippen zum Schießen", "Tippen zum Schießen!"},
    {"Toca para disparar", "¡Toca para disparar!"},
    {"Нажми, чтобы выстрелить", "Нажми, чтобы выстрелить!"},
}};

bool FirstShotStillToCome() {
  GameController* game = SingletonObj<GameController>::Instance();
  if (!game || !game->IsPlaing || game->countLevel != 0 || game->isBossLevel) return false;
  auto level = game->level;
  // No bullet has been pushed yet and instantBulets holds at most one.
  return level && level->PushedBullets == 0 && level->instantBulets.size() <= 1;
}

}  // namespace

void TapHint::Update() {
  auto shown = label;
  auto text = cycle;
  if (!shown || !text) return;
  UIManagerLang* lang = SingletonObj<UIManagerLang>::Instance();
  const int language = lang ? std::clamp(lang->GetCurLang(), 0, 3) : 0;
  // language_ starts at -1, outside the clamped range of 0 to 3, so the first update always fills
  // in the lines.
  if (language != language_) {
    language_ = language;
    const auto& lines = kLines[static_cast<size_t>(language)];
    text->TextStates = {lines[0], lines[1]};
  }
  const bool wanted = FirstShotStillToCome();
  if (shown->activeSelf() != wanted) shown->SetActive(wanted);
}

}  // namespace ui_kit
