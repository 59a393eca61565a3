/*
 * Turns taps into shots while IsActive holds. InitPlayer has to run before the first Fire, because
 * it creates the holder object that shots are placed under; Kill destroys that holder.
 */
#include "game/PlayerController.h"

#include "engine/platform/Log.h"

void PlayerController::Update() {
  if (IsActive && scene().input().TapThisFrame()) Fire();
}

void PlayerController::InitPlayer() {
  IsActive = true;
  BulletsConteiner = scene().CreateObject("Shots");
  OnInit.Invoke();
}

void PlayerController::Fire() {
  auto holder = BulletsConteiner;
  // IsActive starts out true, so a tap can arrive before InitPlayer() has made the holder.
  if (!BulletTemplate || !holder) {
    engine::Log::Error("PlayerController: Fire before InitPlayer or without a shot");
    return;
  }
  auto shot = scene().Instantiate(BulletTemplate, holder);
  if (shot) shot->transform().SetPosition(transform().position());
  OnFire.Invoke();
}

void PlayerController::Kill() {
  IsActive = false;
  // Shots are children of the holder, so they go with it.
  if (auto holder = BulletsConteiner) scene().Destroy(holder);
  OnKilled.Invoke();
  if (BangXTemplate) scene().Instantiate(BangXTemplate, transform().position().xy(), 0);
}

const engine::OperationTable& PlayerController::Operations() const {
  using engine::Op;
  static const engine::OperationTable table = engine::OperationTable::Of<PlayerController>(
      {{"InitPlayer", Op(&PlayerController::InitPlayer)},
       {"Fire", Op(&PlayerController::Fire)},
       {"Kill", Op(&PlayerController::Kill)}},
      &Component::Operations());
  return table;
}
