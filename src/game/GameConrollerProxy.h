#pragma once
// Sits on each level object and forwards the level's own scene events to the
// scene's game flow controller.
#include "common/IGameConroller.h"
#include "engine/core/Component.h"

class GameController;

class GameConrollerProxy : public engine::Component, public IGameConroller {
 public:
  static constexpr const char* kTypeName = "GameConrollerProxy";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<GameController> instance;

  void Start() override;
  void StartGame() override;
  void GameOver() override;
  void GameLevelOver() override;
  void GameLevelOver(float f);
  void ShowArsenalUI(int amount) override;
  void UpdateArsenalUI(int amount) override;

  const engine::OperationTable& Operations() const override;

 private:
  GameController* Target() const;
};
