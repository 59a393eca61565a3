#include "progress/PlayerStats.h"

#include "common/SingletonObj.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "game/GameController.h"

namespace {
engine::Preferences& Store() {
  return engine::Platform::prefs();
}
}  // namespace

void PlayerStats::InitStats() {
  auto& store = Store();
  auto load = [&](const std::string& key, int first, int& copy) {
    if (store.HasKey(key)) {
      copy = store.GetInt(key);
    } else {
      copy = first;
      store.SetInt(key, first);
    }
  };
  load(PlayerPref_Coins, 0, Coins);
  load(PlayerPref_CurrentArrow, 6, CurArrow);
  load(PlayerPref_CurrentCross, 0, CurCross);
  if (store.HasKey(PlayerPref_SaveLevel)) {
    SaveLevel = GetCurStateSaveLevel() != 0;
  } else {
    store.SetInt(PlayerPref_SaveLevel, 0);
    SaveLevel = false;
  }
  store.Save();
}

void PlayerStats::StoreCoins() {
  Store().SetInt(PlayerPref_Coins, Coins);
  Store().Save();
  CoinEvent.Invoke();
}

void PlayerStats::AddCoin(int amount) {
  Coins += amount;
  StoreCoins();
}

void PlayerStats::TakeAwayCoins(float amount) {
  Coins -= static_cast<int>(amount);  // truncated toward zero
  StoreCoins();
}

void PlayerStats::SetCurArrow(int numArr) {
  CurArrow = numArr;
  Store().SetInt(PlayerPref_CurrentArrow, numArr);
  Store().Save();
  ChangeArrowEvent.Invoke();
}

void PlayerStats::SetCurCross(int numCross) {
  CurCross = numCross;
  Store().SetInt(PlayerPref_CurrentCross, numCross);
  Store().Save();
  ChangeCrossbowEvent.Invoke();
}

int PlayerStats::GetCurCoinsAmount() const {
  return Store().GetInt(PlayerPref_Coins);
}
int PlayerStats::GetCurArrow() const {
  return Store().GetInt(PlayerPref_CurrentArrow);
}
int PlayerStats::GetCurCross() const {
  return Store().GetInt(PlayerPref_CurrentCross);
}

int PlayerStats::GetCurStateSaveLevel() const {
  const int saved = Store().GetInt(PlayerPref_SaveLevel);
  engine::Log::Info(std::to_string(saved) + " SaveLevel");
  return saved;
}

void PlayerStats::Savelvl() {
  GameController* game = SingletonObj<GameController>::Instance();
  Store().SetInt(PlayerPref_SaveLevel, game ? game->curStageIndex : 0);
  SaveLevel = true;
  Store().Save();
  BuySavesEvent.Invoke();
}

const engine::OperationTable& PlayerStats::Operations() const {
  static const engine::OperationTable table = engine::OperationTable::Of<PlayerStats>(
      {{"Savelvl", engine::Op(&PlayerStats::Savelvl)}}, &Component::Operations());
  return table;
}
