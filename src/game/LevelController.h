#pragma once
// Runs one level: loads the quiver, lays coins and an obstacle group on the
// target, fires one arrow per tap, fixes arrows that reach the target, and
// ends in completion (the quiver is stuck) or defeat (an arrow hit an arrow).
#include <vector>

#include "common/LevelType.h"
#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {
class Animator;
}
class LevelUIController;
class CrossbowController;
class BulletController;

class LevelController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LevelController";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<::LevelUIController> LevelUIController;
  std::vector<engine::Template> BulletTemplates;
  std::vector<engine::Template> BrokenTemplate;
  std::vector<engine::Template> coinsPref;
  std::vector<engine::Template> obstaclesspref;
  engine::Ref<engine::Object> bulletPos;
  engine::Ref<engine::Object> Center;
  engine::Ref<engine::Animator> CrossbowAnim;
  engine::Ref<CrossbowController> crosControll;
  SceneEvent<> OnHitEvent;
  SceneEvent<> OnMissEvent;
  SceneEvent<> OnShotEvent;
  SceneEvent<> OnLevelEndEvent;
  LevelType type = LevelType::Simple;
  int BulletAmount = 10;
  float timeEnd = 4;
  float timePopUpEnd = 2;
  float UpForce = 2;

  std::vector<engine::Ref<engine::Object>> instantBulets;
  std::vector<engine::Ref<engine::Object>> coinsInst;
  std::vector<engine::Ref<BulletController>> FixedBullets;
  int PushedBullets = 0;
  engine::Ref<BulletController> CurBullet;
  int currArrow = 0;
  int tempCurCrossbow = 0;
  float crossbowSpeed = 0;

  void Update() override;
  void OnDestroy() override;

  void StartLevel(int bulAmount, int coinAmount, int maxObstacless, int anim);
  void StartLevel();
  void Fire();
  void FixBullet(BulletController& bullet);
  void HitTarget();
  void MisTarget();
  void continuelevel();
  void GameOver();
  void EndLevel();
  void PopUpDefeat();
  void InitBullet();
  void AddObstaclesOnTarget(int CountObst);
  void AddCoinOnTarget(int countCoin);

  // The crossbow or the arrow in use changed during the level (in the market,
  // say): the crossbow's look, the waiting arrow and its speed follow at once.
  void UseCrossbowInUse();
  void UseArrowInUse();

  // Fired arrows that have neither stuck nor failed yet.
  int ArrowsInFlight() const;
  // An arrow struck a stuck arrow and no continue has come since.
  bool lost() const { return lost_; }

  const engine::OperationTable& Operations() const override;

 private:
  void PlayTargetState(int state);
  void MakeWaitingArrow();
  float SpeedOf(int crossbow) const;
  void PlayCrossbow(const char* state);
  bool CrossbowClear() const;

  engine::Ref<BulletController> lastShot_;
  bool shotQueued_ = false;  // a tap came before the last arrow cleared the crossbow
  bool lost_ = false;        // until a continue, later failures are the same loss
};
