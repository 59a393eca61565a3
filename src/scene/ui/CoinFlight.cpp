/*
 * Splits changes of the coin total into those shown at once and those kept back. CoinsChanged adds
 * gains to held_ while Holding() is true, LevelWon turns held_ into a timed flight, and Update
 * launches and lands the coins by index, counted from wonAt_. landed_ never passes flown_, nor
 * flown_ flightCount_. LetHeldCoinsIn ends both holding and flying.
 */
#include "scene/ui/CoinFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "progress/PlayerStats.h"
#include "scene/LevelTemplates.h"
#include "scene/SoundBank.h"
#include "ui/UIControllerHelper.h"

void CoinFlight::Awake() {
  if (auto s = stats) lastTotal_ = s->GetCurCoinsAmount();
}

// The target's coins while its level is played, and until they have flown.
bool CoinFlight::Holding() const {
  // Tested first, because once all bullets are pushed the test below fails while the coins are
  // still in the air.
  if (flying_) return true;
  auto g = game;
  auto level = g ? g->level : engine::Ref<LevelController>();
  return g && g->IsPlaing && !g->isBossLevel && level && !level->lost() &&
         level->PushedBullets < level->BulletAmount;
}

void CoinFlight::CoinsChanged() {
  auto s = stats;
  if (!s) return;
  const int total = s->GetCurCoinsAmount();
  const int gained = total - lastTotal_;
  // Moved on before the branch, so that held coins are not counted again at the next event.
  lastTotal_ = total;
  if (Holding() && gained > 0) {
    held_ += gained;
    stageCoins_ += gained;
    return;
  }
  if (auto h = helper) h->UpdateCoinUI();
}

void CoinFlight::LevelStarted() {
  auto g = game;
  if (g && g->curLevelIndex == 0) stageCoins_ = 0;
  LetHeldCoinsIn();
}

void CoinFlight::LetHeldCoinsIn() {
  flying_ = false;
  for (const auto& coin : coins) {
    if (auto c = coin) c->object().SetActive(false);
  }
  if (held_ == 0) return;
  held_ = 0;
  if (auto h = helper) h->UpdateCoinUI();
}

void CoinFlight::LevelWon() {
  auto g = game;
  if (!g || g->isBossLevel || held_ == 0 || coins.empty()) {
    LetHeldCoinsIn();
    return;
  }
  flying_ = true;
  wonAt_ = scene().time().time;
  flown_ = landed_ = 0;
  flightCount_ = std::min(static_cast<size_t>(held_), coins.size());
}

void CoinFlight::Update() {
  if (!flying_) return;
  const double since = scene().time().time - wonAt_;
  // Coin 2 leaves at 0.7 + 2 * 0.09 = 0.88 seconds and lands at 1.48. Loops, so that a long frame
  // catches up on several coins.
  while (flown_ < flightCount_ && since >= kStartAfter + kStagger * static_cast<double>(flown_)) {
    Launch(flown_++);
  }
  while (landed_ < flown_ &&
         since >= kStartAfter + kFlightSeconds + kStagger * static_cast<double>(landed_)) {
    Land(landed_++);
  }
}

// From a point of the target, up over an arc, onto the counter's coin.
void CoinFlight::Launch(size_t i) {
  auto coin = coins[i];
  auto area = field;
  auto landing = counterCoin;
  auto camera = engine::Camera::Main(scene());
  // A coin that cannot launch is still counted by Update, so its landing comes on time and the
  // counter still gets the held coins.
  if (!coin || !area || !landing || !camera) return;
  const engine::Rect whole = area->WorldRect();
  const engine::Rect end = landing->WorldRect();
  const engine::Vec2 centre = camera->WorldToScreen(scene::kTargetCenter);
  // Spread over the target's face, each coin a spot of its own.
  const float angle = 2.4f * static_cast<float>(i);
  // The reach cycles through 30, 44, 58 and 72 while the angle turns 2.4 radians a coin: coin 5
  // sits at 12 radians, 44 from the centre.
  const float reach = 30 + 14 * static_cast<float>(i % 4);
  const engine::Vec2 from =
      engine::Vec2{centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach} -
      engine::Vec2{whole.x, whole.y};
  const engine::Vec2 to = end.Center() - engine::Vec2{whole.x, whole.y};
  const engine::Vec2 over{(from.x + to.x) / 2 - 60, std::min(from.y, to.y) + 40};
  const float t = kFlightSeconds;
  coin->AddState(
      engine::Clip("Fly", t)
          .Position("", {{0, from}, {t * 0.5f, over}, {t, to}}, engine::Ease::InOut)
          .Scale("", {{0, {0.4f, 0.4f}}, {t * 0.2f, {1.15f, 1.15f}}, {t, {0.8f, 0.8f}}}));
  coin->object().SetActive(true);
  coin->Play("Fly");
}

void CoinFlight::Land(size_t i) {
  if (auto coin = coins[i]) coin->object().SetActive(false);
  if (auto bounce = counterBounce) bounce->Play("Pop");
  if (i == 0) {
    if (auto b = bank) b->Tally();
    held_ = 0;
    if (auto h = helper) h->UpdateCoinUI();
  }
  // Update has already raised landed_ for this coin, so the two are equal at the last one.
  if (landed_ == flightCount_) flying_ = false;
}
