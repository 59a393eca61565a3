#pragma once
// Turns game events into interface changes: screens and popups, the menu's
// Play or Continue, the shop button's hint, the coins-for-advertisement offer,
// the menu banner, the stage heads-up display, the coin counter and the back
// key on the main menu.
#include <vector>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class UIText;
}  // namespace engine
class dotController;
class SecondChanceTimer;

class UIControllerHelper : public engine::Component {
 public:
  static constexpr const char* kTypeName = "UIControllerHelper";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<engine::Object> bossStage;
  engine::Ref<engine::Object> simpleStage;
  engine::Ref<engine::UIText> StageNumber;
  engine::Ref<engine::UIText> CoinAmount;
  std::vector<engine::Ref<dotController>> dotsList;
  engine::Ref<engine::UIText> MainCoins;
  engine::Ref<engine::UIText> MainPoints;
  engine::Ref<engine::UIText> MainStage;
  bool updateCoin = true;
  engine::Ref<engine::Animator> ShopBtnAnim;
  engine::Ref<engine::Object> GetCoinForAds;
  engine::Ref<engine::UIText> coinsAmmount;
  int minCoins = 10;
  engine::Ref<engine::Object> play;
  engine::Ref<engine::Object> playContinue;
  SceneEvent<> getCoinForAdsEv;
  bool fromGamePlay = false;
  // Doubles, not floats: every coin count up to the largest is shown exactly.
  double coins = 0;
  double coinsOld = 0;
  int TimeCountSeconds = 3;
  double f = 0;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void SpeedUpdateCoinsUI();
  void UpdateCoinUI();

  void SetUpButtonPlay();
  void AnimateBattonShop();
  void SetCountCoinsForAds();
  void RewardCoin();
  void GetCoins();
  void ShowMainMenu();
  void transitionMarket(bool fromGame);
  void BackFromMarket();
  void ShowSetting();
  void ShowMarket();

  void showEnd();
  void showSecond(int i);
  // Shows the second chance `time` seconds from now, with the level number
  // the run has at the moment of this call.
  void dalaySecond(float time);
  void hidePopUp();
  void UpdateStageUI(int i);
  void InitBoss();
  void ShowEndGamePopUp();
  void ShowSavePopUp();
  void CloseBossDefeeatedPopUp();
  void ShowDots();
  void HideDots();
  void SetupDotLevel();

  // The countdown on the second-chance popup, or empty.
  engine::Ref<SecondChanceTimer> SecondChance() const;

  const engine::OperationTable& Operations() const override;

 private:
  void Setting();
  void ShowBanner();
  int curCoinsForAds = 0;
  SceneEventConnection coinAdClosed;
  int delayedLevelNumber = 0;
  bool menuBeforeThisFrame = false;
};
