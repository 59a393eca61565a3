/*
 * Builds the crossbow selected in PlayerStats under a mount point and plays its firing animation.
 * Awake and UpdateCrossbow both read the selection and pass it to SetCrossbow, which stores the
 * new object and its animator for Shot. NextCrossbow works separately, changing the sprites of
 * three fixed renderers.
 */
#include "game/CrossbowController.h"

#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/PlayerStats.h"

namespace {
int CurrentCrossbow() {
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  return stats ? stats->GetCurCross() : 0;
}
}  // namespace

void CrossbowController::Awake() {
  currCrossbow = CurrentCrossbow();
  engine::Log::Info("Current crossbow " + std::to_string(currCrossbow));
  SetCrossbow(currCrossbow);
}

// Any index wraps into the template list: with 4 templates, 5 gives 1 and -1 gives 3. It does not
// remove an earlier crossbow, so UpdateCrossbow destroys that one before calling here.
void CrossbowController::SetCrossbow(int i) {
  if (CrossBowsTemplates.empty()) return;
  const int n = static_cast<int>(CrossBowsTemplates.size());
  auto made = scene().Instantiate(CrossBowsTemplates[static_cast<size_t>(((i % n) + n) % n)],
                                  engine::Vec2{}, 0, instCrossPoint);
  InstantiateCrossbow = made;
  if (!made) return;
  // The zero local offset puts the crossbow exactly on its parent, instCrossPoint.
  made->transform().localPosition = {};
  animator = made->GetRef<engine::Animator>();
}

void CrossbowController::Shot() {
  if (auto a = animator) a->Play("FireAnim");
}

void CrossbowController::UpdateCrossbow() {
  auto current = InstantiateCrossbow;
  if (!current) return;
  scene().Destroy(current);
  currCrossbow = CurrentCrossbow();
  engine::Log::Info("INstantiate new crossbow" + std::to_string(currCrossbow));
  SetCrossbow(currCrossbow);
}

// The counter moves before it is used, so with 3 looks the first calls show entries 1, 2, then 0.
void CrossbowController::NextCrossbow() {
  d += 1;
  if (Crossbows.empty()) return;
  const CrossbowPart& look = Crossbows[static_cast<size_t>(d) % Crossbows.size()];
  if (auto c = Center) c->sprite = look.center;
  if (auto l = Left) l->sprite = look.left;
  if (auto r = Right) r->sprite = look.right;
}

const engine::OperationTable& CrossbowController::Operations() const {
  using engine::Op;
  static const engine::OperationTable table = engine::OperationTable::Of<CrossbowController>(
      {{"Shot", Op(&CrossbowController::Shot)},
       {"UpdateCrossbow", Op(&CrossbowController::UpdateCrossbow)},
       {"NextCrossbow", Op(&CrossbowController::NextCrossbow)}},
      &Component::Operations());
  return table;
}
