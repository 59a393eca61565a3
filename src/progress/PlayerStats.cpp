/*
 * Holds the player's balance, items in use and save flag both as members and as keys in the
 * preferences store. InitStats, run from Awake, checks what is stored and fills the members from
 * it. Later changes update member and key, save the store and only then raise their event, so a
 * listener finds the new value in either place. The getters read the store rather than the
 * members.
 */
#include "progress/PlayerStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/SingletonObj.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "game/GameController.h"
#include "progress/ShopController.h"

namespace {
engine::Preferences& Store() {
  return engine::Platform::prefs();
}
}  // namespace

void PlayerStats::InitStats() {
  auto& store = Store();
  // Awake comes after the scene is built, so the catalogue is in the shop.
  const ShopController* shop = scene().FindObjectOfType<ShopController>().get();
  // Gives the highest index of a catalogue: 5 items give 4. With no shop or an empty catalogue
  // there is nothing to measure against, so the largest int lets every stored number from 0 up
  // pass instead of resetting the player's choice.
  auto lastOf = [shop](std::vector<PurchaseElement> ShopController::*catalogue) {
    if (!shop || (shop->*catalogue).empty()) return std::numeric_limits<int>::max();
    return static_cast<int>((shop->*catalogue).size()) - 1;
  };
  // A stored value outside 0..highest becomes `mended`; a missing one `first`.
  auto load = [&](const std::string& key, int first, int highest, int mended, int& copy) {
    if (store.HasKey(key)) {
      copy = store.GetIntWithin(key, 0, highest, mended);
    } else {
      copy = first;
      store.SetInt(key, first);
    }
  };
  // Numbers beyond the top are brought down to it.
  auto nearest = [&](const std::string& key, int highest) {
    // Worked out from the raw stored number before load runs: 150'000'000 coins give 99'999'999
    // and -5 gives 0. A number within range gives 0 as well, but then the replacement is not
    // needed.
    return store.GetInt(key) > highest ? highest : 0;
  };
  // Only an item the player owns can be in use; another hand may have stored a locked one.
  auto owned = [&](const std::string& key, std::vector<PurchaseElement> ShopController::*catalogue,
                   int starting, int& copy) {
    // The starting item is accepted without asking for its unlock state. An index past the end has
    // no entry to ask, which happens when the catalogue is empty and load had no upper limit.
    if (!shop || copy == starting || static_cast<size_t>(copy) >= (shop->*catalogue).size()) return;
    if ((shop->*catalogue)[static_cast<size_t>(copy)].Unlocked()) return;
    engine::Log::Warning("PlayerStats: \"" + key + "\" holds " + std::to_string(copy) +
                         ", an item the player has not unlocked; it becomes " +
                         std::to_string(starting));
    copy = starting;
    store.SetInt(key, starting);
  };
  load(PlayerPref_Coins, 0, kMaxCoins, nearest(PlayerPref_Coins, kMaxCoins), Coins);
  load(PlayerPref_CurrentArrow, kStartingArrow, lastOf(&ShopController::Arrows), kStartingArrow,
       CurArrow);
  // Has to follow load, because it judges the number that load put into CurArrow.
  owned(PlayerPref_CurrentArrow, &ShopController::Arrows, kStartingArrow, CurArrow);
  load(PlayerPref_CurrentCross, kStartingCrossbow, lastOf(&ShopController::CrossBows),
       kStartingCrossbow, CurCross);
  owned(PlayerPref_CurrentCross, &ShopController::CrossBows, kStartingCrossbow, CurCross);
  if (store.HasKey(PlayerPref_SaveLevel)) {
    store.GetIntWithin(PlayerPref_SaveLevel, 0, kLastSavedStage,
                       nearest(PlayerPref_SaveLevel, kLastSavedStage));
    // The flag comes from reading the key again, not from the call above. Stage 0 means that
    // nothing is saved.
    SaveLevel = GetCurStateSaveLevel() != 0;
  } else {
    store.SetInt(PlayerPref_SaveLevel, 0);
    SaveLevel = false;
  }
  store.Save();
}

void PlayerStats::StoreCoins(double balance) {
  // Clamped while still a double, so the cast to int cannot overflow: 99'999'990 plus 50 ends at
  // 99'999'999, and 30 minus 50 ends at 0.
  Coins = static_cast<int>(std::clamp(balance, 0.0, static_cast<double>(kMaxCoins)));
  Store().SetInt(PlayerPref_Coins, Coins);
  Store().Save();
  CoinEvent.Invoke();
}

void PlayerStats::AddCoin(int amount) {
  // Widened before adding, since two ints could overflow before StoreCoins gets to clamp the sum.
  StoreCoins(static_cast<double>(Coins) + amount);
}

void PlayerStats::TakeAwayCoins(float amount) {
  // Truncated toward zero; a charge that is not a number charges nothing.
  const double charge = std::isfinite(amount) ? std::trunc(static_cast<double>(amount)) : 0;
  StoreCoins(Coins - charge);
}

void PlayerStats::SetCurArrow(int numArr) {
  // Takes the index as given; range and ownership are looked at when InitStats next loads it.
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
  // Without a game controller the stage is stored as 0.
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
