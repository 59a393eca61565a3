/*
 * Keeps an enemy's life as a fraction of a full bar and redraws the bar after each change made
 * here. Damage that brings life to zero or below leads to Kill, which raises OnKilled and then
 * spawns the effect.
 */
#include "game/EnemyController.h"

void EnemyController::Init() {
  life = 1;
  UpdateView();
  OnInit.Invoke();
}

// Four hits of 0.25 take life from 1 to 0, and the fourth calls Kill.
void EnemyController::Damaged(float Demage) {
  life -= Demage;
  UpdateView();
  if (life <= 0) Kill();
}

void EnemyController::UpdateView() {
  if (auto bar = lifeProgressBar) bar->transform().localScale = {life, 1};
}

void EnemyController::Kill() {
  OnKilled.Invoke();
  if (BangXTemplate) scene().Instantiate(BangXTemplate, transform().position().xy(), 0);
}

const engine::OperationTable& EnemyController::Operations() const {
  using engine::Op;
  static const engine::OperationTable table =
      engine::OperationTable::Of<EnemyController>({{"Init", Op(&EnemyController::Init)},
                                                   {"Damaged", Op(&EnemyController::Damaged)},
                                                   {"UpdateView", Op(&EnemyController::UpdateView)},
                                                   {"Kill", Op(&EnemyController::Kill)}},
                                                  &Component::Operations());
  return table;
}
