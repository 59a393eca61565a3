/*
 * Takes one arrow from launch to its end. Fire sets it moving, and the first contact tagged "Wall"
 * or "Bullet" leads to Fix or GameOver and clears needCheck, so later contacts are ignored. Fix
 * hands the arrow to the current level, while GameOver and Over freeze it, play an end animation
 * and schedule its destruction.
 */
#include "game/BulletController.h"

#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Log.h"
#include "game/GameController.h"
#include "game/LevelController.h"

void BulletController::OnCreated() {
  Anim = object().GetRef<engine::Animator>();
}

engine::RigidBody2D* BulletController::Body() const {
  return object().GetComponent<engine::RigidBody2D>();
}

void BulletController::Fire(float pow) {
  buletSpeed = pow;
  if (auto* body = Body()) {
    // The body joins the simulation first: an impulse on a body that takes no
    // part in it would be lost.
    body->SetSimulated(true);
    body->AddImpulse(engine::Vec2{0, 1} * buletSpeed);
  }
}

void BulletController::OnCollisionEnter2D(engine::Collider2D& other) {
  if (!needCheck) return;
  const std::string& tag = other.object().tag;
  if (tag == "Bullet") {
    GameOver();
  } else if (tag == "Wall") {
    Fix();
  } else {
    return;
  }
  needCheck = false;
}

// IsFixed is set first, and from then on GameOver returns at once for this arrow. The body turns
// kinematic but stays simulated, unlike in Freeze.
void BulletController::Fix() {
  IsFixed = true;
  if (auto* body = Body()) body->SetBodyType(engine::BodyType::Kinematic);
  GameController* game = SingletonObj<GameController>::Instance();
  if (auto level = game ? game->level : engine::Ref<LevelController>()) {
    level->FixBullet(*this);
  }
}

void BulletController::Freeze() {
  if (auto* body = Body()) {
    body->SetBodyType(engine::BodyType::Kinematic);
    body->SetSimulated(false);
    body->SetVelocity({0, 0});
  }
}

// With wrap, entry 1 of a single animation becomes 1 % 1 = 0 and plays; without it, 1 is out of
// range and nothing plays. Destruction is scheduled in either case, even with no animations.
void BulletController::PlayEndState(size_t entry, bool wrap) {
  if (FailAnimations.empty()) {
    engine::Log::Error("BulletController: no end animations");
  } else if (auto anim = Anim) {
    const size_t index = wrap ? entry % FailAnimations.size() : entry;
    if (index < FailAnimations.size()) anim->Play(FailAnimations[index]);
  }
  scene().Destroy(object().ref(), daleyBeforDestroy);
}

void BulletController::GameOver() {
  if (IsFixed) return;
  if (OverAction) OverAction();
  Freeze();
  PlayEndState(1, true);
}

void BulletController::Over() {
  Freeze();
  PlayEndState(0, false);
}

void BulletController::Play() {
  if (HitAction) HitAction();
}

const engine::OperationTable& BulletController::Operations() const {
  static const engine::OperationTable table = engine::OperationTable::Of<BulletController>(
      {{"Play", engine::Op(&BulletController::Play)}}, &Component::Operations());
  return table;
}
