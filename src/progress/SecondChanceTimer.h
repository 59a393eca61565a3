#pragma once
// The second chance after a lost level: a countdown while the offer stands, a
// continue for coins (its price rising with each continue of the run) or
// after a rewarded advertisement, and a pause while the advertisement plays
// or while the player is short of coins. Sits on the second-chance popup; the
// countdown restarts at full length every time the popup opens.
//
// The holders: `Timer` (the countdown) and `Continue` (both continue buttons)
// while the offer stands, `NoThanks` once `timeShowBTN` has passed, and
// `Restart` (restart and menu) once the offer is gone.
#include <vector>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class UIText;
}  // namespace engine
class NotEnoughtCoinBanner;

class SecondChanceTimer : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SecondChanceTimer";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<engine::UIText> indicator;
  float timeShow = 15;
  float timeShowBTN = 5;
  bool work = false;
  std::vector<int> priceContinue{25, 50, 100};
  engine::Ref<engine::UIText> PriceContinLBL;
  engine::Ref<engine::Button> PriceContinBTN;
  engine::Ref<engine::Button> CointinueForAds;
  engine::Ref<NotEnoughtCoinBanner> banner;
  engine::Ref<engine::Object> Timer;
  engine::Ref<engine::Object> Continue;
  engine::Ref<engine::Object> NoThanks;
  engine::Ref<engine::Object> Restart;
  SceneEvent<> EndTimerEvent;
  SceneEvent<> PauseEvent;
  SceneEvent<> UnPauseEvent;
  SceneEvent<> OnContinueEvent;

  void OnEnable() override;
  void Update() override;

  void UpdateCoinButton();
  void CoinContinueBtn();
  void PauseTimer();
  void UnPauseTimer();
  void ResetContinueCount() { CoinContinueCount = 0; }
  void ShowRestart();
  // Seconds the offer still stands for, while the countdown runs or waits.
  float SecondsLeft() const { return timeShow - timeRemain; }
  // Reveals the way to skip the offer.
  void NoThenks();
  // The player turns the offer down: it ends as if the countdown had run out.
  void SkipOffer();

  const engine::OperationTable& Operations() const override;

 private:
  void EndCountdown();
  void ShowFigure();

  bool CoinEnough = false;
  float timeRemain = 0;
  int CoinContinueCount = 0;
  int price = 0;
  int balance = 0;
  SceneEventConnection adClosed;
};
