/*
 * Runs the offer of a locked crossbow during play. ShowPopUp switches the object on, draws an
 * index into the shop's CrossBows and shows either the offer or the parts for an empty one; the
 * take button hands that index to ShopController, and the close button animates the panel out or
 * hides the popup. randCrossbow carries the draw between these calls, so ShowPopUp has to come
 * before onBuyPressBtn.
 */
#include "progress/PopUpShopRandom.h"

#include "common/Show.h"
#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "game/GameController.h"
#include "progress/DetailPanelController.h"
#include "progress/ShopController.h"

namespace {
void SetPlaying(bool playing) {
  if (GameController* game = SingletonObj<GameController>::Instance()) game->IsPlaing = playing;
}
}  // namespace

void PopUpShopRandom::OnEnable() {
  SetPlaying(false);
}

void PopUpShopRandom::OnDisable() {
  SetPlaying(true);
}

void PopUpShopRandom::ShowPopUp() {
  object().SetActive(true);
  randCrossbow = GetRandomCroosbow();
  const bool offered = randCrossbow != 0;
  for (const auto& part : withOffer) Show(part, offered);
  for (const auto& part : withoutOffer) Show(part, !offered);
  if (!offered) return;
  if (auto panel = detPanel) {
    panel->object().SetActive(true);
    panel->ShowDetail(randCrossbow, PurchaseType::Crossbow);
  }
}

void PopUpShopRandom::onBuyPressBtn() {
  if (randCrossbow == 0) {
    engine::Log::Warning("PopUpShopRandom: there is no crossbow on offer to take");
    return;
  }
  ShopController* shop = SingletonObj<ShopController>::Instance();
  if (!shop) return;
  // Set before the purchase: BuyCrossbow leads into UpdateCrossBow, which reads this flag to
  // resume the level instead of redrawing the market page.
  shop->inGame = true;
  shop->BuyCrossbow(randCrossbow);
  engine::Log::Info("Buy new crossbow " + std::to_string(randCrossbow));
}

void PopUpShopRandom::ClosePopUp() {
  engine::Object* panel = detPanel ? &detPanel->object() : nullptr;
  engine::Animator* animator = panel ? panel->GetComponent<engine::Animator>() : nullptr;
  // An empty offer shows no panel: a hidden panel's "Out" would only run at
  // its next opening and close that offer, so the popup closes at once.
  if (animator && panel->activeInHierarchy()) {
    animator->Play("Out");
  } else {
    object().SetActive(false);
  }
  SetPlaying(true);
}

int PopUpShopRandom::GetRandomCroosbow() {
  ShopController* shop = SingletonObj<ShopController>::Instance();
  if (!shop) return 0;
  const auto& crossbows = shop->CrossBows;
  const int n = static_cast<int>(crossbows.size());
  if (n <= 0) return 0;
  int locked = 0;
  // Entry 0 is left out because 0 means no offer; with a single crossbow the loop does not run and
  // the result is 0.
  for (int i = 1; i < n; ++i) locked += crossbows[static_cast<size_t>(i)].StatePurchase == 0;
  if (locked == 0) return 0;
  int drawn = 0;
  // Ends only because the count above found a locked entry. With states 1, 1, 0, 1, 0 only 2 and 4
  // can be returned; a draw of 1 or 3 is repeated.
  do {
    drawn = scene().random().Range(1, n);
  } while (crossbows[static_cast<size_t>(drawn)].StatePurchase != 0);
  return drawn;
}

const engine::OperationTable& PopUpShopRandom::Operations() const {
  using engine::Op;
  static const engine::OperationTable table = engine::OperationTable::Of<PopUpShopRandom>(
      {{"ShowPopUp", Op(&PopUpShopRandom::ShowPopUp)},
       {"onBuyPressBtn", Op(&PopUpShopRandom::onBuyPressBtn)},
       {"ClosePopUp", Op(&PopUpShopRandom::ClosePopUp)}},
      &Component::Operations());
  return table;
}
