/*
 * Dresses an arrow in the sprite set of the arrow type held by PlayerStats. Creation reads the
 * index and InitBullet applies the front and rear sprites; a failure swaps the front before the
 * shared freeze and end animation.
 */
#include "game/BulletControllerConstructor.h"

#include "common/SingletonObj.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/PlayerStats.h"

void BulletControllerConstructor::OnCreated() {
  BulletController::OnCreated();
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  CurBull = stats ? stats->GetCurArrow() : 0;
  InitBullet(CurBull);
}

// Wraps an index of either sign: with 3 sets, -1 gives (-1 + 3) % 3 = 2. Null means there are no
// sets.
const BulletParts* BulletControllerConstructor::PartsFor(int index) const {
  if (parts.empty()) return nullptr;
  const int n = static_cast<int>(parts.size());
  return &parts[static_cast<size_t>(((index % n) + n) % n)];
}

void BulletControllerConstructor::InitBullet(int ind) {
  indCurArrw = ind;
  const BulletParts* p = PartsFor(ind);
  if (!p) return;
  if (auto front = singleUpRender) front->sprite = p->Single;
  if (auto rear = Down) rear->sprite = p->Down;
}

void BulletControllerConstructor::GameOver() {
  if (IsFixed) return;
  if (OverAction) OverAction();
  if (const BulletParts* p = PartsFor(CurBull)) {
    if (auto front = singleUpRender) front->sprite = p->Up;
  }
  Freeze();
  PlayEndState(1, false);
}
