/*
 * Runs the countdown of the second-chance offer, with `work` telling whether time counts. OnEnable
 * starts it from zero, Update adds frame times up to timeShow, and EndCountdown stops it and
 * raises EndTimerEvent. CoinContinueBtn either takes the coins and raises OnContinueEvent, or
 * shows the shortfall and pauses. A pause keeps timeRemain, so UnPauseTimer, called directly or
 * when a rewarded advertisement closes, goes on from the same second.
 */
#include "progress/SecondChanceTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/Show.h"
#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "progress/NotEnoughtCoinBanner.h"
#include "progress/PlayerStats.h"
#include "services/AdController.h"

namespace {

// Frame times are floats: 1500 frames of 0.01 s add up a hair below 15 s and
// still count as 15 s.
constexpr float kClockSlack = 1e-3f;

// Without a game controller the level counts as an ordinary one.
bool OnBossLevel() {
  GameController* game = SingletonObj<GameController>::Instance();
  return game && game->isBossLevel;
}

}  // namespace

void SecondChanceTimer::OnEnable() {
  adClosed.Remove();  // a pause left over from the last opening
  timeRemain = 0;
  work = true;
  UpdateCoinButton();
  Show(Timer, true);
  Show(Continue, true);
  Show(NoThanks, false);
  Show(Restart, false);
  ShowFigure();
  // A call left from an earlier opening would reveal the button too soon.
  CancelInvoke("NoThenks");
  // Runs apart from timeRemain: PauseTimer clears `work` but does not cancel this call.
  Invoke("NoThenks", timeShowBTN);
}

void SecondChanceTimer::Update() {
  if (!work) return;
  timeRemain += scene().time().deltaTime;
  ShowFigure();
  if (timeRemain + kClockSlack >= timeShow) EndCountdown();
}

void SecondChanceTimer::ShowFigure() {
  auto text = indicator;
  if (!text) return;
  // Rounded to the nearest second: 14.6 left shows "15" and 14.4 shows "14". The floor of 0 keeps
  // a long last frame from showing a negative figure.
  const long left = std::max(0L, std::lround(timeShow - timeRemain));
  char figure[24];
  std::snprintf(figure, sizeof figure, "%02ld", left);
  text->text = figure;
}

void SecondChanceTimer::EndCountdown() {
  adClosed.Remove();  // a later advertisement must not bring the offer back
  work = false;
  timeRemain = 0;
  // Raised last, when the state is settled, so a listener that starts the countdown again is not
  // overwritten.
  EndTimerEvent.Invoke();
}

void SecondChanceTimer::UpdateCoinButton() {
  auto button = PriceContinBTN;
  // Returns before price, balance and CoinEnough are touched, which is why CoinContinueBtn makes
  // the same check before using them.
  if (OnBossLevel()) {
    if (button) button->object().SetActive(false);
    return;
  }
  if (priceContinue.empty()) {
    engine::Log::Error("SecondChanceTimer: no continue price; the coin continue is not offered");
    if (button) button->object().SetActive(false);
    CoinEnough = false;
    return;
  }
  if (button) button->object().SetActive(true);
  const int last = static_cast<int>(priceContinue.size()) - 1;
  // Once the list runs out its last price stays: with 25, 50, 100 a count of 3 becomes 2 and the
  // continue costs 100.
  CoinContinueCount = std::clamp(CoinContinueCount, 0, last);
  price = priceContinue[static_cast<size_t>(CoinContinueCount)];
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  balance = stats ? stats->GetCurCoinsAmount() : 0;
  CoinEnough = balance >= price;
  if (button) {
    engine::Graphic* image = button->targetGraphic
                                 ? button->targetGraphic.get()
                                 : button->object().GetComponent<engine::Graphic>();
    // Only the tint shows a shortage. The button stays active, because a press without enough
    // coins leads to the banner.
    if (image) image->color = CoinEnough ? button->colors.normal : button->colors.disabled;
  }
  if (auto label = PriceContinLBL) label->text = std::to_string(price);
}

void SecondChanceTimer::CoinContinueBtn() {
  // The button is hidden there; a call from elsewhere sells nothing either.
  if (OnBossLevel()) return;
  // The balance may have changed since the last refresh, so price, balance and CoinEnough are
  // worked out anew before anything is sold.
  UpdateCoinButton();
  if (CoinEnough) {
    if (PlayerStats* stats = SingletonObj<PlayerStats>::Instance()) {
      stats->TakeAwayCoins(static_cast<float>(price));
    }
    // Moves on to the next price, 25 to 50 for instance, until ResetContinueCount.
    CoinContinueCount += 1;
    OnContinueEvent.Invoke();
    return;
  }
  if (auto shortfall = banner) {
    // With 30 coins and a price of 50 the banner shows 20.
    shortfall->ShowNotEnought(price - balance);
  } else {
    engine::Log::Warning("SecondChanceTimer: no banner to show the missing coins");
  }
  PauseTimer();
}

void SecondChanceTimer::PauseTimer() {
  work = false;
  PauseEvent.Invoke();
  // Dropped before listening again, so two pauses in a row leave one connection.
  adClosed.Remove();
  if (auto ads = AdController::Instance) {
    adClosed = ads->OnRewardedAdClosed.AddListener(ref<SecondChanceTimer>(),
                                                   &SecondChanceTimer::UnPauseTimer);
  }
}

void SecondChanceTimer::UnPauseTimer() {
  adClosed.Remove();
  work = true;
  UnPauseEvent.Invoke();
  // Coins may have changed during the pause, so the price button is brought up to date.
  UpdateCoinButton();
}

void SecondChanceTimer::ShowRestart() {
  Show(Timer, false);
  Show(Continue, false);
  Show(NoThanks, false);
  Show(Restart, true);
}

void SecondChanceTimer::NoThenks() {
  // Only while the offer stands: once it is gone the restart buttons take over.
  const bool offerStands = Timer && Timer->activeSelf();
  Show(NoThanks, offerStands);
}

void SecondChanceTimer::SkipOffer() {
  // An active Timer marks a standing offer, so a press after ShowRestart does not raise
  // EndTimerEvent again. `work` is not asked, so a paused offer can be skipped too.
  if (!Timer || !Timer->activeSelf()) return;
  EndCountdown();
}

const engine::OperationTable& SecondChanceTimer::Operations() const {
  using engine::Op;
  // "NoThenks" must stay the same as the name OnEnable passes to Invoke and CancelInvoke.
  static const engine::OperationTable table = engine::OperationTable::Of<SecondChanceTimer>(
      {{"NoThenks", Op(&SecondChanceTimer::NoThenks)},
       {"UpdateCoinButton", Op(&SecondChanceTimer::UpdateCoinButton)},
       {"CoinContinueBtn", Op(&SecondChanceTimer::CoinContinueBtn)},
       {"PauseTimer", Op(&SecondChanceTimer::PauseTimer)},
       {"UnPauseTimer", Op(&SecondChanceTimer::UnPauseTimer)},
       {"ResetContinueCount", Op(&SecondChanceTimer::ResetContinueCount)},
       {"ShowRestart", Op(&SecondChanceTimer::ShowRestart)}},
      &Component::Operations());
  return table;
}
