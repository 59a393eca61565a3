/*
 * Carries a run from one level to the next by timed calls. StartGame clears the old level, builds
 * the one that curStageIndex and curLevelIndex point at, and starts it; a win moves that position
 * and invokes StartGame again after a delay, while a loss schedules the second chance. IsPlaing
 * decides whether Update passes a tap to the level. The names given to Invoke are also keys of the
 * table in Operations, and those that belong to a run are listed in CancelRunCalls, so a new
 * delayed step touches all three places.
 */
#include "game/GameController.h"

#include <iterator>
#include <utility>

#include "common/RunStages.h"
#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/BackKeyTarget.h"
#include "game/LevelController.h"
#include "progress/PlayerStats.h"
#include "progress/PopUpShopRandom.h"
#include "progress/ShopController.h"
#include "services/AdController.h"
#include "services/ServerDataLoader.h"
#include "ui/UIController.h"
#include "ui/UIControllerHelper.h"

namespace {
// A stage record for lists the scene left empty: a boss right away.
const LevelPreference kNoPreference{};
}  // namespace

void GameController::Awake() {
  scene().time().targetFrameRate = 100;
}

// The index wraps, so a finished run (index 6 of 6 records) reads record 0 instead of running past
// the end. The empty test comes first because the modulo would otherwise divide by zero.
const LevelPreference& GameController::CurrentPreference() const {
  if (levelPreferences.empty()) return kNoPreference;
  return levelPreferences[curStageIndex % levelPreferences.size()];
}

bool GameController::LevelLost() const {
  auto current = level;
  return current && current->lost();
}

// With SimpleLevelCount 4, positions 0 to 3 are ordinary and 4 is the boss; with 0 the boss comes
// at position 0.
bool GameController::AtBossPosition() const {
  return curLevelIndex > CurrentPreference().SimpleLevelCount - 1;
}

// The stage index is not capped here: after the last boss it equals StageCount(), which StartGame
// takes as the end of the run.
bool GameController::MoveToNextPosition() {
  if (!AtBossPosition()) {
    curLevelIndex += 1;
    return false;
  }
  curStageIndex += 1;
  needGenearteSequence = true;
  curLevelIndex = 0;
  return true;
}

void GameController::Update() {
  // Written anew each frame, so a pause or slow motion has to change `time`; a timeScale set
  // elsewhere lasts only until the next Update.
  scene().time().timeScale = time;
  if (nextLevelWaits_ && !StagePopupsUp()) {
    // Cleared before the call, since StartGame sets it again if it has to wait once more.
    nextLevelWaits_ = false;
    StartGame();
  }
  auto& input = scene().input();
  if (IsPlaing && input.TapThisFrame()) {
    if (auto current = level) current->Fire();
  }
  // What is open over the market takes the back key first.
  auto ui = UIController::instance;
  // TakeBackKey stands last so that it is asked only on a back press in the market; when it
  // reports the key taken, the market stays open.
  if (ui && ui->IsCurrentScreen(ScreenBase::ScreenType::MARKET) && input.BackKeyDown() &&
      !engine::BackKeyTarget::TakeBackKey(scene())) {
    if (auto helper = uiHelper) helper->BackFromMarket();
    OnBtnBackClick.Invoke();
  }
}

void GameController::StNewGame() {
  if (runPressed_) return;
  runPressed_ = true;
  needCheckSave = false;
  playFromStart = true;
  StartGame();
}

void GameController::StContinueGame() {
  if (runPressed_) return;
  runPressed_ = true;
  needCheckSave = true;
  // RestartLevel reads this to arm the saved stage again for the next run.
  playFromStart = false;
  StartGame();
}

void GameController::ApplyPlayBanner() {
  AdController* ads = AdController::Instance.get();
  if (!ads) {
    static bool told = false;
    if (!told) engine::Log::Warning("GameController: no advertising controller; no banner");
    told = true;
    return;
  }
  if (ServerDataLoader::GameAdBanner()) {
    ads->RequestBanner();
  } else {
    ads->DestroyBanner();
  }
}

// The boss-defeated popup and the save offer after it hold the next level back.
bool GameController::StagePopupsUp() const {
  // A popup that is scheduled but not yet open counts too; otherwise the next level could replace
  // this one in the gap before it shows.
  if (auto current = level; current && current->IsInvoking("PopUpDefeat")) return true;
  auto ui = UIController::instance;
  return ui && (ui->IsPopupOpen(PopupBase::PopupType::BOSSDEFEATED) ||
                ui->IsPopupOpen(PopupBase::PopupType::SAVELEVEL));
}

void GameController::StartGame() {
  if (StagePopupsUp()) {
    nextLevelWaits_ = true;
    return;
  }
  // Only the first StartGame after a RestartLevel raises the event; later levels of the same run
  // find runOpen_ already true.
  if (!std::exchange(runOpen_, true)) OnRunStart.Invoke();
  ApplyPlayBanner();
  // Returns before the destroy below, so the last level stays in place behind the end popup.
  if (curStageIndex >= StageCount()) {
    if (auto helper = uiHelper) helper->ShowEndGamePopUp();
    return;
  }
  if (auto old = level) scene().Destroy(old->object().ref());
  // Has to precede the sequence and the boss test, because it may change the stage and position
  // that both read.
  ResumeSavedStage();
  if (needGenearteSequence) MakeStageSequence();
  LevelNumbers numbers;
  const auto made = AtBossPosition() ? BuildBossLevel(numbers) : BuildOrdinaryLevel(numbers);
  StartBuiltLevel(made, numbers);
  OnGameStart.Invoke();
  ShowGamePlayLater();
  ScheduleCrossbowOffer();
}

// A run begun with Continue starts at the saved stage, with the counters that
// a complete play of the stages before it yields.
void GameController::ResumeSavedStage() {
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  if (!stats || !stats->SaveLevel || !needCheckSave) return;
  // Used up here, so that the following levels of the run do not jump back to the saved stage.
  needCheckSave = false;
  const int s = stats->GetCurStateSaveLevel();
  curStageIndex = s;
  curLevelIndex = 0;
  struct Resume {
    int stage, levels, points;
  };
  // Saved stage 2, for example, resumes with countLevel 13 and 143 points; a stage without a row
  // leaves both counters alone. The assert below demands one row per savable stage.
  static constexpr Resume kResumes[] = {{3, 21, 249}, {2, 13, 143}, {1, 6, 60}};
  static_assert(std::size(kResumes) == kLastSavableStage);
  for (const Resume& r : kResumes) {
    if (r.stage != s) continue;
    countLevel = r.levels;
    stats->CurPoints = r.points;
  }
}

void GameController::MakeStageSequence() {
  sequence.clear();
  const LevelPreference& stage = CurrentPreference();
  sequence = Generator(stage.TargetTypes, stage.SpecialLevelCount);
  needGenearteSequence = false;
}

// Taps fire from 2 s on.
engine::Ref<engine::Object> GameController::BuildBossLevel(LevelNumbers& numbers) {
  isBossLevel = true;
  engine::Ref<engine::Object> made;
  if (!BossLevels.empty()) {
    // Boss templates repeat when there are fewer than stages: with 4 templates, stage 5 takes
    // number 1. An empty list leaves `made` null, which StartBuiltLevel handles.
    made = scene().Instantiate(BossLevels[static_cast<size_t>(curStageIndex) % BossLevels.size()]);
  }
  auto helper = uiHelper;
  if (helper) helper->InitBoss();
  numbers.arrows = CurrentPreference().ArrowInBossleLevel;
  // IsPlaing is not raised here as it is for an ordinary level; this delayed call does it, and
  // Playing refuses if the level is lost by then.
  Invoke("Play", 2);
  if (helper) helper->HideDots();
  return made;
}

engine::Ref<engine::Object> GameController::BuildOrdinaryLevel(LevelNumbers& numbers) {
  isBossLevel = false;
  if (auto helper = uiHelper) {
    helper->UpdateStageUI(curStageIndex);
    helper->ShowDots();
  }
  const size_t i = static_cast<size_t>(curLevelIndex);
  auto at = [i](const std::vector<int>& values) { return i < values.size() ? values[i] : 0; };
  // The sequence holds indexes into Levels; a position past its end falls back to template 0.
  const int pick = i < sequence.size() ? sequence[i] : 0;
  engine::Ref<engine::Object> made;
  if (pick >= 0 && static_cast<size_t>(pick) < Levels.size()) {
    made = scene().Instantiate(Levels[static_cast<size_t>(pick)]);
  } else {
    engine::Log::Error("StartGame: no level template " + std::to_string(pick));
  }
  const LevelPreference& p = CurrentPreference();
  // With the default reduction of 3, a listed 10 becomes 7; the coins lose the same amount.
  numbers.arrows = at(p.ArrowInSimpleLevel) - minusArrowsinEachLevel;
  numbers.coins = at(p.CoinInSimpleLevel) - minusArrowsinEachLevel;
  numbers.pattern = at(p.TargetAnim);
  numbers.obstacles = at(p.ObstaclessInSimpleLevel);
  IsPlaing = true;
  return made;
}

void GameController::StartBuiltLevel(const engine::Ref<engine::Object>& made,
                                     const LevelNumbers& numbers) {
  // Without a LevelController `level` becomes null, which is why its users in this class test it
  // first.
  level = made ? made->GetRef<LevelController>() : engine::Ref<LevelController>();
  if (auto current = level) {
    current->StartLevel(numbers.arrows, numbers.coins, numbers.obstacles, numbers.pattern);
  } else {
    engine::Log::Error("StartGame: the level template has no LevelController");
  }
}

// Should the player choose another screen first, this level holds still,
// and Play or Continue starts the run again.
void GameController::ShowGamePlayLater() {
  auto ui = UIController::instance;
  if (!ui) return;
  // The callback holds a Ref and tests it, as the controller may be gone when it runs. It cancels
  // Play because a boss's delayed call would otherwise turn taps back on.
  ui->ShowScreenLater(*this, "ShowGamePlay", 0.2f, [self = ref<GameController>()] {
    if (auto game = self) {
      game->CancelInvoke("Play");
      game->Playing(false);
      game->runPressed_ = false;
    }
  });
}

void GameController::ScheduleCrossbowOffer() {
  // invokeStarted keeps a single offer pending. RestartLevel resets neither it nor CountLose, so
  // losses add up across runs.
  if (CountLose < LoseToShowAdd || invokeStarted) return;
  invokeStarted = true;
  Invoke("ShowAddCrossbow", TimeToShowAdd);
}

void GameController::StartNewLevel() {
  engine::Log::Info("StartNewLevel()");
  IsPlaing = false;
  // The position moves now but the level is built only after the delay, so for that time the
  // indexes already name the next level.
  MoveToNextPosition();
  Invoke("StartGame", timeToStartNewLwl);
}

void GameController::StartNewLevelNow() {
  if (!IsInvoking("StartNewLevel")) return;
  // Without the cancel the pending call would run as well and move the position a second time.
  CancelInvoke("StartNewLevel");
  StartNewLevel();
}

void GameController::GameLevelOver(float invokeTime) {
  countLevel += 1;
  // Two waits add up: invokeTime until StartNewLevel, then timeToStartNewLwl until StartGame. Taps
  // still reach the level during the first.
  Invoke("StartNewLevel", invokeTime);
}

void GameController::GameLevelOver() {
  engine::Log::Info("GameLevelOver()");
  IsPlaing = false;
  countLevel += 1;
  // Listeners get the index of the stage to come: beating the boss of stage 0 passes 1.
  if (MoveToNextPosition()) OnGameStageDone.Invoke(curStageIndex);
  Invoke("StartGame", timeToStartNewLwl);
}

void GameController::GameOver() {
  engine::Log::Info("GameOver()");
  IsPlaing = false;
  CountLose += 1;
  OnGameOver.Invoke(curStageIndex);
  auto current = level;
  const bool boss = current && current->type == LevelType::Boss;
  Invoke("DalayedOver", boss ? dalayeSecondChanceBoss : dalayeSecondChance);
}

void GameController::DalayedOver() {
  // countLevel counts levels won, so after 6 wins the level just lost is number 7.
  if (auto helper = uiHelper) helper->showSecond(countLevel + 1);
}

void GameController::Continue() {
  // Set directly, since Playing(true) refuses while the level still reports itself lost.
  IsPlaing = true;
  if (auto current = level) current->continuelevel();
}

void GameController::ContinueAfterAd() {
  if (isCoinAd_) {
    OnGetCoinsSuccess.Invoke();
    // Reset after the event, so listeners can still read isCoinAd(); the next ad counts as a
    // continue unless it is marked again.
    isCoinAd_ = false;
  } else {
    OnContinueGameSuccess.Invoke();
  }
}

void GameController::RestartLevel() {
  if (std::exchange(runOpen_, false)) OnRunOver.Invoke();
  if (!seveLev) {
    curStageIndex = 0;
    curLevelIndex = 0;
    needGenearteSequence = true;
    for (auto& p : levelPreferences) p.SpLevelShowdCount = 0;
  }
  if (!playFromStart) needCheckSave = true;
  if (PlayerStats* stats = SingletonObj<PlayerStats>::Instance()) stats->CurPoints = 0;
  // A StartGame left pending would open a new run by itself. The nextLevelWaits_ flag below is
  // cleared for the same reason, as Update would act on it.
  CancelRunCalls();
  if (auto old = level) scene().Destroy(old->object().ref());
  countLevel = 0;
  nextLevelWaits_ = false;
  runPressed_ = false;
}

void GameController::CancelRunCalls() {
  for (const char* call : {"DalayedOver", "StartNewLevel", "StartGame", "ShowGamePlay", "Play"}) {
    CancelInvoke(call);
  }
  if (auto current = level) current->CancelInvoke("PopUpDefeat");
}

void GameController::ShowAddCrossbow() {
  if (!IsPlaing) {
    // Play is off, for instance between levels or after a loss, so the offer tries again every 10
    // seconds until it is on.
    Invoke("ShowAddCrossbow", 10);
    return;
  }
  engine::Log::Info("ShowAddCrossbow()");
  if (auto popup = PopUpRand) {
    popup->ShowPopUp();
  } else {
    engine::Log::Warning("ShowAddCrossbow(): the scene has no random crossbow offer");
  }
  if (ShopController* shop = SingletonObj<ShopController>::Instance()) shop->inGame = true;
  CountLose = 0;
  IsPlaing = false;
  invokeStarted = false;
}

void GameController::ShowGamePlay() {
  if (auto ui = UIController::instance) ui->ShowScreen(ScreenBase::ScreenType::GAME_PLAY);
}

void GameController::ClosePopupCrossbow() {
  ShopController* shop = SingletonObj<ShopController>::Instance();
  // inGame is set when the offer comes up during play; closing the shop at other times must not
  // turn taps on.
  if (shop && shop->inGame) {
    Playing(true);
    shop->inGame = false;
  }
}

void GameController::ResetPrefs() {
  engine::Platform::prefs().DeleteAll();
}

// Works on a copy and leaves slots other than 1 as they are. With {1, 1, 1} and a budget of 2,
// draws of 5 and 5 give {5, 6, 0}: the second 5 is already present and is raised by one. A raised
// 8 gives 9, so Levels needs an entry at index 9.
std::vector<int> GameController::Generator(const std::vector<int>& mass, int CountVariants) {
  needGenearteSequence = false;
  std::vector<int> result = mass;
  static constexpr int kPool[] = {1, 2, 3, 4, 5, 6, 7, 8};
  auto& random = scene().random();
  for (int& slot : result) {
    if (slot != 1) continue;
    if (CountVariants >= 1) {
      int v = kPool[random.Range(0, 8)];
      // The slot itself still holds 1, so a drawn 1 always becomes 2.
      if (std::find(result.begin(), result.end(), v) != result.end() && v != 0) v += 1;
      slot = v;
      if (slot != 0) CountVariants -= 1;
    } else {
      slot = 0;
    }
  }
  return result;
}

const engine::OperationTable& GameController::Operations() const {
  using engine::Op;
  static const engine::OperationTable table = engine::OperationTable::Of<GameController>(
      {{"StNewGame", Op(&GameController::StNewGame)},
       {"StContinueGame", Op(&GameController::StContinueGame)},
       {"StartGame", Op<GameController>(&GameController::StartGame)},
       {"GameOver", Op<GameController>(&GameController::GameOver)},
       {"StartNewLevel", Op(&GameController::StartNewLevel)},
       {"DalayedOver", Op(&GameController::DalayedOver)},
       {"Continue", Op(&GameController::Continue)},
       {"ContinueAfterAd", Op(&GameController::ContinueAfterAd)},
       {"RestartLevel", Op(&GameController::RestartLevel)},
       {"ShowAddCrossbow", Op(&GameController::ShowAddCrossbow)},
       {"ShowGamePlay", Op(&GameController::ShowGamePlay)},
       {"ClosePopupCrossbow", Op(&GameController::ClosePopupCrossbow)},
       {"Play", Op(&GameController::Play)},
       {"ResetPrefs", Op(&GameController::ResetPrefs)}},
      &Component::Operations());
  return table;
}
