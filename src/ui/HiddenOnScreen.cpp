/*
 * Without a UIController the targets are shown. SetActive is called only on a change.
 */
#include "ui/HiddenOnScreen.h"

#include "engine/core/Object.h"
#include "ui/UIController.h"

void HiddenOnScreen::Apply() {
  auto ui = UIController::instance;
  const bool shown = !(ui && ui->IsCurrentScreen(screen));
  for (const auto& target : targets) {
    if (auto t = target; t && t->activeSelf() != shown) t->SetActive(shown);
  }
}
