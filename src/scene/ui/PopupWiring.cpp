/*
 * Attaches the listeners that popup buttons have in common, and hands a run's points to the
 * leaderboard. WireBackToMenu and WirePlayAgain both restart the level, reset the continue count
 * and hide the popup; then one shows the main menu with a possible interstitial, and the other
 * starts the game. Wiring happens while the interface is built, but the second chance and the ad
 * controller are looked up at the press, since they may not exist earlier.
 */
#include "scene/ui/PopupWiring.h"

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "progress/SecondChanceTimer.h"
#include "services/AdController.h"
#include "services/LeaderboardController.h"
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
  // The helper serves only as the listener's target and is not used in the body. With no
  // AdController instance at the press, no ad is requested and the button's other listeners are
  // unaffected.
  button.onClick.AddListener(context.helper, [](UIControllerHelper&) {
    if (auto ads = AdController::Instance) ads->ShowInterstitial();
  });
}

// Calls f at most once and before returning, so a caller may capture locals by reference. With no
// leaderboard in the scene f is skipped and a warning is logged.
void WithLeaderboard(const engine::Scene& scene,
                     const std::function<void(LeaderboardController&)>& f) {
  if (auto board = scene.FindObjectOfType<LeaderboardController>(true)) {
    f(*board);
  } else {
    engine::Log::Warning("Interface: no leaderboard in the scene");
  }
}

// Only a new best: the same score is not posted again, and a score that is
// no record starts no sign-in.
void KeepRunRecord(PlayerStats& stats) {
  WithLeaderboard(stats.scene(), [&stats](LeaderboardController& board) {
    // The comparison is strict: with a record of 500, a run of 500 saves nothing and a run of 501
    // is saved.
    if (stats.CurPoints > board.CurRecord()) board.SaveRecord(stats.CurPoints);
  });
}
