/*
 * Forwards game flow calls from a level object to the GameController found in its scene. Start
 * does the lookup once, and each forwarding method goes through Target, which logs an error and
 * yields null when there is no controller, so the call is then dropped.
 */
#include "game/GameConrollerProxy.h"

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "game/GameController.h"

// Calls that arrive before this has run find no target.
void GameConrollerProxy::Start() {
  instance = scene().FindObjectOfType<GameController>();
}

GameController* GameConrollerProxy::Target() const {
  GameController* target = instance.get();
  if (!target) engine::Log::Error("GameConrollerProxy: no game controller in the scene");
  return target;
}

void GameConrollerProxy::StartGame() {
  if (auto* t = Target()) t->StartGame();
}
void GameConrollerProxy::GameOver() {
  if (auto* t = Target()) t->GameOver();
}
void GameConrollerProxy::GameLevelOver() {
  if (auto* t = Target()) t->GameLevelOver();
}
void GameConrollerProxy::GameLevelOver(float f) {
  if (auto* t = Target()) t->GameLevelOver(f);
}
void GameConrollerProxy::ShowArsenalUI(int amount) {
  if (auto* t = Target()) t->ShowArsenalUI(amount);
}
void GameConrollerProxy::UpdateArsenalUI(int amount) {
  if (auto* t = Target()) t->UpdateArsenalUI(amount);
}

const engine::OperationTable& GameConrollerProxy::Operations() const {
  using engine::Op;
  // The GameLevelOver entry is a lambda that selects the overload without a delay and ignores the
  // message argument.
  static const engine::OperationTable table = engine::OperationTable::Of<GameConrollerProxy>(
      {{"StartGame", Op<GameConrollerProxy>(&GameConrollerProxy::StartGame)},
       {"GameOver", Op<GameConrollerProxy>(&GameConrollerProxy::GameOver)},
       {"GameLevelOver",
        [](GameConrollerProxy& p, const engine::MessageArg&) { p.GameLevelOver(); }}},
      &Component::Operations());
  return table;
}
