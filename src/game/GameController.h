#pragma once
// Drives a run: six stages of generated ordinary levels, each ending in a boss;
// builds and destroys the level objects, decides whether taps fire, and what
// follows a win, a loss, a continue or a restart.
#include <vector>

#include "common/IGameConroller.h"
#include "common/LevelPreference.h"
#include "common/LevelType.h"
#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class LevelController;
class UIControllerHelper;
class PopUpShopRandom;

class GameController : public engine::Component, public IGameConroller {
 public:
  static constexpr const char* kTypeName = "GameController";
  std::string_view TypeName() const override { return kTypeName; }

  int minusArrowsinEachLevel = 3;
  std::vector<LevelPreference> levelPreferences;
  // The run's stages, as stages.json has them: numbered 0 to StageCount() - 1;
  // a stage index of StageCount() means the run is complete. Only the last
  // stage's boss leads to the end of the game instead of the boss-defeated popup.
  int StageCount() const { return static_cast<int>(levelPreferences.size()); }
  std::vector<engine::Template> Levels;
  std::vector<engine::Template> BossLevels;
  engine::Ref<UIControllerHelper> uiHelper;
  engine::Ref<PopUpShopRandom> PopUpRand;
  SceneEvent<> OnGameStart;
  SceneEvent<int> OnGameOver;
  SceneEvent<int> OnGameStageDone;
  SceneEvent<> OnBtnBackClick;
  SceneEvent<> OnContinueGameSuccess;
  SceneEvent<> OnGetCoinsSuccess;
  // A run begins at the StartGame after the game's start or a RestartLevel,
  // before it draws anything at random; it is over at the next RestartLevel.
  SceneEvent<> OnRunStart;
  SceneEvent<> OnRunOver;

  bool isCoinAd() const { return isCoinAd_; }
  void SetIsCoinAd(bool value) { isCoinAd_ = value; }

  engine::Ref<LevelController> level;
  int curStageIndex = 0;
  int curLevelIndex = 0;
  int countLevel = 0;
  bool isBossLevel = false;
  bool IsPlaing = false;
  float time = 1;
  float timeToStartNewLwl = 1;
  float dalayeSecondChance = 1.5f;
  float dalayeSecondChanceBoss = 3;
  bool playFromStart = true;
  bool seveLev = false;
  std::vector<int> sequence;
  int CountLose = 0;
  int LoseToShowAdd = 12;
  float TimeToShowAdd = 30;
  bool needCheckSave = false;
  bool needGenearteSequence = true;
  bool invokeStarted = false;

  void Awake() override;
  void Update() override;

  // A press of Play or Continue starts one run, until the run is left.
  void StNewGame();
  void StContinueGame();
  void StartGame() override;
  void GameOver() override;
  void GameLevelOver() override;
  void GameLevelOver(float invokeTime);
  void ShowArsenalUI(int) override {}
  void UpdateArsenalUI(int) override {}
  void StartNewLevel();
  // Runs a pending StartNewLevel at once: the player closed the boss-defeated
  // popup before the run moved on to the next stage.
  void StartNewLevelNow();
  void DalayedOver();
  void Continue();
  void ContinueAfterAd();
  // Leaves the run: its pending calls are cancelled, and nothing starts.
  void RestartLevel();
  void ShowAddCrossbow();
  void ShowGamePlay();
  void ClosePopupCrossbow();
  // A lost level plays again only through Continue: a resume of the pause
  // or the close of the crossbow offer before its second chance gives no play.
  void Play() { Playing(true); }
  void Playing(bool state) { IsPlaing = state && !LevelLost(); }
  void needreset(bool toggleOn) { seveLev = toggleOn; }
  void ResetPrefs();

  // The level sequence of a stage: slots marked 1 become special levels
  // (values 2 to 9) while the budget lasts, then plain levels (0).
  std::vector<int> Generator(const std::vector<int>& mass, int CountVariants);

  // The position after the stage's ordinary levels: its boss.
  bool AtBossPosition() const;

  const engine::OperationTable& Operations() const override;

 private:
  // What a level is started with (LevelController::StartLevel).
  struct LevelNumbers {
    int arrows = 0, coins = 0, obstacles = 0, pattern = 0;
  };

  const LevelPreference& CurrentPreference() const;
  bool LevelLost() const;
  // The next level of the stage, or the first of the next stage after its
  // boss; true in that case.
  bool MoveToNextPosition();

  // The steps of StartGame, in order.
  bool StagePopupsUp() const;
  void ApplyPlayBanner();
  void ResumeSavedStage();
  void MakeStageSequence();
  engine::Ref<engine::Object> BuildBossLevel(LevelNumbers& numbers);
  engine::Ref<engine::Object> BuildOrdinaryLevel(LevelNumbers& numbers);
  void StartBuiltLevel(const engine::Ref<engine::Object>& made, const LevelNumbers& numbers);
  void ShowGamePlayLater();
  void ScheduleCrossbowOffer();
  // What a run still has coming when the player leaves it: its second
  // chance, its next level and stage, its screen and the boss's first shots.
  void CancelRunCalls();

  bool isCoinAd_ = false;
  bool nextLevelWaits_ = false;  // StartGame came while a stage popup was up
  bool runPressed_ = false;      // Play or Continue started the run under way
  bool runOpen_ = false;
};
