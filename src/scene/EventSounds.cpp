/*
 * Connects game events to the calls of SoundBank. WireEventSounds looks up the gift, the shop, its
 * buttons and the timer in the scene, and whichever it does not find is left unwired.
 * CountdownTicks is the one sound that is polled: it sits on the timer's own object and watches
 * the seconds left.
 */
#include "scene/EventSounds.h"

#include <cmath>

#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/GameController.h"
#include "progress/GiftControll.h"
#include "progress/SecondChanceTimer.h"
#include "progress/ShopController.h"
#include "scene/SoundBank.h"

namespace scene {

namespace {

engine::Button* ButtonNamed(engine::Scene& scene, const char* name) {
  auto object = scene.Find(name, true);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) engine::Log::Warning(std::string("EventSounds: no button ") + name);
  return button;
}

// A coin arrow sounds its purchase once it is paid for (OnBuyForCoin); a
// granted arrow, a crossbow (from the market or the offer) whenever taken.
void WirePurchases(engine::Scene& scene, const engine::Ref<SoundBank>& bank) {
  auto shop = scene.FindObjectOfType<ShopController>(true);
  if (!shop) return;
  shop->OnBuyForCoin.AddListener(bank, &SoundBank::Purchase);
  if (auto* get = ButtonNamed(scene, "GetForCoinsArrowButton")) {
    get->onClick.AddListener(bank, [shop](SoundBank& b) {
      const auto& arrows = shop ? shop->Arrows : std::vector<PurchaseElement>{};
      // With no shop the index is -1, which as size_t is larger than the size of any list, so the
      // bound test below turns it away before an element is read.
      const auto i = static_cast<size_t>(shop ? shop->selectedArrow : -1);
      if (i < arrows.size() && arrows[i].Kind() == PurchaseType::PaydArrow) b.Purchase();
    });
  }
  for (const char* name : {"BuyCrossbowButton", "OfferTakeButton"}) {
    if (auto* take = ButtonNamed(scene, name))
      take->onClick.AddListener(bank, &SoundBank::Purchase);
  }
}

}  // namespace

// The figure shown, as the countdown rounds it: a tick as each of the last ones comes.
void CountdownTicks::Update() {
  auto t = timer;
  if (!t || !t->work) return;
  // Rounded to the nearest whole: 5.4 seconds give 5 and tick, 5.5 give 6 and stay silent, and 0.4
  // gives 0, also silent.
  const long figure = std::lround(t->SecondsLeft());
  // Update sees the same figure many times over; only a change gets past here, so each figure
  // sounds once. OnEnable's -1 lets a new countdown begin afresh.
  if (figure == lastFigure_) return;
  lastFigure_ = figure;
  if (figure >= 1 && figure <= kFromSecond) {
    if (auto b = bank) b->Tick();
  }
}

void WireEventSounds(engine::Scene& scene, SoundBank& bank, GameController& game) {
  const auto bankRef = bank.ref<SoundBank>();
  game.OnGameStart.AddListener(bankRef, [](SoundBank& b) {
    // The level is looked at when the event fires, not when it is wired, so one listener serves
    // ordinary and boss levels.
    GameController* g = SingletonObj<GameController>::Instance();
    if (g && g->isBossLevel) b.Boss();
  });
  game.OnGameOver.AddListener(bankRef, [](SoundBank& b, int) { b.Lose(); });
  if (auto gift = scene.FindObjectOfType<GiftControll>(true)) {
    gift->OnGetGiftEv.AddListener(bankRef, &SoundBank::Gift);
  }
  WirePurchases(scene, bankRef);
  if (auto timer = scene.FindObjectOfType<SecondChanceTimer>(true)) {
    auto& ticks = timer->object().AddComponent<CountdownTicks>();
    ticks.timer = timer;
    ticks.bank = bankRef;
  }
}

}  // namespace scene
