#pragma once
// An arrow: waits at the crossbow, flies up under one launch impulse, and on
// its first contact with the target ("Wall") sticks, or with another arrow
// ("Bullet") fails.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class RigidBody2D;
}  // namespace engine

class BulletController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "BulletController";
  std::string_view TypeName() const override { return kTypeName; }

  bool IsFixed = false;
  std::vector<std::string> FailAnimations;
  float buletSpeed = 50;
  float daleyBeforDestroy = 2;
  std::function<void()> HitAction;
  std::function<void()> OverAction;
  engine::Ref<engine::Animator> Anim;
  bool needCheck = true;

  void Awake() override { OnCreated(); }
  void OnCollisionEnter2D(engine::Collider2D& other) override;

  void Fire(float pow);
  void Fix();
  virtual void GameOver();
  virtual void Over();
  void Play();

  const engine::OperationTable& Operations() const override;

 protected:
  // Runs when the arrow object is created.
  virtual void OnCreated();
  void Freeze();
  void PlayEndState(size_t entry, bool wrap);
  engine::RigidBody2D* Body() const;
};
