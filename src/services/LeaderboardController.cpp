#include "services/LeaderboardController.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "services/GPGSManager.h"
#include "services/RunRecorder.h"

namespace {

GPGSManager* Manager() {
  GPGSManager* manager = GPGSManager::instance.get();
  if (!manager) engine::Log::Warning("LeaderboardController: no GPGSManager in the scene");
  return manager;
}

}  // namespace

int LeaderboardController::isFirst() const {
  return engine::Platform::prefs().GetInt(UserFirstAuth, 0);
}

int LeaderboardController::CurRecord() const {
  return engine::Platform::prefs().GetInt(CurRecordPlPref, 0);
}

void LeaderboardController::SetCurRecord(int value) {
  engine::Platform::prefs().SetInt(CurRecordPlPref, value);
}

void LeaderboardController::ShowLeaderboard() {
  GPGSManager* manager = Manager();
  if (!manager) return;
  if (manager->isLogined()) {
    manager->ShowLeaderboardUI();
    return;
  }
  // The answer comes later: the continuation reaches everything afresh.
  manager->SignIn([] {
    // Stored only on success, so a refused sign-in leaves SaveRecord working on the device alone.
    engine::Platform::prefs().SetInt(UserFirstAuth, 1);
    if (GPGSManager* signedIn = GPGSManager::instance.get()) signedIn->ShowLeaderboardUI();
  });
}

void LeaderboardController::SaveRecord(int value) {
  if (value < CurRecord()) return;
  SetCurRecord(value);
  // What the run was: the backend that posts the score sends its recording.
  if (auto recorder = RunRecorder::instance) recorder->KeepFor(value);
  if (isFirst() <= 0) return;  // never signed in: the score stays on the device
  GPGSManager* manager = Manager();
  if (!manager) return;
  if (manager->isLogined()) {
    manager->PostScoreToLeaders(value);
    return;
  }
  manager->SignIn([value] {
    if (GPGSManager* signedIn = GPGSManager::instance.get()) signedIn->PostScoreToLeaders(value);
  });
}
