#include "scene/ui/PopupWiring.h"

#include "game/GameController.h"
#include "ui/UIControllerHelper.h"

void WireBackToMenu(engine::Button& button, const PageContext& context) {
  button.onClick.AddListener(context.links.game, &GameController::RestartLevel);
  button.onClick.AddListener(context.helper, &UIControllerHelper::hidePopUp);
  button.onClick.AddListener(context.helper, &UIControllerHelper::ShowMainMenu);
}

void WirePlayAgain(engine::Button& button, const PageContext& context) {
  button.onClick.AddListener(context.links.game, &GameController::RestartLevel);
  button.onClick.AddListener(context.helper, &UIControllerHelper::hidePopUp);
  button.onClick.AddListener(context.links.game, &GameController::StartGame);
}
