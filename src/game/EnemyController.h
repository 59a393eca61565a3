#pragma once
// A damageable enemy whose life bar is the horizontal scale of a transform.
#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class EnemyController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "EnemyController";
  std::string_view TypeName() const override { return kTypeName; }

  float life = 1;
  engine::Ref<engine::Object> lifeProgressBar;
  engine::Template BangXTemplate;
  SceneEvent<> OnKilled;
  SceneEvent<> OnInit;

  void Init();
  void Damaged(float Demage);
  void UpdateView();
  void Kill();

  const engine::OperationTable& Operations() const override;
};
