#pragma once
// A generic shooter: each tap while active fires a copy of its shot template.
#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class PlayerController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PlayerController";
  std::string_view TypeName() const override { return kTypeName; }

  SceneEvent<> OnFire;
  SceneEvent<> OnInit;
  SceneEvent<> OnKilled;
  engine::Template BulletTemplate;
  engine::Template BangXTemplate;
  bool IsActive = true;
  engine::Ref<engine::Object> BulletsConteiner;

  void Update() override;
  void InitPlayer();
  void Fire();
  void Kill();

  const engine::OperationTable& Operations() const override;
};
