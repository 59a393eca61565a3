#include "app/GameScene.h"

#include "common/SingletonObj.h"
#include "engine/ui/UIDriver.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "progress/PlayerStats.h"
#include "scene/MainScene.h"
#include "services/AdController.h"
#include "services/RunRecorder.h"
#include "ui/SoundController.h"
#include "ui/UIController.h"
#include "ui/UIControllerHelper.h"
#include "ui/UIManagerLang.h"

namespace app {

namespace {

// The switch has no default, so a compiler can warn when a screen type is added without a name;
// UNKNOWN is left for values outside the enum.
const char* ScreenName(ScreenBase::ScreenType type) {
  switch (type) {
    case ScreenBase::ScreenType::MAIN_MENU:
      return "MAIN_MENU";
    case ScreenBase::ScreenType::GAME_PLAY:
      return "GAME_PLAY";
    case ScreenBase::ScreenType::GAME_OVER:
      return "GAME_OVER";
    case ScreenBase::ScreenType::SETTINGS:
      return "SETTINGS";
    case ScreenBase::ScreenType::MARKET:
      return "MARKET";
  }
  return "UNKNOWN";
}

// A popup is open when its object is active in the hierarchy. The result keeps the order of
// allPopups, which is also the order in which the autoplayer tries them.
std::vector<PopupBase::PopupType> OpenPopups() {
  std::vector<PopupBase::PopupType> open;
  if (auto ui = UIController::instance) {
    for (const auto& popup : ui->allPopups) {
      if (popup && popup->object().activeInHierarchy()) open.push_back(popup->popupType);
    }
  }
  return open;
}

// The buttons a player would press to get a popup out of the way of the run,
// in the order they are tried.
std::vector<const char*> WayOn(PopupBase::PopupType type) {
  switch (type) {
    case PopupBase::PopupType::PAUSE:
      return {"ResumeButton"};
    case PopupBase::PopupType::SECONDCHANCE:
      return {"NoThanksButton", "RestartButton"};
    case PopupBase::PopupType::BOSSDEFEATED:
      return {"BossDefeatedContinueButton"};
    case PopupBase::PopupType::SAVELEVEL:
      return {"SaveLevelButton"};
    default:
      return {};  // the boss popup closes itself; the run ends at ENDGAME
  }
}

}  // namespace

// Walks the scene for its buttons only when objects came, went or moved.
const std::vector<engine::Ref<engine::Button>>& GameScene::Buttons(engine::Scene& scene) {
  const std::pair<uint64_t, uint64_t> now{scene.hierarchyVersion(), scene.createdCount()};
  if (now != buttonsFoundAt_) {
    buttonsFoundAt_ = now;
    buttons_.clear();
    for (const auto& object : scene.objects()) {
      if (auto button = object->GetRef<engine::Button>()) buttons_.push_back(button);
    }
  }
  return buttons_;
}

// Presses the first of `names` that a player could press now (the first
// such button of that name, as the driver's `press` finds it); the click
// comes in the frame's input, as a finger's does.
bool GameScene::PressFirst(engine::Scene& scene, const std::vector<const char*>& names) {
  const auto& buttons = Buttons(scene);
  for (const char* name : names) {
    for (const auto& button : buttons) {
      engine::Button* b = button.get();
      if (!b || b->object().destroyed() || b->object().name != name) continue;
      if (!b->isActiveAndEnabled() || !b->IsInteractable()) continue;
      scene.AtNextInput([button] {
        if (auto pressed = button) pressed->Click();
      });
      return true;
    }
  }
  return false;
}

void GameScene::Build(engine::Scene& scene) {
  scene::BuildMainScene(scene, ads_);
}

// Each answer has the same keys. Where a controller is missing the value is "NONE", 0 or false, so
// a script can read the state at any point.
nlohmann::json GameScene::State(engine::Scene&) {
  nlohmann::json state;
  auto ui = UIController::instance;
  state["screen"] = ui && ui->curScreen ? ScreenName(ui->curScreen->screenType) : "NONE";
  nlohmann::json popups = nlohmann::json::array();
  for (auto type : OpenPopups()) popups.push_back(PopupTypeName(type));
  state["popups"] = popups;
  GameController* game = SingletonObj<GameController>::Instance();
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  // The level is reached through the game controller; without one the reference is empty, and
  // quiver and stuck read 0.
  auto level = game ? game->level : engine::Ref<LevelController>();
  state["stage"] = game ? game->curStageIndex : 0;
  state["level"] = game ? game->curLevelIndex : 0;
  state["countLevel"] = game ? game->countLevel : 0;
  state["points"] = stats ? stats->CurPoints : 0;
  state["coins"] = stats ? stats->GetCurCoinsAmount() : 0;
  state["playing"] = game && game->IsPlaing;
  state["boss"] = game && game->isBossLevel;
  state["quiver"] = level ? level->BulletAmount : 0;
  state["stuck"] = level ? level->PushedBullets : 0;
  UIManagerLang* lang = SingletonObj<UIManagerLang>::Instance();
  state["language"] = lang ? lang->GetCurLang() : 0;
  SoundController* sound = SingletonObj<SoundController>::Instance();
  state["sound"] = sound && sound->EnableSound;
  state["banner"] = AdController::Instance && AdController::Instance->IsBannerOpened();
  return state;
}

bool GameScene::AutoplayTapsNow(engine::Scene& scene) {
  // One press at a time: a popup takes a moment to ease out after its button.
  const double now = scene.time().unscaledTime;
  // A press at 10.0 holds back everything until 10.6, shots included. As lastPress_ starts at -1,
  // a first call at time 0 is not held back: 0 - (-1) is more than 0.6.
  if (now - lastPress_ < kPressPause) return false;
  auto press = [&](const std::vector<const char*>& names) {
    if (!PressFirst(scene, names)) return false;
    // The pause starts only after a real press; a search that finds no button costs no waiting.
    lastPress_ = now;
    return true;
  };
  // Full-screen advertisements, the privacy consent and the rate prompt
  // cover everything: answer them as a player in a hurry would.
  if (press({"AdCloseButton", "AcceptPrivacyButton", "RateLaterButton"})) return false;
  const auto open = OpenPopups();
  if (!open.empty()) {
    auto ui = UIController::instance;
    // The current popup is tried first. If it is closed or offers no button that can be pressed,
    // the open ones are tried in turn until one press succeeds.
    const bool currentOpen = ui && ui->curPopup && ui->curPopup->object().activeInHierarchy();
    if (!(currentOpen && press(WayOn(ui->curPopup->popupType)))) {
      for (auto type : open) {
        if (press(WayOn(type))) break;
      }
    }
    // An open popup means no shot in this frame, pressed or not: true would make the session tap
    // the play field while the popup is still there.
    return false;
  }
  GameController* game = SingletonObj<GameController>::Instance();
  return game && player_.ShotIsSafe(*game);
}

void GameScene::OnFocusLost(engine::Scene&) {
  if (auto recorder = RunRecorder::instance) recorder->NoteAway();
  GameController* game = SingletonObj<GameController>::Instance();
  auto ui = UIController::instance;
  if (!game || !game->IsPlaing || !ui || !ui->IsCurrentScreen(ScreenBase::ScreenType::GAME_PLAY)) {
    return;
  }
  if (auto helper = game->uiHelper) helper->showEnd();
  game->Playing(false);
}

}  // namespace app
