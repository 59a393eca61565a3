#include "scene/ui/PopupWiring.h"

#include "game/GameController.h"
#include "progress/SecondChanceTimer.h"
#include "services/AdController.h"
#include "ui/UIControllerHelper.h"

void WireBackToMenu(engine::Button& button, const PageContext& context) {
  button.onClick.AddListener(context.links.game, &GameController::RestartLevel);
  WireNewRun(button, context);
  button.onClick.AddListener(context.helper, &UIControllerHelper::hidePopUp);
  button.onClick.AddListener(context.helper, &UIControllerHelper::ShowMainMenu);
  WireInterstitial(button, context);
}

void WirePlayAgain(engine::Button& button, const PageContext& context) {
  button.onClick.AddListener(context.links.game, &GameController::RestartLevel);
  WireNewRun(button, context);
  button.onClick.AddListener(context.helper, &UIControllerHelper::hidePopUp);
  button.onClick.AddListener(context.links.game, &GameController::StartGame);
}

void WireNewRun(engine::Button& button, const PageContext& context) {
  // Looked up at the press: the second chance is built after some of these buttons.
  button.onClick.AddListener(context.helper, [](UIControllerHelper& helper) {
    if (auto timer = helper.SecondChance()) timer->ResetContinueCount();
  });
}

void WireInterstitial(engine::Button& button, const PageContext& context) {
  button.onClick.AddListener(context.helper, [](UIControllerHelper&) {
    if (auto ads = AdController::Instance) ads->ShowInterstitial();
  });
}
