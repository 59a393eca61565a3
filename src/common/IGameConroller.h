#pragma once
// How a level reports to the run, in slot order.
class IGameConroller {
 public:
  virtual ~IGameConroller() = default;
  virtual void StartGame() = 0;
  virtual void GameOver() = 0;
  virtual void GameLevelOver() = 0;
  virtual void ShowArsenalUI(int amount) = 0;
  virtual void UpdateArsenalUI(int amount) = 0;
};
