#pragma once
// The player's lasting progress: coins, the arrow and crossbow in use and the
// saved stage, each written to the preferences store at once. Also the points
// of the current run, which are never stored. Stored values outside what the
// game can use (a crossbow the shop does not have, a stage that cannot be
// saved, a negative balance) are mended when they are loaded.
#include <string>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"

class PlayerStats : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PlayerStats";
  std::string_view TypeName() const override { return kTypeName; }

  // The most coins a purse holds: a gain beyond it is not counted, so the
  // balance never wraps and its counter never runs out of room.
  static constexpr int kMaxCoins = 99'999'999;
  // Saves are offered after the bosses of the first three stages only.
  static constexpr int kLastSavedStage = 3;
  // The items a player starts with, unlocked from the first start.
  static constexpr int kStartingArrow = 6;
  static constexpr int kStartingCrossbow = 0;

  int Coins = 0;
  int CurArrow = 0;
  int CurCross = 0;
  int CurPoints = 0;
  SceneEvent<> CoinEvent;
  SceneEvent<> ChangeArrowEvent;
  SceneEvent<> ChangeCrossbowEvent;
  SceneEvent<> BuySavesEvent;
  bool SaveLevel = true;

  void Awake() override { InitStats(); }

  void InitStats();
  void AddCoin(int amount);
  void TakeAwayCoins(float amount);
  void AddPoint(int amount) { CurPoints += amount; }
  void SetCurArrow(int numArr);
  void SetCurCross(int numCross);
  int GetCurCoinsAmount() const;
  int GetCurArrow() const;
  int GetCurCross() const;
  int GetCurStateSaveLevel() const;
  void Savelvl();

  const engine::OperationTable& Operations() const override;

 private:
  const std::string PlayerPref_Coins = "CoinsPlayer";
  const std::string PlayerPref_CurrentArrow = "CurrentArrow";
  const std::string PlayerPref_CurrentCross = "CurrentCrossbow";
  const std::string PlayerPref_SaveLevel = "SaveLev";

  void StoreCoins(double balance);
};
